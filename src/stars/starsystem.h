#pragma once

#include <array>
#include <cstddef>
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

// The six pairs of stars, in the order their separations are rolled; the pair
// table in stars/geometry.h says which stars each holds and when it exists.
enum class StarPair : int { AB, BC, AC, AD, BD, CD };
inline constexpr std::size_t kPairCount = 6;

// Each star's pass rolls the system's Oort cloud anew.
enum class OortCloud : int { standard, thin, thick };

// The readout's and the JSON's text of a cloud.
constexpr const char* oortcloudtext(OortCloud cloud) {
    switch (cloud) {
        case OortCloud::thin:
            return "Thin";
        case OortCloud::thick:
            return "Thick";
        case OortCloud::standard:
            break;
    }
    return "Standard";
}

// The five zone limits in AU, 1-based (entry 0 unused).
using ZoneLimits = std::array<double, 6>;

// Star ages are kept in units of 10,000 years.
inline constexpr std::int64_t kTenBillionYears = 1000000;

struct starrec {
    std::string desc;
    std::string colour;
    int startype = 0;
    std::int64_t age = 0;  // units of 10,000 years
    ZoneLimits limits{};
    double mass = 0;
    double bright = 0;
    std::string details;  // its readout line: written by the readout, not the roll
    bool noplanets = false;

    bool operator==(const starrec&) const = default;
};

// Everything the stellar generator decides. Values of stars beyond numstars and
// of pairs that do not exist are left from an earlier generation: never read them.
struct StarSystem {
    int numstars = 0;
    int numsystems = 0;
    int geometry = 0;
    std::array<int, kPairCount> separations{};  // AU, by StarPair
    bool nebula = false;
    bool noplanets = false;
    OortCloud oortcloud = OortCloud::standard;
    std::string systemtype;
    std::array<starrec, 5> stars{};  // 1..4 = A..D

    int& separation(StarPair pair) { return separations[static_cast<std::size_t>(pair)]; }
    int separation(StarPair pair) const { return separations[static_cast<std::size_t>(pair)]; }

    bool operator==(const StarSystem&) const = default;
};

}  // namespace orrinth
