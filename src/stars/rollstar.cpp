#include <array>
#include <cstdint>
#include <string_view>

#include "stars/stellartype.h"

namespace orrinth {

namespace {

// (count d sides + add) x mult, in units of 10,000 years.
struct AgeDice {
    int count;
    int sides;
    int add;
    std::int64_t mult;
};

std::int64_t rollage(Dice& dice, const AgeDice& age) {
    return static_cast<std::int64_t>(dice.roll(age.count, age.sides) + age.add) * age.mult;
}

struct StarRow {
    std::string_view name;  // class letter, or the giant's name
    int code;
    std::string_view colour;
    std::array<double, 5> limits;
    double mass;
    double bright;
    AgeDice age;
};

// clang-format off
// Main-sequence dwarfs, by 2d6 class then subclass 0 / 5.
//      name code    colour          limits 1..5 (AU)                 mass  bright  age dice
constexpr std::array<std::array<StarRow, 2>, 6> kDwarfs = {{
    {{ // 2d6 2..7
      {"M", kStarM, "Red",          {0.03, 0.08,  0.13,   2,     3.6}, 0.3,  0.01,   {2, 6, 0, 200000}},
      {"M", kStarM, "Red",          {0,    0.025, 0.042,  0.63,  1.6}, 0.2,  0.001,  {2, 6, 0, 200000}}}},
    {{ // 2d6 8
      {"K", kStarK, "Orange",       {0.16, 0.49,  0.83,  13,    25.6}, 0.8,  0.4,    {3, 6, 0, 100000}},
      {"K", kStarK, "Orange",       {0.08, 0.25,  0.42,   6,    14.4}, 0.6,  0.1,    {2, 6, 0, 200000}}}},
    {{ // 2d6 9
      {"G", kStarG, "Yellow",       {0.25, 0.78,  1.3,   20,    40},   1,    1,      {2, 6, 0, 100000}},
      {"G", kStarG, "Yellow",       {0.2,  0.6,   1,     15,    32.4}, 0.9,  0.6,    {2, 6, 0, 100000}}}},
    {{ // 2d6 10
      {"F", kStarF, "Yellow-white", {0.66, 2.1,   3.5,   50,   102},   1.6,  7,      {1, 6, 0, 100000}},
      {"F", kStarF, "Yellow-white", {0.4,  1.2,   2.1,   32,    68},   1.3,  2.5,    {1, 6, 0, 100000}}}},
    {{ // 2d6 11
      {"A", kStarA, "White",        {1.8,  5.5,   9.3,  140,   292},   2.7,  50,     {2, 6, 0, 10000}},
      {"A", kStarA, "White",        {0.8,  2.5,   4.2,   60,   130},   1.8,  10,     {1, 6, 0, 50000}}}},
    {{ // 2d6 12
      {"B", kStarB, "Blue-white",   {20,   108,   148,  2220, 12250},  17.5, 13000,  {2, 6, 0, 1000}},
      {"B", kStarB, "Blue-white",   {5.5,  27.4,  37.4,  555,  2690},  8.2,  830,    {1, 6, 2, 10000}}}},
}};

// The giant table by 3d6. A red giant of ten solar masses is some 20 to 30
// million years old: (2d6 + 18) x 100 gives 2000..3000 units.
constexpr std::array<StarRow, 8> kGiants = {{
    //        name             code          colour          limits 1..5 (AU)           mass  bright  age dice
    /* 3..9 */ {"A subgiant",    kASubgiant,   "White",        {0.4,  20,   30,   450,  1440}, 6,    1500,   {1, 6, 3,  100}},
    /* 10   */ {"D white dwarf", kDWhiteDwarf, "White",        {0.08, 0.25, 0.42, 0.63, 1.6},  0.8,  0.1,    {2, 6, 0,  100000}},
    /* 11   */ {"F giant",       kFGiant,      "Yellow-white", {0.3,  7.5,  11,   165,  580},  3.5,  250,    {1, 6, 2,  1000}},
    /* 12   */ {"A giant",       kAGiant,      "White",        {0.4,  12,   18,   270,  900},  4.5,  800,    {1, 6, 3,  100}},
    /* 13   */ {"B giant",       kBGiant,      "Blue-white",   {4,    250,  375,  8000, 2000}, 10,   8000,   {1, 6, 0,  100}},
    /* 14   */ {"O giant",       kOGiant,      "Blue",         {13,   710,  1070, 15500, 8100}, 11,  15000,  {2, 6, 0,  10}},
    /* 15   */ {"B supergiant",  kBSupergiant, "Blue-white",   {5,    200,  300,  4500, 12960}, 18,  100000, {2, 6, 0,  10}},
    /* 16.. */ {"M redgiant",    kMRedgiant,   "Red",          {5,    60,   67,   1200, 4000}, 10,   4000,   {2, 6, 18, 100}},
}};
// clang-format on

const StarRow& giantrow(int roll3d6) {
    if (roll3d6 <= 9) return kGiants[0];
    if (roll3d6 >= 16) return kGiants[7];
    return kGiants[static_cast<std::size_t>(roll3d6 - 9)];
}

std::size_t dwarfclass(int roll2d6) {
    return roll2d6 <= 7 ? 0 : static_cast<std::size_t>(roll2d6 - 7);
}

struct Phenomenon {
    std::string_view name;
    bool turbulence = false;
    bool nebula = false;
};

// A row of the phenomenon table. Each row rolls at most one further d6: either
// for subspace turbulence, or for the name it takes on a 4 or more.
struct PhenomenonRow {
    std::string_view name;
    int turbulentfrom;       // further d6 at least this: turbulence; 0: no such die
    std::string_view on4up;  // the name on a further d6 of 4+; empty: no such die
    bool nebula;
};

// clang-format off
constexpr std::array<PhenomenonRow, 13> kPhenomena = {{
    //        name                 turbulence  on 4+      nebula
    /*  0 */ {},
    /*  1 */ {},
    /*  2 */ {"Black Hole",        2,          "",        false},  // d6 + 2 > 3
    /*  3 */ {"Protostar",         0,          "",        false},
    /*  4 */ {"Protostar",         0,          "",        false},
    /*  5 */ {"T Tauri Star",      4,          "",        false},
    /*  6 */ {"Variable Star",     0,          "",        false},
    /*  7 */ {"Variable Star",     0,          "",        false},
    /*  8 */ {"Variable Star",     0,          "",        false},
    /*  9 */ {"Planetary Nebula",  0,          "",        true},
    /* 10 */ {"Planetary Nebula",  0,          "",        true},
    /* 11 */ {"Neutron Star",      0,          "Pulsar",  false},
    /* 12 */ {"Lazarus Star",      4,          "",        false},
}};
// clang-format on

// 2d6 on the phenomenon table, with the further die some rows roll.
Phenomenon rollphenomenon(Dice& dice) {
    const PhenomenonRow& row = kPhenomena[static_cast<std::size_t>(dice.roll(2, 6))];
    Phenomenon p{row.name, false, row.nebula};
    if (row.turbulentfrom > 0) p.turbulence = dice.d(6) >= row.turbulentfrom;
    if (!row.on4up.empty() && dice.d(6) >= 4) p.name = row.on4up;
    return p;
}

void takerow(starrec& star, const StarRow& row, std::int64_t age) {
    star.colour = row.colour;
    star.startype = row.code;
    star.age = age;
    for (std::size_t i = 0; i < 5; ++i) star.limits[i + 1] = row.limits[i];
    star.mass = row.mass;
    star.bright = row.bright;
}

}  // namespace

void rollstar(Dice& dice, StarSystem& sys, int k) {
    starrec& star = sys.stars[static_cast<std::size_t>(k)];
    sys.noplanets = false;
    bool turbulence = false;

    const std::size_t subclass = dice.randrange(1, 3) == 1 ? 0 : 1;
    const bool mainsequence = dice.roll(3, 6) <= 17;
    const StarRow& dwarf = kDwarfs[dwarfclass(dice.roll(2, 6))][subclass];
    takerow(star, dwarf, rollage(dice, dwarf.age));

    if (mainsequence) {
        star.desc = "Type " + std::string(dwarf.name) + (subclass == 0 ? "0" : "5") +
                    " V Main Sequence Dwarf";
    } else if (const int g = dice.roll(3, 6); g <= 17) {
        const StarRow& giant = giantrow(g);
        takerow(star, giant, rollage(dice, giant.age));
        star.desc = "Type " + std::string(giant.name);
        sys.noplanets = giant.code == kDWhiteDwarf;
    } else {
        const Phenomenon p = rollphenomenon(dice);
        star.desc = "Stellar Phenomenon: " + std::string(p.name) + "!";
        turbulence = p.turbulence;
        sys.nebula = sys.nebula || p.nebula;
        sys.noplanets = true;
    }
    if (turbulence) star.desc += " Severe subspace turbulence";
    star.noplanets = sys.noplanets;
}

}  // namespace orrinth
