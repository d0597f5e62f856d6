#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "diagram/life.h"
#include "diagram/stars.h"
#include "planets/starpass.h"
#include "region/hexseeds.h"
#include "stars/starsystem.h"

namespace orrinth {

// One star as the map draws and names it.
struct HexStar {
    std::string type;    // "G5 V dwarf", "Black Hole"
    std::string colour;  // the readout's "Colour"
    StarLook look;       // the orbit diagram's disc for it
};

// The world a visitor would look at first: breathable air, then the most
// advanced life, then a surface people could stand on (-20 to 45 degrees C,
// not a giant), then open water, then the temperature nearest 15 degrees C;
// the first in readout order on a tie.
struct BestWorld {
    std::string name;  // "Kalora B 3", "Kalora B 3 moon 2"
    std::string classletter;
    int surftemp = 0;
    std::string hydro;
    std::string life;
    LifeCode code;
    bool breathable = false;
    // Where it is, for what the summary leaves out: the star's pass (from 0),
    // the planet's slot and the moon's slot, 0 for the planet itself.
    std::size_t pass = 0;
    int slot = 0;
    int moonslot = 0;
};

// What a map shows and lists of one hex's system. Planets, belts, life and air
// are those of the planets the readout lists: the first star of each separate
// system, and the moons of its planets.
struct HexSummary {
    HexSite site;
    std::vector<HexStar> stars;  // A first
    int planets = 0;
    int gasgiants = 0;  // class J, and the ringed giants (T) it becomes
    int belts = 0;
    LifeCode life;                  // the most advanced, to its degree of intellect
    int breathable = 0;             // worlds, planets and moons
    std::optional<BestWorld> best;  // none without planets
};

// The summary of a finished system: its stars, each star's pass (star k at
// k - 1) and the star's name, whatever made them.
HexSummary summarisehex(const HexSite& site, const StarSystem& sys,
                        const std::vector<StarPass>& passes);

// "Kalora B 3 (M): 14 C, 70% Water, breathable, Mammals I3"; "-" without planets.
std::string bestworldline(const HexSummary& hex);

}  // namespace orrinth
