/*
 * Decides a body's surface liquids and water cover from its class, but only when its surface
 * temperature is below 100. G, and K in zone 3, with pressure class 6 get the ammonia text. H, T
 * and other K roll small seas, while L and M roll an ocean against oceanterms. The returned Waters
 * tells later steps the water percent, with 110 meaning no water surface, and whether the world
 * counts as dry or has no liquid.
 */
#include "planets/env/hydrosphere.h"

#include <string>

#include "planets/env/gassum.h"

namespace orrinth {

namespace {

constexpr const char* kAmmonia = "Any atmospheric ammonia or methane is surface liquid";

std::string watertext(int pct) {
    return std::to_string(pct) + "% Water";
}

void smallseas(Dice& dice, Waters& w, std::string& hydro) {
    const int r = dice.d(6);
    if (r <= 3) {
        hydro = kNoLiquids;
        return;
    }
    // A roll of 4 or 5 gives d6 percent and 6 gives 3d6 percent; 1..3 leave hydropct at 110.
    w.hydropct = r <= 5 ? dice.d(6) : dice.roll(3, 6);
    hydro = watertext(w.hydropct);
}

void ocean(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
           Waters& w, BodyOutputs& out) {
    const int hydromod = dice.roll(2, 6) + oceanterms(ctx, in, out);
    if (hydromod <= 7) {
        // Kept in its own variable so the d4 is rolled before the d3; the operands of + have no
        // set evaluation order. The result is 20..70 percent.
        const int d4 = dice.d(4);
        w.hydropct = (d4 + dice.d(3)) * 10;
        out.hydro = watertext(w.hydropct);
    } else if (hydromod <= 11) {
        w.hydropct = 99;
        out.hydro = "99% Water";
    } else {
        // 100 for planets; moons get 110, the same value as no water surface.
        w.hydropct = rules.fullwaterpct;
        out.hydro = "100% Water";
    }
}

}  // namespace

int oceanterms(const EnvContext& ctx, const BodyInputs& in, const BodyOutputs& out) {
    int mod = 0;
    // For example, pressure class 5, mass 1.5 and a temperature of 30 give +1 +1 +1 = +3.
    if (out.pressclass == 3) mod -= 1;
    if (out.pressclass == 5 || out.pressclass == 6) mod += 1;
    // Uses truncated percent across every slot named "Water Vapour", so the total must reach 5.
    if (truncatedshares(out.gases, out.numgases, "Water Vapour") > 4) mod += 2;
    if (ctx.curtype == kMRedgiant) mod -= 1;
    if (in.mass > 1.25L) mod += 1;
    if (in.mass < 0.75L) mod -= 1;
    const int t = out.surftemp;
    if (t >= -50 && t <= -21) mod -= 2;
    if (t >= -20 && t <= 0) mod -= 1;
    if (t >= 20 && t <= 50) mod += 1;
    if (t >= 51 && t <= 99) mod -= 2;
    if (ctx.oortcloud == OortCloud::thin) mod -= 1;
    if (ctx.oortcloud == OortCloud::thick) mod += 1;
    return mod;
}

Waters hydrosphere(Dice& dice, const EnvContext& ctx, const BodyRules& rules, const BodyInputs& in,
                   BodyOutputs& out) {
    Waters w;
    // Any branch that sets no text leaves this default, including every body at 100 degrees or
    // more.
    out.hydro = kNoLiquids;
    if (out.surftemp < 100) {
        switch (in.classno) {
            case kClassG:
                if (out.pressclass == 6) out.hydro = kAmmonia;
                break;
            case kClassK:
                if (in.zone != 3) {
                    smallseas(dice, w, out.hydro);
                } else if (out.pressclass == 6) {
                    out.hydro = kAmmonia;
                }
                break;
            case kClassH:
            case kClassT:
                smallseas(dice, w, out.hydro);
                break;
            case kClassL:
            case kClassM:
                ocean(dice, ctx, rules, in, w, out);
                break;
            default:
                break;  // D, F, J and Y keep "No Surface Liquids"
        }
    }
    // A body whose hydropct was never set stays at 110 and so does not count as dry.
    w.dryworld = w.hydropct <= 30;
    // Compares text, so the ammonia and water texts both count as liquid.
    w.noliquid = out.hydro == kNoLiquids;
    return w;
}

}  // namespace orrinth
