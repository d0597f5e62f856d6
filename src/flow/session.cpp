#include "flow/session.h"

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

SystemSummary newgeneration(Session& s) {
    s.sys.oortcloud = "Standard";
    s.readout.planettext.clear();
    s.readout.atmosline = " ";
    s.readout.matmosline = " ";
    s.cur.planetno = 1;
    stellartype(s.dice, s.sys, s.fmt);
    SystemSummary summary = systemsummary(s.readout.starname, s.sys);
    s.sys.systemtype = summary.systype;
    return summary;
}

void generateplanets(Session& s, const StarObserver& observer) {
    planetloop(
        s.dice, s.sys, s.cur, s.flags, s.planetlist,
        [&](int k, const std::string& letter) {
            buildplanettext(s.cur, s.planetlist, s.readout, letter, s.fmt);
            s.readout.planettexts[static_cast<std::size_t>(k)] = s.readout.planettext;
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
