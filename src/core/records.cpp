#include "core/records.h"

#include <array>

namespace orrinth {

namespace {
constexpr std::array<const char*, 12> kClassLetters = {"",  "D", "F", "G", "H", "J",
                                                       "K", "L", "M", "T", "Y", "Asteroid Belt"};
}

const char* classletter(int classno) {
    if (classno < 1 || classno >= static_cast<int>(kClassLetters.size())) return "";
    return kClassLetters[static_cast<std::size_t>(classno)];
}

// Field by field: a whole fresh record would be built and moved for every slot
// of every star. The record tests hold these to a fresh record's values.
void blank(moon& m) {
    m.mclass.clear();
    m.present = false;
    m.classno = 0;
    m.orbradii = 0;
    m.mass = m.density = m.diameter = m.gravity = m.day = 0;
    m.heated = false;
    m.tilt = 0;
    m.pressclass = 0;
    m.numgases = 0;
    m.pressure = 0;
    m.surftemp = 0;
    m.hydro.clear();
    m.tectonic.clear();
    m.terrain.clear();
    m.life.clear();
}

void blank(Planet& p) {
    p.orbdist = 0;
    p.present = false;
    p.basetemp = 0;
    p.pclass.clear();
    p.zone = 0;
    p.classno = 0;
    p.year = p.mass = 0;
    p.jtype = 0;
    p.density = p.diameter = p.gravity = 0;
    p.day = 0;
    p.nummoons = 0;
    p.ringed = false;
    p.tilt = 0;
    p.pressclass = 0;
    p.numgases = 0;
    p.pressure = 0;
    p.surftemp = 0;
    p.hydro.clear();
    p.tectonic.clear();
    p.terrain.clear();
    p.life.clear();
}

}  // namespace orrinth
