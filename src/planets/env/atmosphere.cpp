#include "planets/env/atmosphere.h"

#include "planets/env/daytilt.h"
#include "planets/env/gasdraw.h"
#include "planets/physical.h"

namespace orrinth {

int atmosmod(int curtype, int tenths) {
    int mod = 0;
    if (curtype > kAGiant) --mod;  // B and O giants, B supergiant, M red giant
    if (curtype == kStarM || curtype == kMRedgiant) ++mod;
    if (curtype == kStarA || curtype == kStarB || curtype == kASubgiant || curtype == kAGiant ||
        curtype == kBSupergiant) {
        --mod;
    }
    if (tenths < 2) --mod;
    if (tenths > 20) ++mod;
    return mod;
}

void atmosphere(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
                BodyOutputs& out) {
    const int mod = atmosmod(ctx.curtype, masstenths(in.mass));
    out.numgases = 0;
    if (out.gases.size() < kGasSlots) out.gases.resize(kGasSlots);
    // A list kept from an earlier body: only slot 1's name is read without
    // being drawn, by the readout's "None" test on a body that draws no gases.
    out.gases[1].gas.clear();
    GasDraw draw{out.gases, out.numgases};

    auto major = [&](MajorTable table) {
        majorgases(dice, draw, table, in.zone, mod);
        tracegases(dice, draw, TraceDivisions::standard, false, in.zone, ctx.curtype);
    };
    auto pair = [&](TraceDivisions divisions, bool fluorine) {
        fixedpair(dice, draw, in.classno);
        tracegases(dice, draw, divisions, fluorine, in.zone, ctx.curtype);
    };

    if (in.classno < kClassG) {
        out.gases[1].gas = "None";
        return;
    }
    if (in.zone == 4) return major(MajorTable::zone4);
    switch (in.classno) {
        case kClassG:
            return major(MajorTable::g);
        case kClassH:
        case kClassK:
            return major(MajorTable::hk);
        case kClassY:
            return major(MajorTable::y);
        case kClassJ:
            return pair(TraceDivisions::standard, false);
        case kClassL:
            return pair(TraceDivisions::l, false);
        case kClassM:
            return pair(TraceDivisions::m, rules.fluorineM);
        default:
            return;  // T: no gases
    }
}

}  // namespace orrinth
