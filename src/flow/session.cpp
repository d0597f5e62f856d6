#include "flow/session.h"

#include <algorithm>

#include "planets/perstarloop.h"
#include "readout/planettext.h"
#include "stars/stellartype.h"

namespace orrinth {

const std::string& engage(Session& s, const NameProgress& progress) {
    return makestarname(s.dice, s.readout.starname, progress);
}

void acceptname(Session& s, std::string text) {
    s.readout.starname = std::move(text);
}

namespace {

// What the planet steps read before they write it, as a new generation starts.
void resetworkingstate(Session& s) {
    s.sys.oortcloud = OortCloud::standard;
    s.readout.planettext.clear();
    s.readout.atmosline = " ";
    s.readout.matmosline = " ";
    s.cur.planetno = 1;
}

}  // namespace

const SystemSummary& newgeneration(Session& s) {
    resetworkingstate(s);
    stellartype(s.dice, s.sys, s.fmt);
    s.summary = systemsummary(s.readout.starname, s.sys);
    s.sys.systemtype = s.summary.systype;
    s.passes.clear();
    return s.summary;
}

namespace {

// What the pass of the star just done keeps besides its planet list.
void keeppass(const Session& s, StarPass& pass) {
    pass.numorbits = s.cur.numorbits;
    pass.planetmod = s.cur.planetmod;
    // Without slots the zone step does not run, so the count left by the
    // previous star is not this star's.
    pass.planetcount = s.cur.numorbits > 0 ? s.cur.planetcount : 0;
    pass.oortcloud = s.sys.oortcloud;
}

// The pass takes the star's slots without copying them; the storage it held
// (an earlier generation's) becomes the next star's working list, which the
// slot step resets before any use. Slots past numorbits stay in place: every
// reader stops at the count, and their storage serves later stars.
void keeplist(Session& s, StarPass& pass) {
    pass.planetlist.swap(s.planetlist);
}

// The pass for star k: an earlier generation's or an idle one, for its storage.
StarPass takepass(std::vector<StarPass>& earlier, std::vector<StarPass>& idle, int k) {
    const auto i = static_cast<std::size_t>(k) - 1;
    if (i < earlier.size()) return std::move(earlier[i]);
    if (idle.empty()) return {};
    StarPass pass = std::move(idle.back());
    idle.pop_back();
    return pass;
}

}  // namespace

void generateplanets(Session& s, const StarObserver& observer) {
    // Passes of an earlier generation lend their storage to this one's.
    std::vector<StarPass> earlier;
    earlier.swap(s.passes);
    s.passes.reserve(static_cast<std::size_t>(std::max(s.sys.numstars, 0)));
    planetloop(
        s.dice, s.sys, s.cur, s.flags, s.planetlist,
        [&](int k, const std::string& letter) {
            buildplanettext(s.cur, s.planetlist, s.readout, letter, s.fmt);
            // The star's text moves to its place; planettext is working storage again.
            s.readout.planettexts[static_cast<std::size_t>(k)].swap(s.readout.planettext);
            s.readout.planettext.clear();
            s.passes.push_back(takepass(earlier, s.idlepasses, k));
            keeppass(s, s.passes.back());
            if (observer) observer(k, s);
            keeplist(s, s.passes.back());
        },
        s.fmt);
    // A system with fewer stars than the last keeps the rest for a later one.
    for (std::size_t i = s.passes.size(); i < earlier.size(); ++i) {
        s.idlepasses.push_back(std::move(earlier[i]));
    }
}

void seedgeneration(Session& s, std::uint64_t seed, bool namerolled) {
    s.dice = Dice::seeded(seed);
    s.origin = SystemSeed{seed, 0, namerolled};
}

std::uint64_t againseed(std::uint64_t seed, std::uint64_t again) {
    std::uint64_t state = seed ^ (again * 0xD1B54A32D192ED03ULL);
    return splitmix64(state);
}

void continuegeneration(Session& s, std::uint64_t again, const StarObserver& observer) {
    if (s.origin) {
        s.origin->again = again;
        if (again > 0) {
            s.dice = Dice::seeded(againseed(s.origin->seed, again));
            s.cur = CurrentStar{};
            resetworkingstate(s);
        }
    }
    generateplanets(s, observer);
}

void cancelgeneration(Session& s) {
    s.cur.planetmod = 0;
    s.flags = {};
    s.cur.curtype = 0;
    s.sys.noplanets = false;
    s.readout.planettext.clear();
    s.cur.numorbits = 0;
}

ResultsTexts resultstexts(const Session& s) {
    ResultsTexts texts;
    fillup(s.readout, s.sys, texts);
    return texts;
}

}  // namespace orrinth
