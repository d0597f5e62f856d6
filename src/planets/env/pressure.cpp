/*
 * Rolls a body's pressure class and sea-level pressure. pressmod sums fixed modifiers onto a d6,
 * and pressclassof takes the first step in the body class's table whose highest roll covers the
 * result. That class then picks a row of dice, additive and multiplier, whose product is scaled by
 * gravity.
 */
#include "planets/env/pressure.h"

#include <array>
#include <climits>
#include <cstddef>
#include <span>

namespace orrinth {

namespace {

struct ClassStep {
    int highroll;  // highest pressroll of the step
    int pressclass;
};

// Pressure class steps by planet class: {highest pressroll, pressure class}.
// clang-format off
constexpr std::array<ClassStep, 3> kGH{{{3, 2}, {5, 3}, {INT_MAX, 4}}};
constexpr std::array<ClassStep, 5> kK {{{1, 3}, {2, 4}, {4, 5}, {5, 6}, {INT_MAX, 7}}};
constexpr std::array<ClassStep, 3> kL {{{1, 3}, {4, 4}, {INT_MAX, 5}}};
constexpr std::array<ClassStep, 3> kM {{{2, 3}, {5, 4}, {INT_MAX, 5}}};
// J and Y bodies get class 7 whatever the roll.
constexpr std::array<ClassStep, 1> kJY{{{INT_MAX, 7}}};
// clang-format on

std::span<const ClassStep> stepsof(int classno) {
    switch (classno) {
        case kClassG:
        case kClassH:
            return kGH;
        case kClassK:
            return kK;
        case kClassL:
            return kL;
        case kClassM:
            return kM;
        case kClassJ:
        case kClassY:
            return kJY;
        default:
            // Classes without a table give an empty span, so pressclassof's loop never runs and it
            // returns 0.
            return {};
    }
}

struct PressureRow {
    int dice;
    int add;
    int times;
    bool percent;  // v x gravity x 1000 is divided by 100
};

// clang-format off
constexpr std::array<PressureRow, 6> kPressures{{
    //  pressure class  dice  add  times  /100
    /* 2 */            {2,     0,   1,    true},
    /* 3 */            {5,    50,   1,    true},
    /* 4 */            {1,     6,  10,    true},
    /* 5 */            {5,   120,   1,    true},
    /* 6 */            {3,     0,  50,    true},
    /* 7 */            {2,     0,   1,    false},
}};
// clang-format on

}  // namespace

int pressmod(const EnvContext& ctx, const BodyInputs& in) {
    int mod = 0;
    if (in.gravity < 0.5L) mod -= 2;
    // Gravity of exactly 0.5 or 0.8 takes -1; from above 0.8 up to 1.2 inclusive adds nothing.
    if (in.gravity >= 0.5L && in.gravity <= 0.8L) mod -= 1;
    if (in.gravity > 1.2L) mod += 1;
    if (ctx.curtype == kStarK) mod -= 1;
    if (ctx.curtype == kStarA || ctx.curtype == kAGiant) mod += 1;
    if (ctx.curtype == kMRedgiant) mod -= 2;
    if (in.zone == 4) mod += 1;
    if (in.day == kLockedDay) mod -= 2;
    return mod;
}

int pressclassof(int classno, int pressroll) {
    for (const ClassStep& step : stepsof(classno)) {
        // Steps rise in highroll, so the first match is the lowest covering step, and the INT_MAX
        // last step catches every higher roll.
        if (pressroll <= step.highroll) return step.pressclass;
    }
    return 0;
}

void pressure(Dice& dice, const EnvContext& ctx, const BodyInputs& in, BodyOutputs& out) {
    if (out.numgases == 0) out.pressure = 0;
    const int pressroll = dice.d(6) + pressmod(ctx, in);
    const int pressclass = pressclassof(in.classno, pressroll);
    if (pressclass == 0) return;
    out.pressclass = pressclass;
    // Pressure classes run 2 to 7, so pressclass - 2 indexes rows 0 to 5.
    const PressureRow& row = kPressures[static_cast<std::size_t>(pressclass - 2)];
    const long double v = (dice.roll(row.dice, 6) + row.add) * row.times;
    // For example, class 4 with a 3 on 1d6 at gravity 1.0 gives (3 + 6) x 10 = 90, then 90 x 1000
    // = 90000, then /100 = 900.
    out.pressure = v * (in.gravity * 1000);
    if (row.percent) out.pressure /= 100;
}

}  // namespace orrinth
