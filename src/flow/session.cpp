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

const SystemSummary& newgeneration(Session& s) {
    s.sys.oortcloud = OortCloud::standard;
    s.readout.planettext.clear();
    s.readout.atmosline = " ";
    s.readout.matmosline = " ";
    s.cur.planetno = 1;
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
    pass.planettext = s.readout.planettext;
}

// The pass takes the star's used slots without copying them; the storage it
// held (an earlier generation's) becomes the next star's working list, which
// the slot step rebuilds before any use.
void keeplist(Session& s, StarPass& pass) {
    const auto used = std::min(
        s.planetlist.size(), static_cast<std::size_t>(lastslot(s.cur.numorbits, s.planetlist)) + 1);
    s.planetlist.resize(used);
    pass.planetlist.swap(s.planetlist);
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
            s.readout.planettexts[static_cast<std::size_t>(k)] = s.readout.planettext;
            const auto i = static_cast<std::size_t>(k) - 1;
            s.passes.push_back(i < earlier.size() ? std::move(earlier[i]) : StarPass{});
            keeppass(s, s.passes.back());
            if (observer) observer(k, s);
            keeplist(s, s.passes.back());
        },
        s.fmt);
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
