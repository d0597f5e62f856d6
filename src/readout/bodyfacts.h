#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records.h"

namespace orrinth {

// A body's facts, each read from the body by its name.
enum class Fact : std::uint8_t {
    bodyclass,
    ringed,
    orbit,
    year,
    day,
    mass,
    diameter,
    gravity,
    density,
    tilt,
    atmosphere,
    pressure,
    surftemp,
    hydro,
    tectonic,
    terrain,
    life,
    nodayline,  // a moon's day: the label says it all
};

// How a fact's value is written: each surface writes each kind its own way.
enum class FactKind : std::uint8_t { text, fixed, general, whole, gases, terrain };

// The diagram's short facts join rows into a few lines, in an order of their
// own: a row shows on line `diagramline` after the rows before it there.
inline constexpr std::int8_t kNotInDiagram = -1;

struct FactRow {
    Fact fact;
    FactKind kind;
    std::int8_t decimals;     // of a fixed value
    std::string_view label;   // the readout's, spacing and typos kept
    std::string_view unit;    // after the value
    std::int8_t diagramline;  // kNotInDiagram: only the readout and note show it
    std::string_view diagramlabel;
    std::string_view diagramunit;
    bool diagramwhenyes = false;  // the diagram shows the label alone, for "Yes"
};

// The space before the colon of "Orbital Distance : ", like the two spaces after
// each gas, is kept on purpose: saved readouts and the programs that read them
// rely on it.
// clang-format off
//   fact              kind               dec  readout label                          readout unit  line  diagram label         diagram unit
//                                                                                                 (-1: none)
inline constexpr std::array<FactRow, 17> kPlanetFacts = {{
    {Fact::bodyclass,  FactKind::text,    0, "Planetary Class: ",                  "",           0, "Planetary Class: ",  ""},
    {Fact::ringed,     FactKind::text,    0, "Ringed? ",                           "",           0, ", ringed",           "", true},
    {Fact::orbit,      FactKind::general, 0, "Orbital Distance : ",                " AU",        1, "Orbital Distance: ", " AU"},
    {Fact::year,       FactKind::fixed,   1, "Year (in Earth days): ",             "",           1, ", year ",            " Earth days"},
    {Fact::day,        FactKind::fixed,   1, "Day (in Earth days): ",              "",          -1, "",                   ""},
    {Fact::mass,       FactKind::fixed,   3, "Mass: ",                             "",           2, "Mass: ",             ""},
    {Fact::diameter,   FactKind::fixed,   2, "Diameter: ",                         "",           2, ", diameter ",        ""},
    {Fact::gravity,    FactKind::fixed,   2, "Gravity: ",                          "G",         -1, "",                   ""},
    {Fact::density,    FactKind::fixed,   2, "Density: ",                          "",          -1, "",                   ""},
    {Fact::tilt,       FactKind::fixed,   1, "Planetary Tilt: ",                   " degrees",  -1, "",                   ""},
    {Fact::atmosphere, FactKind::gases,   0, "Atmosphere: ",                       "",           4, "Atmosphere: ",       ""},
    {Fact::pressure,   FactKind::fixed,   1, "Atmospheric Pressure (sea level): ", " millibars",-1, "",                   ""},
    {Fact::surftemp,   FactKind::whole,   0, "Surface Temp: ",                     " degrees C", 3, "Surface Temp: ",     " degrees C"},
    {Fact::hydro,      FactKind::text,    0, "Hydrosphere: ",                      "",          -1, "",                   ""},
    {Fact::tectonic,   FactKind::text,    0, "Tectonic Activity: ",                "",          -1, "",                   ""},
    {Fact::terrain,    FactKind::terrain, 0, "Terrain: ",                          "",          -1, "",                   ""},
    {Fact::life,       FactKind::text,    0, "Life: ",                             "",           5, "Life: ",             ""},
}};

// The diagram gives a moon one line, after "Moon Number: <n>: ".
inline constexpr std::array<FactRow, 15> kMoonFacts = {{
    {Fact::bodyclass,  FactKind::text,    0, "Moon Class: ",                       "",                 0, "class ",  ""},
    {Fact::orbit,      FactKind::general, 0, "Orbital Distance from Planet: ",     " Planetary radii", 0, ", ",      " planetary radii"},
    {Fact::nodayline,  FactKind::text,    0, "Day (in Earth days): N/A (moons are tidally locked)", "", -1, "", ""},
    {Fact::mass,       FactKind::fixed,   3, "Mass: ",                             "",                 0, ", mass ", ""},
    {Fact::diameter,   FactKind::fixed,   2, "Diameter: ",                         "",                -1, "",        ""},
    {Fact::gravity,    FactKind::fixed,   2, "Gravity: ",                          "G",               -1, "",        ""},
    {Fact::density,    FactKind::fixed,   2, "Density: ",                          "",                -1, "",        ""},
    {Fact::tilt,       FactKind::fixed,   1, "Axial Tilt: ",                       " degrees",        -1, "",        ""},
    {Fact::atmosphere, FactKind::gases,   0, "Atmosphere: ",                       "",                -1, "",        ""},
    {Fact::pressure,   FactKind::fixed,   1, "Atmospheric Pressure (sea level): ", " millibars",      -1, "",        ""},
    {Fact::surftemp,   FactKind::whole,   0, "Surface Temp: ",                     " degrees C",       0, ", ",      " degrees C"},
    {Fact::hydro,      FactKind::text,    0, "Hydrosphere: ",                      "",                -1, "",        ""},
    {Fact::tectonic,   FactKind::text,    0, "Tectonic Activity: ",                "",                -1, "",        ""},
    {Fact::terrain,    FactKind::terrain, 0, "Terrain: ",                          "",                -1, "",        ""},
    {Fact::life,       FactKind::text,    0, "Life: ",                             "",                 0, ", life ", ""},
}};

// A belt is one line, "Asteroid Belt in orbit of 2.5 AU", and no diagram facts.
inline constexpr std::array<FactRow, 2> kBeltFacts = {{
    {Fact::bodyclass,  FactKind::text,    0, "",                                   "",          -1, "", ""},
    {Fact::orbit,      FactKind::general, 0, " in orbit of ",                      " AU",       -1, "", ""},
}};
// clang-format on

// A body's gas list as the readout reads it: "None", or entries 1..numgases.
struct GasesValue {
    const std::vector<atmos>& gases;
    int numgases;
    bool none;
};

struct TerrainValue {
    const Terrain& terrain;
    BodyKind kind;
};

// Row I of `Rows` as a type: a writer may take it as `const FactRow&`, or as
// the type itself to read the row while the program compiles.
template <const auto& Rows, std::size_t I>
struct FactAt {
    static constexpr const FactRow& row = Rows[I];
    // Implicit, so that a writer may take the plain row.
    constexpr operator const FactRow&() const { return row; }
};

// Calls v(FactAt<Rows, I>{}, value) for each row of `Rows` in order, the value
// as the row's kind: std::string_view (text), long double (fixed, general), int
// (whole), GasesValue, TerrainValue.
template <const auto& Rows, typename Body, typename Visitor>
void visitfacts(const Body& b, Visitor&& v);

namespace factdetail {

inline bool firstgasnone(const std::vector<atmos>& gases) {
    return gases.size() > 1 && gases[1].gas == "None";
}

template <Fact F, typename Body>
auto factvalue(const Body& b) {
    constexpr bool kPlanet = std::is_same_v<Body, Planet>;
    if constexpr (F == Fact::bodyclass) {
        if constexpr (kPlanet)
            return std::string_view(b.pclass);
        else
            return std::string_view(b.mclass);
    } else if constexpr (F == Fact::ringed) {
        return std::string_view(b.ringed ? "Yes" : "No");
    } else if constexpr (F == Fact::orbit) {
        if constexpr (kPlanet)
            return b.orbdist;
        else
            return static_cast<long double>(b.orbradii);
    } else if constexpr (F == Fact::year) {
        return b.year * 365;
    } else if constexpr (F == Fact::day) {
        return b.day;
    } else if constexpr (F == Fact::nodayline) {
        return std::string_view();
    } else if constexpr (F == Fact::mass) {
        return b.mass;
    } else if constexpr (F == Fact::diameter) {
        return b.diameter;
    } else if constexpr (F == Fact::gravity) {
        return b.gravity;
    } else if constexpr (F == Fact::density) {
        return b.density;
    } else if constexpr (F == Fact::tilt) {
        return b.tilt;
    } else if constexpr (F == Fact::atmosphere) {
        // A moon without gases has none; a planet always rolled its list.
        const bool none = (!kPlanet && b.numgases <= 0) || firstgasnone(b.gases);
        return GasesValue{b.gases, b.numgases, none};
    } else if constexpr (F == Fact::pressure) {
        return b.pressure;
    } else if constexpr (F == Fact::surftemp) {
        return b.surftemp;
    } else if constexpr (F == Fact::hydro) {
        return std::string_view(b.hydro);
    } else if constexpr (F == Fact::tectonic) {
        return std::string_view(b.tectonic);
    } else if constexpr (F == Fact::terrain) {
        return TerrainValue{b.terrain, kPlanet ? BodyKind::planet : BodyKind::moon};
    } else {
        static_assert(F == Fact::life);
        return std::string_view(b.life);
    }
}

template <const auto& Rows, std::size_t... I, typename Body, typename Visitor>
void visitrows(const Body& b, Visitor& v, std::index_sequence<I...>) {
    (v(FactAt<Rows, I>{}, factvalue<Rows[I].fact>(b)), ...);
}

}  // namespace factdetail

template <const auto& Rows, typename Body, typename Visitor>
void visitfacts(const Body& b, Visitor&& v) {
    factdetail::visitrows<Rows>(b, v, std::make_index_sequence<Rows.size()>{});
}

}  // namespace orrinth
