/*
 * Makes one system in three steps over the same Generation. rollstars names the system and rolls
 * its stars. rollplanets rolls every star's planets. writereadout turns the finished records into
 * texts without drawing dice. The generate overloads differ only in where the dice and storage
 * come from, and generatestars stops after the first step.
 */
#include "flow/generation.h"

#include "naming/starname.h"
#include "planets/perstarloop.h"
#include "readout/planettext.h"
#include "readout/stardetails.h"
#include "stars/stellartype.h"

namespace orrinth {

namespace {

void cleartexts(ResultsTexts& texts) {
    texts.label1.clear();
    texts.systemdetails.clear();
    for (std::string& label : texts.labels) label.clear();
    for (std::string& box : texts.boxes) box.clear();
}

// What opening the system-type window makes: the name and the stars.
void rollstars(const GenerationRequest& request, Dice& dice, Generation& out) {
    // namerolled is set when no name was given, so running the same seed again rolls the same
    // name.
    out.origin = SystemSeed{request.seed, request.again, !request.name};
    out.flags = request.flags;
    if (request.name) {
        out.starname = *request.name;
    } else {
        makestarname(dice, out.starname);
    }
    out.sys = StarSystem{};
    stellartype(dice, out.sys);
    out.summary = systemsummary(out.starname, out.sys);
    out.sys.systemtype = out.summary.systype;
}

// What "Continue" makes: every star's planets and moons.
void rollplanets(const GenerationRequest& request, Dice& dice, Generation& out,
                 GenerationScratch& scratch) {
    // With again at 0 the planets go on from the dice the stars left; above 0 they depend only on
    // seed and again.
    if (request.again > 0) dice = Dice::seeded(againseed(request.seed, request.again));
    scratch.cur = CurrentStar{};
    planetloop(dice, out.sys, scratch.cur, out.flags, scratch.planetlist, out.passes,
               scratch.spare);
}

// The texts, from the finished records: no dice are drawn from here on.
void writereadout(const GenerationRequest& request, Generation& out, GenerationScratch& scratch) {
    describestars(out.sys, request.fmt);
    ReadoutState& state = scratch.readout;
    state.starname = out.starname;
    state.planettext.clear();
    state.atmosline = " ";
    state.matmosline = " ";
    buildreadouts(out.sys, out.passes, state, out.planettexts, request.fmt);
    // `out` may be reused across a batch. Clearing keeps each string's capacity but drops the
    // previous system's text before fillup writes.
    cleartexts(out.texts);
    fillup(out.starname, out.planettexts, out.sys, out.texts);
}

}  // namespace

std::uint64_t againseed(std::uint64_t seed, std::uint64_t again) {
    // For again 1 the state is seed XOR the constant itself; larger values multiply first,
    // wrapping modulo 2^64.
    std::uint64_t state = seed ^ (again * 0xD1B54A32D192ED03ULL);
    return splitmix64(state);
}

void generate(const GenerationRequest& request, Dice& dice, Generation& out,
              GenerationScratch& scratch) {
    rollstars(request, dice, out);
    rollplanets(request, dice, out, scratch);
    writereadout(request, out, scratch);
}

Generation generate(const GenerationRequest& request, Dice& dice) {
    Generation out;
    GenerationScratch scratch;
    generate(request, dice, out, scratch);
    return out;
}

Generation generate(const GenerationRequest& request) {
    Dice dice = Dice::seeded(request.seed);
    return generate(request, dice);
}

// The Generation is fresh, so passes, planettexts and texts stay empty.
Generation generatestars(const GenerationRequest& request) {
    Dice dice = Dice::seeded(request.seed);
    Generation out;
    rollstars(request, dice, out);
    return out;
}

}  // namespace orrinth
