/*
 * Copies a saved system into a Session: the readout is cleared to hold only the saved star name
 * and planet texts, and the origin is rebuilt only when a seed was saved.
 */
#include "systemfile/savedsystem.h"

namespace orrinth {

void restore(const SavedSystem& saved, Session& s) {
    s.sys = saved.sys;
    s.flags = saved.flags;
    s.summary = saved.summary;
    s.passes = saved.passes;
    s.readout = {};
    s.readout.starname = saved.starname;
    s.readout.planettexts = saved.planettexts;
    s.origin.reset();
    if (saved.seed) s.origin = SystemSeed{*saved.seed, saved.again, false};
    // With no passes, planetlist and cur keep the values they had before.
    if (!s.passes.empty()) {
        const StarPass& last = s.passes.back();
        s.planetlist = last.planetlist;
        s.cur.numorbits = last.numorbits;
        s.cur.planetmod = last.planetmod;
        s.cur.planetcount = last.planetcount;
    }
}

}  // namespace orrinth
