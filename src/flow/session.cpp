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

StarPass starpass(const Session& s) {
    StarPass pass;
    pass.numorbits = s.cur.numorbits;
    pass.planetmod = s.cur.planetmod;
    // Without slots the zone step does not run, so the count left by the
    // previous star is not this star's.
    pass.planetcount = s.cur.numorbits > 0 ? s.cur.planetcount : 0;
    pass.oortcloud = s.sys.oortcloud;
    pass.planettext = s.readout.planettext;
    const auto used = std::min(
        s.planetlist.size(), static_cast<std::size_t>(lastslot(s.cur.numorbits, s.planetlist)) + 1);
    pass.planetlist.assign(s.planetlist.begin(),
                           s.planetlist.begin() + static_cast<std::ptrdiff_t>(used));
    return pass;
}

}  // namespace

void generateplanets(Session& s, const StarObserver& observer) {
    s.passes.clear();
    planetloop(
        s.dice, s.sys, s.cur, s.flags, s.planetlist,
        [&](int k, const std::string& letter) {
            buildplanettext(s.cur, s.planetlist, s.readout, letter, s.fmt);
            s.readout.planettexts[static_cast<std::size_t>(k)] = s.readout.planettext;
            s.passes.push_back(starpass(s));
            if (observer) observer(k, s);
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
