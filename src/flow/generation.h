#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dice.h"
#include "core/numformat.h"
#include "core/records.h"
#include "planets/currentstar.h"
#include "planets/regionflags.h"
#include "planets/starpass.h"
#include "readout/fillup.h"
#include "readout/readoutstate.h"
#include "stars/starsystem.h"
#include "stars/systemsummary.h"

namespace orrinth {

// How orrinth-gen makes a system again: --seed `seed`, --continue `again`, and
// --name with the star's name unless the name was rolled on the seed's dice.
struct SystemSeed {
    std::uint64_t seed = 0;
    std::uint64_t again = 0;  // the "Continue" that rolled the planets: 0 the first
    bool namerolled = false;

    bool operator==(const SystemSeed&) const = default;
};

// Everything a system is made from. The same request gives the same system,
// byte for byte: orrinth-gen --seed, --continue, --name and the three boxes.
struct GenerationRequest {
    std::uint64_t seed = 0;
    std::uint64_t again = 0;          // later "Continue" presses; 0 the first
    std::optional<std::string> name;  // none: "Engage!" rolls one on the seed's dice
    RegionFlags flags;
    NumFormat fmt;  // the readout's decimal separator
};

// One finished system: its stars, every star's planets and moons, and the
// texts of the system-type and results windows as they were generated.
struct Generation {
    std::optional<SystemSeed> origin;  // none: read from a file that had no seed
    std::string starname;
    RegionFlags flags;
    StarSystem sys;
    SystemSummary summary;                   // the system-type window's boxes
    std::vector<StarPass> passes;            // star k at k - 1; none before "Continue"
    std::array<std::string, 5> planettexts;  // star k's readout at k
    ResultsTexts texts;                      // the results window, before any typing

    bool operator==(const Generation&) const = default;
};

// The working state of the steps, kept between systems of a batch only for the
// storage it holds: nothing of one system reaches the next.
struct GenerationScratch {
    CurrentStar cur;
    PlanetList planetlist;
    ReadoutState readout;
    std::vector<StarPass> spare;
};

// The dice of "Continue" number `again` (from 1): the first splitmix64 output
// from the state seed ^ (again * 0xD1B54A32D192ED03). A later Continue starts
// afresh from them, so its planets never depend on the boxes ticked before.
std::uint64_t againseed(std::uint64_t seed, std::uint64_t again);

// The system of `request`, on Dice::seeded(request.seed).
Generation generate(const GenerationRequest& request);

// The same on `dice`: a test's scripted rolls, or the seed's. A request with
// `again` above 0 replaces them after the stars with those of againseed().
Generation generate(const GenerationRequest& request, Dice& dice);

// The same into `out`, whose texts and lists lend their storage, as does the
// scratch: a batch makes system after system without allocating.
void generate(const GenerationRequest& request, Dice& dice, Generation& out,
              GenerationScratch& scratch);

// The first half, what the system-type window shows: the name and the stars,
// with no planets and no readout yet.
Generation generatestars(const GenerationRequest& request);

}  // namespace orrinth
