#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diagram/scene.h"
#include "flow/generation.h"

namespace orrinth::test {

// A system along the road orrinth-gen takes: seeded dice, a name ("Engage!"
// when none is given), the system type, the check boxes, the planets.
inline Generation generated(std::uint64_t seed, std::optional<std::string> name = {},
                            RegionFlags flags = {}) {
    return generate({seed, 0, std::move(name), flags, {}});
}

// Every group of the scene, depth first.
inline void eachgroup(const std::vector<Group>& groups,
                      const std::function<void(const Group&)>& f) {
    for (const Group& g : groups) {
        f(g);
        eachgroup(g.children, f);
    }
}

// Every text inside a group, its nested groups' included.
inline std::vector<std::string> texts(const Group& g) {
    std::vector<std::string> out;
    eachgroup({g}, [&](const Group& inner) {
        for (const Shape& s : inner.shapes) {
            if (const Text* t = std::get_if<Text>(&s)) out.push_back(t->text);
        }
    });
    return out;
}

// The bodies the records say a diagram shows: every star, and the reported
// planets, belts and moon groups of each separate system's first star.
struct BodyCount {
    int stars = 0, planets = 0, belts = 0, moons = 0;
    friend bool operator==(const BodyCount&, const BodyCount&) = default;
};

BodyCount recordcount(const Generation& g);
BodyCount scenecount(const Scene& scene);

// The extreme systems every output must survive, each a seeded system bent
// into shape.
struct ExtremeCase {
    const char* name;
    std::function<Generation()> make;
};
std::vector<ExtremeCase> extremecases();

}  // namespace orrinth::test
