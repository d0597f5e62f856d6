#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "stars/starsystem.h"

namespace orrinth {

// The star and its surroundings as the environment steps see them.
struct EnvContext {
    int curtype = 0;
    std::int64_t curage = 0;
    OortCloud oortcloud = OortCloud::standard;
};

// Large moons of a planet (a moon of at least a hundredth of its mass), by orbit band.
struct Tides {
    bool bigmoon = false;
    bool nearmoon = false;  // 1..6 planetary radii
    bool midmoon = false;   // 7..18
    bool farmoon = false;   // 19..70
};

// What the shared steps read of a planet or a moon. A moon takes the zone and
// base temperature of its planet and has no large moons of its own.
struct BodyInputs {
    int classno = 0;
    int zone = 0;
    int basetemp = 0;
    long double mass = 0;
    long double density = 0;
    long double diameter = 0;
    long double gravity = 0;
    long double day = 0;
    bool heated = false;
    Tides tides;
};

// The fields of the record that the shared steps write.
struct BodyOutputs {
    std::vector<atmos>& gases;
    int& numgases;
    int& pressclass;
    long double& pressure;
    int& surftemp;
    std::string& hydro;
    std::string& tectonic;
    Terrain& terrain;
    std::string& life;
};

// The output fields of a planet or a moon, which share their names.
template <typename Body>
BodyOutputs outputsof(Body& b) {
    return {b.gases, b.numgases, b.pressclass, b.pressure, b.surftemp,
            b.hydro, b.tectonic, b.terrain,    b.life};
}

// Every point where a moon's steps differ from a planet's.
struct BodyRules {
    bool fluorineM;       // the M trace table spells r2 = 5 "Fluorine"
    bool keepheated;      // a tidally heated body keeps its temperature
    int fullwaterpct;     // hydropct that goes with "100% Water"
    bool shortdayterm;    // a day below 0.5 stirs up the tectonics
    bool fullwaterkinds;  // "100% Water" has terrains of its own, not a land breakdown
};

inline constexpr BodyRules kPlanetRules{.fluorineM = false,
                                        .keepheated = false,
                                        .fullwaterpct = 100,
                                        .shortdayterm = true,
                                        .fullwaterkinds = true};

inline constexpr BodyRules kMoonRules{.fluorineM = true,
                                      .keepheated = true,
                                      .fullwaterpct = 110,
                                      .shortdayterm = false,
                                      .fullwaterkinds = false};

// Working values the hydrosphere hands on to tectonics, terrain and life.
struct Waters {
    int hydropct = 110;  // 110: no water surface at all
    bool noliquid = false;
    bool dryworld = false;
};

inline constexpr const char* kNoLiquids = "No Surface Liquids";

}  // namespace orrinth
