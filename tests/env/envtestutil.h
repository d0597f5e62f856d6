#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/records.h"
#include "planets/env/body.h"

namespace orrinth::envtest {

// The output fields of one body, owned by the test.
struct Record {
    std::vector<atmos> gases;
    int numgases = 0;
    int pressclass = 0;
    long double pressure = 0;
    int surftemp = 0;
    std::string hydro;
    std::string tectonic;
    Terrain terrain;
    std::string life;

    BodyOutputs out() { return outputsof(*this); }
};

// A 1-based gas list holding the given gases.
inline std::vector<atmos> gaslist(std::initializer_list<atmos> gases) {
    std::vector<atmos> list(1);
    list.insert(list.end(), gases);
    return list;
}

inline long double shares(const std::vector<atmos>& gases, int numgases) {
    long double sum = 0;
    for (int n = 1; n <= numgases; ++n) sum += gases[static_cast<std::size_t>(n)].percent;
    return sum;
}

// An Earth-like body in zone 2 that adds nothing to any modifier.
inline BodyInputs plainbody(int classno) {
    return {.classno = classno,
            .zone = 2,
            .basetemp = 10,
            .mass = 1,
            .density = kDensity1,
            .diameter = 1,
            .gravity = 1,
            .day = 1,
            .heated = false,
            .tides = {}};
}

// A middle-aged G dwarf under a standard Oort cloud.
inline constexpr EnvContext kPlainStar{
    .curtype = kStarG, .curage = 450000, .oortcloud = OortCloud::standard};

}  // namespace orrinth::envtest
