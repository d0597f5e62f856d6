/*
 * Condenses a finished star system into what one map hex shows: up to four stars, counts of
 * planets, gas giants and belts, the most advanced life, the number of breathable worlds and a
 * single best world. summarisehex walks the first star of each separate system. Survey::star
 * visits that star's orbit slots in order, and Survey::body scores each planet and reported moon.
 * Every body adds to the counts in the shared HexSummary, and the best world is replaced only when
 * a higher Rank turns up.
 */
#include "region/hexsummary.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "diagram/facts.h"
#include "planets/perstarloop.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

constexpr int kMildest = 15;   // degrees C: the temperature a best world is nearest to
constexpr int kColdest = -20;  // a surface people could stand on, as breathable air asks
constexpr int kHottest = 45;
constexpr std::string_view kWater = "% Water";

// Larger is better, compared member by member.
using Rank = std::tuple<bool, int, bool, bool, int>;

// Intellect of any degree ranks alike, as the best world was always chosen.
template <typename Body>
Rank rankof(const Body& b, LifeLevel level, bool air, bool giant) {
    // Open water is recognised only by a hydro text ending in "% Water"; any other text counts as
    // dry.
    const bool water = std::string_view(b.hydro).ends_with(kWater);
    const bool surface = !giant && b.surftemp >= kColdest && b.surftemp <= kHottest;
    // Tuples compare member by member: air first, then life level, standable surface, water, and
    // last the negated distance from 15 C. So at 14 C a world scores -1 and beats one at 30 C,
    // which scores -15.
    return {air, static_cast<int>(level), surface, water, -std::abs(b.surftemp - kMildest)};
}

struct Survey {
    HexSummary& out;
    std::optional<Rank> bestrank;

    template <typename Body>
    void body(const Body& b, const std::string& name, const std::string& classletter, bool giant,
              BestWorld place) {
        const LifeCode life = lifecode(b.life);
        const bool air = breathable(b);
        // The life level and the breathable count take in every body, not only the best one; a
        // bool adds 1 when true.
        out.life = std::max(out.life, life);
        out.breathable += air;
        const Rank rank = rankof(b, life.level, air, giant);
        // Only a strictly higher rank replaces the best, so on a tie the body met first in readout
        // order stays.
        if (bestrank && rank <= *bestrank) return;
        bestrank = rank;
        place.name = name;
        place.classletter = classletter;
        place.surftemp = b.surftemp;
        place.hydro = b.hydro;
        place.life = b.life;
        place.code = life;
        place.breathable = air;
        out.best = std::move(place);
    }

    void star(const StarPass& pass, std::size_t passno, const std::string& prefix) {
        // Slots run from 1 to the last used one; slot 0 is never read.
        const int slots = lastslot(pass.numorbits, pass.planetlist);
        int number = 0;
        for (int i = 1; i <= slots; ++i) {
            const Planet& p = pass.planetlist[static_cast<std::size_t>(i)];
            // An empty slot of the belt class counts as a belt. It is not a planet and takes no
            // number, so planet names run 1, 2, 3 without gaps.
            if (!p.present) {
                out.belts += p.classno == kClassBelt;
                continue;
            }
            const bool giant = p.classno == kClassJ;
            ++out.planets;
            out.gasgiants += giant;
            const std::string name = prefix + " " + std::to_string(++number);
            BestWorld place;
            place.pass = passno;
            place.slot = i;
            body(p, name, p.pclass, giant, place);
            int moonno = 0;
            for (const moon* m : reportedmoons(p)) {
                // The moon's index in p.moons, taken from the pointer's distance to the array's
                // start. place is passed by value, so the planet and each of its moons start from
                // the same pass and slot.
                place.moonslot = static_cast<int>(m - p.moons.data());
                body(*m, name + " moon " + std::to_string(++moonno), m->mclass, false, place);
            }
        }
    }
};

}  // namespace

HexSummary summarisehex(const HexSite& site, const StarSystem& sys,
                        const std::vector<StarPass>& passes) {
    HexSummary out;
    out.site = site;
    // At most four stars, read from index 1, since sys.stars is indexed from 1.
    for (int k = 1; k <= sys.numstars && k <= 4; ++k) {
        const starrec& star = sys.stars[static_cast<std::size_t>(k)];
        out.stars.push_back({shorttype(star.desc), star.colour, starlook(star)});
    }
    Survey survey{out, std::nullopt};
    const GeometryInfo& info = geometryinfo(sys.geometry);
    for (int n = 0; n < info.numsystems; ++n) {
        // Only a system's first member is surveyed, so companions' planets are left out; star k's
        // pass sits at k - 1.
        const int first = info.groups[static_cast<std::size_t>(n)].members[0];
        const auto i = static_cast<std::size_t>(first - 1);
        // A star without a pass is skipped, not read out of range.
        if (i >= passes.size()) continue;
        // Planet names start with the hex's name joined to starletter's text for that star.
        survey.star(passes[i], i, site.name + starletter(first, sys.numsystems));
    }
    return out;
}

std::string bestworldline(const HexSummary& hex) {
    if (!hex.best) return "-";
    const BestWorld& b = *hex.best;
    // The temperature always shows; water, breathable air and life are added only when present, in
    // that order.
    std::string line = b.name + " (" + b.classletter + "): " + std::to_string(b.surftemp) + " C";
    if (std::string_view(b.hydro).ends_with(kWater)) line += ", " + b.hydro;
    if (b.breathable) line += ", breathable";
    if (b.code.level != LifeLevel::none) line += ", " + lifeword(b.life);
    return line;
}

}  // namespace orrinth
