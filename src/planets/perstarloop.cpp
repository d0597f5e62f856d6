#include "planets/perstarloop.h"

#include <array>

#include "planets/env/environment.h"
#include "planets/planetcount.h"
#include "planets/steps.h"

namespace orrinth {

namespace {

void takestar(const starrec& star, CurrentStar& cur) {
    cur.planetno = 1;
    cur.curtype = star.startype;
    cur.curage = star.age;
    cur.curmass = star.mass;
    cur.zonelimits = star.limits;
}

// The order of the steps is the order of the draws: each step reseeds at its
// start, and the environment passes reseed once per present planet and moon.
void runsteps(Dice& dice, StarSystem& sys, CurrentStar& cur, const RegionFlags& flags,
              PlanetList& planets, const NumFormat& fmt) {
    orbitaldistances(dice, cur, planets);
    orbitalzones(dice, sys, cur, planets);
    planetclasses(dice, cur, flags, planets);
    asteroidbelts(dice, cur, planets);
    moonsandrings(dice, cur, flags, planets);
    planetenv(dice, cur, sys.oortcloud, planets, fmt);
    moonenv(dice, cur, sys.oortcloud, planets, fmt);
}

}  // namespace

std::string starletter(int k, int numsystems) {
    static constexpr std::array<const char*, 5> kLetters = {"", " A", " B", " C", " D"};
    if (k == 1 && numsystems == 1) return "";
    if (k < 1 || k > 4) return "";
    return kLetters[static_cast<std::size_t>(k)];
}

void planetloop(Dice& dice, StarSystem& sys, CurrentStar& cur, const RegionFlags& flags,
                PlanetList& planets, const StarPassDone& done, const NumFormat& fmt) {
    for (int k = 1; k <= sys.numstars; ++k) {
        const starrec& star = sys.stars[static_cast<std::size_t>(k)];
        takestar(star, cur);
        cur.planetmod = planetmodifier(flags, sys.nebula, cur.curage);
        // Drawn without a reseed of its own, straight after the previous star's steps.
        int count = basecount(dice, cur.curtype) + cur.planetmod;
        if (count < 0 || star.noplanets) count = 0;
        cur.numorbits = count;
        if (cur.numorbits > 0) runsteps(dice, sys, cur, flags, planets, fmt);
        if (done) done(k, starletter(k, sys.numsystems));
    }
}

}  // namespace orrinth
