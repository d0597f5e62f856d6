/*
 * Sets a body's surface temperature from its zone base temperature, shifted by pressure class,
 * carbon dioxide share and a long or locked day.
 */
#include "planets/env/temperature.h"

#include "planets/env/gassum.h"

namespace orrinth {

void surfacetemperature(const BodyRules& rules, const BodyInputs& in, BodyOutputs& out) {
    if (rules.keepheated && in.heated) return;
    out.surftemp = in.basetemp;
    // A body without gases also skips the day adjustment below.
    if (out.numgases <= 0) return;
    const int co2 = truncatedshares(out.gases, out.numgases, "Carbon Dioxide");
    switch (out.pressclass) {
        case 4:
            out.surftemp = out.surftemp - 5 + 2 * co2;
            break;
        case 5:
            // For example, 10 percent carbon dioxide gives 10 / 3 x 2 = 6.67, truncated to 6, for
            // a net change of -6.
            out.surftemp = out.surftemp - 12 + static_cast<int>(co2 / 3.0L * 2);
            break;
        case 6:
            out.surftemp = out.surftemp - 20 + co2;
            break;
        default:
            break;
    }
    if (in.day > 10) {
        if (in.day == kLockedDay) {
            out.surftemp *= 2;
        } else {
            out.surftemp += 10;
        }
    }
}

}  // namespace orrinth
