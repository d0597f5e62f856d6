/*
 * Rolls a body's tectonic activity. 2d6 is added to tectonicterms' sum of age, size, density,
 * zone, day, Oort cloud, water, sulfur dioxide and tidal modifiers. The total picks the first
 * kActivity row it does not exceed, which names the activity and adds that row's heat to the
 * surface temperature.
 */
#include "planets/env/tectonics.h"

#include <array>
#include <climits>

#include "planets/env/gassum.h"

namespace orrinth {

namespace {

struct Activity {
    int hightectmod;  // highest tectmod of the row
    const char* tectonic;
    int heatdice;  // heat := heatdice d6 + heatadd
    int heatadd;
};

// clang-format off
constexpr std::array<Activity, 5> kActivity{{
    // tectmod up to  tectonic        heat dice  + add
    {4,               "Dead",         0,          0},
    {5,               "Hot spot",     1,          0},
    {6,               "Plastic",      1,          3},
    {10,              "Active",       2,          3},
    {INT_MAX,         "Very active",  4,          0},
}};
// clang-format on

}  // namespace

int tectonicterms(const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
                  const Waters& w, const BodyOutputs& out) {
    int mod = 0;
    if (ctx.curage > 600000) mod -= 1;
    if (ctx.curage < 200000) mod += 1;
    if (in.diameter < 0.53L) mod -= 2;
    if (in.diameter > 1.23L) mod += 1;
    if (in.mass < 0.5L) mod -= 1;
    if (in.density == kDensity05) mod -= 3;
    if (in.density == kDensity066) mod -= 3;
    if (in.density == kDensity15) mod += 1;
    if (in.zone == 1) mod += 1;
    if (rules.shortdayterm && in.day < 0.5L) mod += 1;
    if (ctx.oortcloud == OortCloud::thick) mod += 1;
    if (w.noliquid) mod -= 2;
    if (w.dryworld) mod -= 1;
    if (truncatedshares(out.gases, out.numgases, "Sulfur Dioxide") > 3) mod += 2;
    // A big moon adds 2 when it is near and 1 otherwise; without one, nearness is ignored.
    if (in.tides.bigmoon) mod += in.tides.nearmoon ? 2 : 1;
    return mod;
}

void tectonics(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
               Waters& w, BodyOutputs& out) {
    const int tectmod = dice.roll(2, 6) + tectonicterms(ctx, rules, in, w, out);
    // For example, a 2d6 of 7 with terms of -2 gives 5, which lands on the Hot spot row and adds
    // 1d6 degrees; the Dead row has no heat dice and leaves the temperature alone.
    for (const Activity& row : kActivity) {
        if (tectmod > row.hightectmod) continue;
        out.tectonic = row.tectonic;
        if (row.heatdice > 0) out.surftemp += dice.roll(row.heatdice, 6) + row.heatadd;
        break;
    }
    // noliquid and dryworld stay as the hydrosphere left them.
    if (out.surftemp >= 100) {
        out.hydro = kNoLiquids;
        // A hydropct of 110 is not below either first-sea value that terrain uses, so terrain
        // gives such a body no land breakdown.
        w.hydropct = 110;
    }
}

}  // namespace orrinth
