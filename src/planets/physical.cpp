#include "planets/physical.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "planets/exactpow.h"
#include "planets/steps.h"

namespace orrinth {

namespace {

// Some classes first roll a pick (pickdice x d6) to choose between a low and a
// high formula; low applies when the pick is at most pickmax.
struct MassRule {
    int classno;
    int pickdice;  // 0: no pick, the low formula always applies
    int pickmax;
    int lowdice;
    int lowadd;
    long double lowfactor;
    int highdice;
    long double highfactor;
};

// clang-format off
constexpr std::array<MassRule, 8> kMassRules = {{
    // class   pick  max  low: dice  add  factor    high: dice  factor
    {kClassD,  0,     0,       3,    0,   0.0005L,        0,    0},
    {kClassF,  0,     0,       3,    0,   0.005L,         0,    0},
    {kClassG,  3,    16,       3,    0,   0.01L,          3,    0.1L},
    {kClassH,  0,     0,       2,    0,   0.5L,           0,    0},
    {kClassK,  2,    10,       2,    0,   0.1L,           2,    0.25L},
    {kClassY,  2,    10,       2,    0,   0.1L,           2,    0.25L},
    {kClassL,  2,    10,       2,    5,   0.1L,           2,    0.25L},
    {kClassM,  2,    10,       2,    5,   0.1L,           2,    0.25L},
}};
// clang-format on

struct DensityBand {
    int upto;  // highest density number of the band
    long double density;
};

struct DensityRow {
    int classno;
    std::array<DensityBand, 4> bands;
};

// Bands by highest density number (K below 5 is the caller's); T and belts have
// no row and keep their density of 1.
// clang-format off
constexpr std::array<DensityRow, 9> kDensityRows = {{
    // class   {up to, density} ...
    {kClassD,  {{{7, kDensity066}, {10, kDensity1},   {12, kDensity15}}}},
    {kClassF,  {{{7, kDensity066}, {10, kDensity1},   {12, kDensity15}}}},
    {kClassH,  {{{7, kDensity066}, {10, kDensity1},   {12, kDensity15}}}},
    {kClassG,  {{{7, kDensity02},  {12, kDensity05}}}},
    {kClassJ,  {{{6, kDensity02},  {12, kDensity03}}}},
    {kClassK,  {{{4, 0},           {8,  kDensity066}, {11, kDensity1}, {12, kDensity15}}}},
    {kClassL,  {{{4, kDensity05},  {6,  kDensity066}, {11, kDensity1}, {12, kDensity15}}}},
    {kClassM,  {{{4, kDensity05},  {6,  kDensity066}, {11, kDensity1}, {12, kDensity15}}}},
    {kClassY,  {{{8, kDensity1},   {12, kDensity15}}}},
}};
// clang-format on

struct GiantRow {
    int uptopick;  // highest 2d6 pick of the row
    int dice;      // (dice d6 + add) x factor Earth masses
    int add;
    long double factor;
    int jtype;
};

// J giant mass by the 2d6 pick. A pick of 11 or 12 rolls 2d6 again: up to 10
// takes the first kind-4 row, 11 or 12 the second.
// clang-format off
constexpr std::array<GiantRow, 5> kGiantMasses = {{
    // pick  dice  add  factor   kind
    {5,      3,    10,  1,       1},
    {8,      3,     0,  20.0L,   2},
    {10,     2,    -1,  300.0L,  3},
    {12,     2,     0,  1500.0L, 4},  // second 2d6 up to 10
    {12,     1,     2,  3000.0L, 4},  // second 2d6 of 11 or 12
}};
// clang-format on

GiantMass giantbypick(Dice& dice, int pick) {
    std::size_t row = 0;
    while (row < 3 && pick > kGiantMasses[row].uptopick) ++row;
    if (row == 3 && dice.roll(2, 6) > 10) row = 4;
    const GiantRow& r = kGiantMasses[row];
    return {(dice.roll(r.dice, 6) + r.add) * r.factor, r.jtype};
}

// The zone-3 rule keeps a cold K world light; elsewhere the number is rolled again.
long double planetdensity(Dice& dice, int classno, int zone, int m) {
    if (classno == kClassK && m <= 4) {
        if (zone == 3) return kDensity02;
        m = 4 + dice.randrange(1, 9);
    }
    return densityband(classno, m);
}

}  // namespace

long double bodymass(Dice& dice, int classno) {
    const auto rule = std::find_if(kMassRules.begin(), kMassRules.end(),
                                   [classno](const MassRule& r) { return r.classno == classno; });
    if (rule == kMassRules.end()) return 0;
    if (rule->pickdice > 0 && dice.roll(rule->pickdice, 6) > rule->pickmax) {
        return dice.roll(rule->highdice, 6) * rule->highfactor;
    }
    return (dice.roll(rule->lowdice, 6) + rule->lowadd) * rule->lowfactor;
}

GiantMass giantmass(Dice& dice) {
    return giantbypick(dice, dice.roll(2, 6));
}

int densitynumber(Dice& dice, const CurrentStar& cur, const RegionFlags& flags, int zone) {
    int m = dice.roll(2, 6);
    if (zone == 1) ++m;
    if (zone == 4) --m;
    if (cur.curtype == kStarM || cur.curtype == kStarA || cur.curtype == kStarB) ++m;
    if (flags.coreregion) ++m;
    if (cur.curage > kTenBillionYears) m -= 2;
    return std::clamp(m, 1, 12);
}

long double densityband(int classno, int m) {
    for (const DensityRow& row : kDensityRows) {
        if (row.classno != classno) continue;
        for (const DensityBand& band : row.bands) {
            if (m <= band.upto) return band.density;
        }
    }
    return 0;
}

void physicaldata(Dice& dice, const CurrentStar& cur, const RegionFlags& flags, Planet& planet) {
    if (planet.classno == kClassJ) {
        const GiantMass giant = giantmass(dice);
        planet.mass = giant.mass;
        planet.jtype = giant.jtype;
    } else if (const long double mass = bodymass(dice, planet.classno); mass != 0) {
        planet.mass = mass;
    }
    planet.density = kDensity1;
    const int m = densitynumber(dice, cur, flags, planet.zone);
    if (const long double density = planetdensity(dice, planet.classno, planet.zone, m);
        density != 0) {
        planet.density = density;
    }
    // An innermost giant already turned into a belt gets nothing more.
    if (!planet.present) return;
    if (planet.mass <= 0) planet.mass = 1;
    if (planet.density <= 0) planet.density = kDensity1;
    planet.diameter = cuberoot(planet.mass / planet.density);
    planet.gravity = planet.diameter * planet.density;
}

}  // namespace orrinth
