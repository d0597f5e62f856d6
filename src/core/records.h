#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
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

// Which terrain text a body shows; the readout writes it, in the planet's or
// the moon's wording.
enum class TerrainKind : std::uint8_t {
    unset,   // no terrain step ran: the empty text of an absent body
    na,      // "N/A"
    noland,  // a planet all water: "N/A: no land present"
    allice,  // a planet all water, frozen: "All hydrosphere is ice cap"
    frozen,  // frozen water and land: all hydrosphere ice cap, all land tundra
    land,    // the ice cap and land breakdown, by `tenths`
};

// The land breakdown's shares, in the order the readout lists them.
enum class LandShare : std::uint8_t { ice, desert, tundra, mountains, forest, grass };
inline constexpr std::size_t kLandShares = 6;

// A body's terrain as numbers: the shares in tenths of a percent, rounded as
// the readout shows them with one decimal.
struct Terrain {
    TerrainKind kind = TerrainKind::unset;
    std::array<std::int32_t, kLandShares> tenths{};

    std::int32_t share(LandShare s) const { return tenths[static_cast<std::size_t>(s)]; }
    bool operator==(const Terrain&) const = default;
};

// Planets and moons word a few texts differently.
enum class BodyKind : std::uint8_t { planet, moon };

// What planets and moons share: their place in the rolls, their physical data
// and everything the environment steps write.
struct BodyFields {
    bool present = false;
    int classno = 0;
    long double mass = 0;
    long double density = 0;
    long double diameter = 0;
    long double gravity = 0;
    long double day = 0;
    long double tilt = 0;
    std::vector<atmos> gases;
    int pressclass = 0;
    int numgases = 0;
    long double pressure = 0;
    int surftemp = 0;
    std::string hydro;
    std::string tectonic;
    Terrain terrain;
    std::string life;

    bool operator==(const BodyFields&) const = default;
};

struct moon : BodyFields {
    std::string mclass;
    int orbradii = 0;
    bool heated = false;

    bool operator==(const moon&) const = default;
};

struct Planet : BodyFields {
    long double orbdist = 0;
    int basetemp = 0;
    std::string pclass;
    int zone = 0;
    long double year = 0;
    int jtype = 0;
    std::vector<moon> moons;
    int nummoons = 0;
    bool ringed = false;

    bool operator==(const Planet&) const = default;
};

// Each record's fields, written down once, in the order of their JSON members:
// since when the field exists, the name (also the JSON key), the member and its
// kind. The JSON writers, the reader and blank() are visitors `v` of these,
// which get one call a field:
//   v.text(since, name, std::string)
//   v.flag(since, name, bool)
//   v.whole(since, name, int[, lo[, hi]])    the range is what a reader accepts
//   v.real(since, name, long double)         written as a double
//   v.exactreal(since, name, long double)    one that later steps compare
//                                            exactly: a reader takes it back as
//                                            its constant
//   v.list(since, name, std::vector<T>, countname, int count)
//                                            entries 1..count of a 1-based list;
//                                            the count is a field of its own too
//   v.terrain(since, name, Terrain, BodyKind) written as its text, in the
//                                            body's wording
// `since` is the saved file's `format` from which the field is written. A file
// of an older format lacks it and means the field's default: the value the
// member holds in a fresh record (its initialiser above). A field added later
// is a line with the new format's number, and a default that keeps what older
// files describe (a new flag false where they never had the thing).
// Members come as the record's own references: const for a const record. The
// descriptions are constexpr so that a writer can look at a record's shape
// while the program compiles.
template <typename Record, typename Base>
concept RecordOf = std::derived_from<std::remove_const_t<Record>, Base>;

template <RecordOf<atmos> Gas, typename Visitor>
constexpr void describe(Gas& g, Visitor& v) {
    v.text(1, "gas", g.gas);
    v.real(1, "percent", g.percent);
}

// The environment fields, the same run at the end of a planet and of a moon.
template <RecordOf<BodyFields> Body, typename Visitor>
constexpr void describeenvironment(Body& b, BodyKind kind, Visitor& v) {
    v.real(1, "tilt", b.tilt);
    v.list(1, "gases", b.gases, "numgases", b.numgases);
    v.whole(1, "pressclass", b.pressclass);
    v.whole(1, "numgases", b.numgases, 0);
    v.real(1, "pressure", b.pressure);
    v.whole(1, "surftemp", b.surftemp);
    v.text(1, "hydro", b.hydro);
    v.text(1, "tectonic", b.tectonic);
    v.terrain(1, "terrain", b.terrain, kind);
    v.text(1, "life", b.life);
}

template <RecordOf<moon> Moon, typename Visitor>
constexpr void describe(Moon& m, Visitor& v) {
    v.text(1, "mclass", m.mclass);
    v.flag(1, "present", m.present);
    v.whole(1, "classno", m.classno, 0, kClassBelt);
    v.whole(1, "orbradii", m.orbradii);
    v.real(1, "mass", m.mass);
    v.exactreal(1, "density", m.density);
    v.real(1, "diameter", m.diameter);
    v.real(1, "gravity", m.gravity);
    v.exactreal(1, "day", m.day);
    v.flag(1, "heated", m.heated);
    describeenvironment(m, BodyKind::moon, v);
}

template <RecordOf<Planet> Slot, typename Visitor>
constexpr void describe(Slot& p, Visitor& v) {
    v.real(1, "orbdist", p.orbdist);
    v.flag(1, "present", p.present);
    v.whole(1, "basetemp", p.basetemp);
    v.text(1, "pclass", p.pclass);
    v.whole(1, "zone", p.zone);
    v.whole(1, "classno", p.classno, 0, kClassBelt);
    v.real(1, "year", p.year);
    v.real(1, "mass", p.mass);
    v.whole(1, "jtype", p.jtype);
    v.exactreal(1, "density", p.density);
    v.real(1, "diameter", p.diameter);
    v.real(1, "gravity", p.gravity);
    v.list(1, "moons", p.moons, "nummoons", p.nummoons);
    v.exactreal(1, "day", p.day);
    v.whole(1, "nummoons", p.nummoons, 0);
    v.flag(1, "ringed", p.ringed);
    describeenvironment(p, BodyKind::planet, v);
}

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
