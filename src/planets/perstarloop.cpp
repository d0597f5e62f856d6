#include "planets/perstarloop.h"

#include <algorithm>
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
              PlanetList& planets) {
    orbitaldistances(dice, cur, planets);
    orbitalzones(dice, sys, cur, planets);
    planetclasses(dice, cur, flags, planets);
    asteroidbelts(dice, cur, planets);
    moonsandrings(dice, cur, flags, planets);
    planetenv(dice, cur, sys.oortcloud, planets);
    moonenv(dice, cur, sys.oortcloud, planets);
}

// What the pass of the star just done keeps besides its planet list.
void keeppass(const CurrentStar& cur, OortCloud oortcloud, StarPass& pass) {
    pass.numorbits = cur.numorbits;
    pass.planetmod = cur.planetmod;
    // Without slots the zone step does not run, so the count left by the
    // previous star is not this star's.
    pass.planetcount = cur.numorbits > 0 ? cur.planetcount : 0;
    pass.oortcloud = oortcloud;
}

// The pass for star k: an earlier system's or a spare one, for its storage.
StarPass takepass(std::vector<StarPass>& earlier, std::vector<StarPass>& spare, int k) {
    const auto i = static_cast<std::size_t>(k) - 1;
    if (i < earlier.size()) return std::move(earlier[i]);
    if (spare.empty()) return {};
    StarPass pass = std::move(spare.back());
    spare.pop_back();
    return pass;
}

}  // namespace

std::string starletter(int k, int numsystems) {
    static constexpr std::array<const char*, 5> kLetters = {"", " A", " B", " C", " D"};
    if (k == 1 && numsystems == 1) return "";
    if (k < 1 || k > 4) return "";
    return kLetters[static_cast<std::size_t>(k)];
}

void planetloop(Dice& dice, StarSystem& sys, CurrentStar& cur, const RegionFlags& flags,
                PlanetList& working, std::vector<StarPass>& passes, std::vector<StarPass>& spare) {
    std::vector<StarPass> earlier;
    earlier.swap(passes);
    passes.reserve(static_cast<std::size_t>(std::max(sys.numstars, 0)));
    for (int k = 1; k <= sys.numstars; ++k) {
        const starrec& star = sys.stars[static_cast<std::size_t>(k)];
        takestar(star, cur);
        cur.planetmod = planetmodifier(flags, sys.nebula, cur.curage);
        // Drawn without a reseed of its own, straight after the previous star's steps.
        int count = basecount(dice, cur.curtype) + cur.planetmod;
        if (count < 0 || star.noplanets) count = 0;
        cur.numorbits = count;
        if (cur.numorbits > 0) runsteps(dice, sys, cur, flags, working);
        passes.push_back(takepass(earlier, spare, k));
        StarPass& pass = passes.back();
        keeppass(cur, sys.oortcloud, pass);
        // Slots past numorbits stay in place: every reader stops at the count,
        // and their storage serves later stars.
        pass.planetlist.swap(working);
    }
    for (std::size_t i = passes.size(); i < earlier.size(); ++i)
        spare.push_back(std::move(earlier[i]));
}

}  // namespace orrinth
