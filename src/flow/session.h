#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/dice.h"
#include "core/numformat.h"
#include "core/records.h"
#include "naming/starname.h"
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
};

// All the state of one program run (GUI) or one generated system (CLI), passed
// explicitly to every step.
struct Session {
    explicit Session(Dice d, NumFormat f = {}) : dice(std::move(d)), fmt(std::move(f)) {}

    Dice dice;
    NumFormat fmt;
    StarSystem sys;
    CurrentStar cur;
    RegionFlags flags;
    PlanetList planetlist;
    ReadoutState readout;
    SystemSummary summary;             // the system-type window's texts
    std::vector<StarPass> passes;      // star k at k - 1, after generateplanets
    std::vector<StarPass> idlepasses;  // storage only, for a system with more stars
    std::optional<SystemSeed> origin;  // none: rolled on dice without a seed
};

// Called after each star's planets and readout are done (k = 1..numstars). The
// star's slots are in `planetlist`; its pass takes them once the observer returns.
using StarObserver = std::function<void(int k, const Session&)>;

// "Engage!": a new random name into readout.starname.
const std::string& engage(Session& s, const NameProgress& progress = {});

// "Accept Name": the edit box's text, whatever it holds, becomes the star's name.
void acceptname(Session& s, std::string text);

// Opening the system-type window: reset the readout state, roll the stars and
// describe them into `summary`. Also sets sys.oortcloud and sys.systemtype.
const SystemSummary& newgeneration(Session& s);

// "Accept Name" for a system that can be made again: from here the session rolls
// on Dice::seeded(seed), as orrinth-gen --seed does.
void seedgeneration(Session& s, std::uint64_t seed, bool namerolled = false);

// The dice of Continue number `again` (from 1): the first splitmix64 output
// from the state seed ^ (again * 0xD1B54A32D192ED03).
std::uint64_t againseed(std::uint64_t seed, std::uint64_t again);

// "Continue" number `again` (0 the first). The first rolls on where the stars
// left the dice; a later one starts afresh from againseed() and the state that
// newgeneration leaves, so its planets never depend on the boxes ticked at an
// earlier Continue. Without a seed it simply rolls on.
void continuegeneration(Session& s, std::uint64_t again, const StarObserver& observer = {});

// "Continue": the planets and readout of every star of the current system,
// each star's result kept in `passes` (reusing the storage of the passes it
// held). Afterwards `planetlist` is working storage only: read the passes.
void generateplanets(Session& s, const StarObserver& observer = {});

// "Cancel" in the system-type window.
void cancelgeneration(Session& s);

// The results window's texts for the current state.
ResultsTexts resultstexts(const Session& s);

}  // namespace orrinth
