#pragma once

#include <string>
#include <vector>

namespace orrinth {

// Values that later steps compare for exact equality (a day of 10000, densities
// 0.5, 0.66, 1.5) are stored from these constants, in the same type.
inline constexpr long double kLockedDay = 10000.0L;
inline constexpr long double kDensity02 = 0.2L;
inline constexpr long double kDensity03 = 0.3L;
inline constexpr long double kDensity05 = 0.5L;
inline constexpr long double kDensity066 = 0.66L;
inline constexpr long double kDensity1 = 1.0L;
inline constexpr long double kDensity15 = 1.5L;

// Class codes shared by planets and moons.
enum ClassCode : int {
    kClassD = 1,
    kClassF = 2,
    kClassG = 3,
    kClassH = 4,
    kClassJ = 5,
    kClassK = 6,
    kClassL = 7,
    kClassM = 8,
    kClassT = 9,
    kClassY = 10,
    kClassBelt = 11,
};

// The letter of a class code 1..10, "Asteroid Belt" for 11, empty otherwise.
const char* classletter(int classno);

// Lists are 1-based: entry 0 exists and is never used.
struct atmos {
    std::string gas;
    long double percent = 0;

    bool operator==(const atmos&) const = default;
};

struct moon {
    std::string mclass;
    bool present = false;
    int classno = 0;
    int orbradii = 0;
    long double mass = 0;
    long double density = 0;
    long double diameter = 0;
    long double gravity = 0;
    long double day = 0;
    bool heated = false;
    long double tilt = 0;
    std::vector<atmos> gases;
    int pressclass = 0;
    int numgases = 0;
    long double pressure = 0;
    int surftemp = 0;
    std::string hydro;
    std::string tectonic;
    std::string terrain;
    std::string life;

    bool operator==(const moon&) const = default;
};

struct Planet {
    long double orbdist = 0;
    bool present = false;
    int basetemp = 0;
    std::string pclass;
    int zone = 0;
    int classno = 0;
    long double year = 0;
    long double mass = 0;
    int jtype = 0;
    long double density = 0;
    long double diameter = 0;
    long double gravity = 0;
    std::vector<moon> moons;
    long double day = 0;
    int nummoons = 0;
    bool ringed = false;
    long double tilt = 0;
    std::vector<atmos> gases;
    int pressclass = 0;
    int numgases = 0;
    long double pressure = 0;
    int surftemp = 0;
    std::string hydro;
    std::string tectonic;
    std::string terrain;
    std::string life;

    bool operator==(const Planet&) const = default;
};

// Puts a record back to the values of a fresh one while keeping the storage
// its texts and lists hold, so that a long batch stops allocating once it has
// met its largest bodies. The lists keep their entries as they are: with
// `numgases` and `nummoons` 0 none is read, the atmosphere step clears slot 1
// (the one entry read past the count) and the moon step blanks each moon it fills.
void blank(moon& m);
void blank(Planet& p);

// The planet slots of the current star, 1..numorbits.
using PlanetList = std::vector<Planet>;

// The last entry of 1..count that a 1-based list really holds: a count that
// disagrees with its list never reads past the end.
template <typename T>
int lastslot(int count, const std::vector<T>& list) {
    const int usable = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
    return count < 0 ? 0 : (count > usable ? usable : count);
}

}  // namespace orrinth
