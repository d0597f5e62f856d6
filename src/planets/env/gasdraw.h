#pragma once

#include <vector>

#include "core/dice.h"
#include "core/records.h"

namespace orrinth {

// A gas list is given at least this many slots (slot 0 unused); it grows past
// them when a long list calls for more, so no gas is ever dropped.
inline constexpr std::size_t kGasSlots = 30;

// The list being drawn and its running total.
struct GasDraw {
    std::vector<atmos>& gases;
    int& numgases;
    long double total = 0;

    // Slot n, growing the list when n lies beyond its end. Inline: every gas
    // drawn comes through here.
    atmos& slot(int n) {
        const auto index = static_cast<std::size_t>(n);
        if (index >= gases.size()) gases.resize(index + 1);
        return gases[index];
    }
};

enum class MajorTable { zone4, g, hk, y };
enum class TraceDivisions { standard, l, m };

// The major gases: repeated 2d6 + atmosmod draws until the list reaches 60
// (or 100) percent, merging a code drawn twice in a row into one slot.
void majorgases(Dice& dice, GasDraw& draw, MajorTable table, int zone, int atmosmod);

// The two fixed gases of classes J, L and M.
void fixedpair(Dice& dice, GasDraw& draw, int classno);

// Trace gases until the running total reaches 100. `fluorine` picks the moon M
// table, which spells r2 = 5 "Fluorine".
void tracegases(Dice& dice, GasDraw& draw, TraceDivisions divisions, bool fluorine, int zone,
                int curtype);

}  // namespace orrinth
