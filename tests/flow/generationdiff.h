/*
 * Compares two Generations and names each part in which they differ, so a test that expects an
 * empty Parts prints where a mismatch lies. differences checks the top-level members and hands the
 * system fields to systemdifferences and each star's pass to passdifferences. passdifferences
 * hands each planet slot to slotdifferences, which names the first differing field using
 * roundtripfields. A final comparison against operator== reports any difference that the named
 * checks missed. readersview is applied first where storage past what readers see should not
 * count.
 */
#pragma once

// Comparing two generations as their readers see them, with a message that
// names what differs ("star 2 slot 3 moons[1].gases[2].percent").

#include <algorithm>
#include <string>
#include <vector>

#include "flow/generation.h"
#include "systemfile/describedfields.h"

namespace orrinth {

// `g` with every star's slots cut down to what readers read (ReadersView).
inline Generation readersview(Generation g, bool asjson = false) {
    // g arrives by value, so only the copy is cut; each pass is cut to its own numorbits.
    for (StarPass& pass : g.passes) cuttoreaders(pass.planetlist, pass.numorbits, asjson);
    return g;
}

using Parts = std::vector<std::string>;

namespace detail {

// Equal planets cost one comparison. Otherwise std::mismatch over the two field lists names the
// first field whose entry differs. If one list merely ends early, the first extra entry of the
// other list is named.
inline void slotdifferences(const Planet& a, const Planet& b, const std::string& where,
                            Parts& out) {
    if (a == b) return;
    const auto fa = roundtripfields(a);
    const auto fb = roundtripfields(b);
    const auto [ia, ib] = std::mismatch(fa.begin(), fa.end(), fb.begin(), fb.end());
    if (ia != fa.end()) {
        out.push_back(where + " " + ia->first);
    } else if (ib != fb.end()) {
        out.push_back(where + " " + ib->first);
    } else {
        // Reached when the Planets compare unequal but every listed field matches, so the
        // difference lies in what the fields do not carry.
        out.push_back(where + " (a real beyond double precision, or storage past a count)");
    }
}

inline void passdifferences(const StarPass& a, const StarPass& b, const std::string& where,
                            Parts& out) {
    if (a.numorbits != b.numorbits) out.push_back(where + " numorbits");
    if (a.planetmod != b.planetmod) out.push_back(where + " planetmod");
    if (a.planetcount != b.planetcount) out.push_back(where + " planetcount");
    if (a.oortcloud != b.oortcloud) out.push_back(where + " oortcloud");
    // With different slot counts the indices would not line up, so no slot is compared.
    if (a.planetlist.size() != b.planetlist.size()) {
        out.push_back(where + " planetlist size");
        return;
    }
    for (std::size_t i = 0; i < a.planetlist.size(); ++i)
        slotdifferences(a.planetlist[i], b.planetlist[i], where + " slot " + std::to_string(i),
                        out);
}

inline void systemdifferences(const StarSystem& a, const StarSystem& b, Parts& out) {
    if (a.numstars != b.numstars) out.push_back("sys.numstars");
    if (a.numsystems != b.numsystems) out.push_back("sys.numsystems");
    if (a.geometry != b.geometry) out.push_back("sys.geometry");
    if (a.separations != b.separations) out.push_back("sys.separations");
    if (a.nebula != b.nebula) out.push_back("sys.nebula");
    if (a.noplanets != b.noplanets) out.push_back("sys.noplanets");
    if (a.oortcloud != b.oortcloud) out.push_back("sys.oortcloud");
    if (a.systemtype != b.systemtype) out.push_back("sys.systemtype");
    for (std::size_t k = 0; k < a.stars.size(); ++k)
        if (a.stars[k] != b.stars[k]) out.push_back("sys.stars[" + std::to_string(k) + "]");
}

}  // namespace detail

// The parts in which `a` and `b` differ; empty when a == b.
inline Parts differences(const Generation& a, const Generation& b) {
    Parts out;
    if (a.origin != b.origin) out.push_back("origin");
    if (a.starname != b.starname) out.push_back("starname");
    if (a.flags != b.flags) out.push_back("flags");
    detail::systemdifferences(a.sys, b.sys, out);
    if (a.summary != b.summary) out.push_back("summary");
    // Passes are compared only when the counts match. Messages number stars from 1, so passes[0]
    // is "star 1".
    if (a.passes.size() != b.passes.size()) {
        out.push_back("passes size");
    } else {
        for (std::size_t k = 0; k < a.passes.size(); ++k)
            detail::passdifferences(a.passes[k], b.passes[k], "star " + std::to_string(k + 1), out);
    }
    for (std::size_t k = 0; k < a.planettexts.size(); ++k)
        if (a.planettexts[k] != b.planettexts[k])
            out.push_back("planettexts[" + std::to_string(k) + "]");
    if (a.texts != b.texts) out.push_back("texts");
    // A member this list does not know of.
    if (out.empty() && !(a == b)) out.push_back("a member not compared above");
    // Empty only if operator== also holds.
    return out;
}

}  // namespace orrinth
