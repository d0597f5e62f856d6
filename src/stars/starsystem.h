#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orrinth {

// Star-type codes.
enum StarType : int {
    kStarM = 1,
    kStarK = 2,
    kStarG = 3,
    kStarF = 4,
    kStarA = 5,
    kStarB = 6,
    kASubgiant = 7,
    kDWhiteDwarf = 8,
    kFGiant = 9,
    kAGiant = 10,
    kBGiant = 11,
    kOGiant = 12,
    kBSupergiant = 13,
    kMRedgiant = 14,
};

// The five zone limits in AU, 1-based (entry 0 unused).
using ZoneLimits = std::array<double, 6>;

struct starrec {
    std::string desc;
    std::string colour;
    int startype = 0;
    std::int64_t age = 0;  // units of 10,000 years
    ZoneLimits limits{};
    double mass = 0;
    double bright = 0;
    std::string details;
    bool noplanets = false;
};

// Everything the stellar generator decides. Values of stars beyond numstars and
// of pairs that do not exist are left from an earlier generation: never read them.
struct StarSystem {
    int numstars = 0;
    int numsystems = 0;
    int geometry = 0;
    int sepAB = 0;
    int sepAC = 0;
    int sepBC = 0;
    int sepAD = 0;
    int sepBD = 0;
    int sepCD = 0;
    bool nebula = false;
    bool noplanets = false;
    std::string oortcloud;
    std::string systemtype;
    std::array<starrec, 5> stars{};  // 1..4 = A..D
};

}  // namespace orrinth
