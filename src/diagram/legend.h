#pragma once

#include <array>
#include <set>
#include <string>

#include "diagram/layout.h"
#include "diagram/life.h"
#include "diagram/scene.h"

namespace orrinth {

// What the picture shows, so the legend explains exactly that.
struct Used {
    std::set<std::string, std::less<>> classes;   // of planets and moons
    std::array<bool, kLegendLife.size()> life{};  // by legendslot()
    bool air = false;
    bool belts = false;
    bool rings = false;
    bool moons = false;
    bool moonmarks = false;  // moons named by number for their life or air
    bool companions = false;
    bool nebula = false;  // a star drawn in a planetary nebula's dashed shell
};

// The legend from `top` down to `bottom`, as wide as the picture's margins allow:
// every class with its words, every mark with its meaning, and that sizes are
// not to scale.
Group legendgroup(const Used& used, const Measures& m, double top, double& bottom);

}  // namespace orrinth
