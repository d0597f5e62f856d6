/*
 * Gives each present planet its orbital period and class code, then hands it to physicaldata. The
 * period is sqrt(a^3 / M), with a the orbit distance and M the star's mass. The class comes from a
 * 2d6 roll read in the planet's zone column of the table. A giant rolled in slot 1, while at least
 * two planets exist, becomes a belt and its giant class passes to slot 2.
 */
#include "planets/classes.h"

#include <array>
#include <cmath>

#include "planets/belt.h"
#include "planets/exactpow.h"
#include "planets/steps.h"

namespace orrinth {

namespace {

constexpr int D = kClassD, F = kClassF, G = kClassG, H = kClassH, J = kClassJ, K = kClassK,
              L = kClassL, M = kClassM, Y = kClassY;

// 2d6:  hot temperate cold frigid
constexpr std::array<std::array<int, 4>, 13> kClassTable = {{
    {0, 0, 0, 0},  // 0
    {0, 0, 0, 0},  // 1
    {Y, G, D, D},  // 2
    {D, F, F, D},  // 3
    {D, H, J, F},  // 4
    {F, D, D, G},  // 5
    {F, D, D, G},  // 6
    {K, H, H, J},  // 7
    {K, L, J, J},  // 8
    {K, L, J, J},  // 9
    {F, J, G, F},  // 10
    {J, M, L, G},  // 11
    {H, M, K, J},  // 12
}};

long double orbitalperiod(long double orbdist, long double starmass) {
    return std::sqrt(cube(orbdist) / starmass);
}

}  // namespace

int classforroll(int zone, int roll) {
    // Rows 0 and 1 are zero because 2d6 cannot give them; any other roll or zone outside the table
    // also gives 0.
    if (zone < 1 || zone > 4 || roll < 0 || roll > 12) return 0;
    // For example, zone 2 with a roll of 11 reads row 11, column index 1, and gives M.
    return kClassTable[static_cast<std::size_t>(roll)][static_cast<std::size_t>(zone) - 1];
}

void planetclasses(Dice& dice, CurrentStar& cur, const RegionFlags& flags, PlanetList& planets) {
    dice.reseed();
    bool giantmoved = false;
    for (int n = 1; n <= cur.numorbits; ++n) {
        Planet& planet = planets[static_cast<std::size_t>(n)];
        if (!planet.present) continue;
        planet.year = orbitalperiod(planet.orbdist, cur.curmass);
        planet.classno = classforroll(planet.zone, dice.roll(2, 6));
        // A giant may not hug the star while other planets exist: it breaks up into
        // a belt and slot 2 takes the giant, whether or not slot 2 holds a planet.
        if (n == 1 && planet.classno == kClassJ && cur.planetcount >= 2 &&
            lastslot(cur.numorbits, planets) >= 2) {
            makebelt(planet);
            --cur.planetcount;
            // This is written before the loop reaches slot 2, so an absent slot 2 keeps code J
            // without physical data.
            planets[2].classno = kClassJ;
            planets[2].pclass = classletter(kClassJ);
            giantmoved = true;
        }
        // Slot 2's own roll at the class step would replace the moved giant, so it is forced back
        // to J here.
        if (n == 2 && giantmoved) planet.classno = kClassJ;
        // Belts are skipped because makebelt has already set their letter.
        if (planet.classno != kClassBelt) planet.pclass = classletter(planet.classno);
        physicaldata(dice, cur, flags, planet);
    }
}

}  // namespace orrinth
