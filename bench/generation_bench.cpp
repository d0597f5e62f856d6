// Cost of one system: generation alone, with its text readout, with JSON; and the
// floor the readout is measured against: the same dice draws and reseeds alone plus
// writing the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli/generatesystem.h"
#include "flow/session.h"
#include "planets/perstarloop.h"

namespace {

using namespace orrinth;

constexpr std::uint64_t kSeeds = 4096;  // the systems every benchmark cycles through

struct Work {
    std::uint64_t draws = 0;
    std::uint64_t reseeds = 0;
    std::uint64_t bytes = 0;
};

Session start(std::uint64_t seed) {
    Session s(Dice::seeded(seed));
    engage(s);
    newgeneration(s);
    return s;
}

// What the readout run of each seed costs in draws, reseeds and bytes written.
const std::vector<Work>& workperseed() {
    static const std::vector<Work> work = [] {
        std::vector<Work> out;
        for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
            Session s(Dice::seeded(seed));
            engage(s);
            newgeneration(s);
            generateplanets(s);
            const std::string text = combinedtext(resultstexts(s));
            out.push_back({s.dice.draws(), s.dice.reseeds(), text.size()});
        }
        return out;
    }();
    return work;
}

void counters(benchmark::State& state) {
    double draws = 0, bytes = 0;
    for (const Work& w : workperseed()) {
        draws += static_cast<double>(w.draws);
        bytes += static_cast<double>(w.bytes);
    }
    state.counters["rolls/system"] = draws / kSeeds;
    state.counters["bytes/system"] = bytes / kSeeds;
    state.SetItemsProcessed(state.iterations());
}

void BM_Generation(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Session s = start(seed++ % kSeeds);
        planetloop(s.dice, s.sys, s.cur, s.flags, s.planetlist, {});
        benchmark::DoNotOptimize(s.planetlist.data());
    }
    counters(state);
}

void BM_GenerationAndReadout(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Session s = start(seed++ % kSeeds);
        generateplanets(s);
        std::string text = combinedtext(resultstexts(s));
        benchmark::DoNotOptimize(text.data());
    }
    counters(state);
}

void BM_GenerationReadoutAndJson(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        SystemRequest request;
        request.seed = seed++ % kSeeds;
        request.withjson = true;
        GeneratedSystem out = generatesystem(request);
        benchmark::DoNotOptimize(out.json.data());
    }
    counters(state);
}

void BM_Floor(benchmark::State& state) {
    const std::vector<Work>& work = workperseed();
    std::uint64_t seed = 0;
    std::string sink;
    for (auto _ : state) {
        const Work& w = work[seed % kSeeds];
        Dice dice = Dice::seeded(seed++);
        int sum = 0;
        for (std::uint64_t r = 0; r < w.reseeds; ++r) dice.reseed();
        for (std::uint64_t d = 0; d < w.draws; ++d) sum += dice.d(6);
        sink.assign(w.bytes, static_cast<char>('a' + sum % 26));
        benchmark::DoNotOptimize(sink.data());
    }
    counters(state);
}

BENCHMARK(BM_Generation);
BENCHMARK(BM_GenerationAndReadout);
BENCHMARK(BM_GenerationReadoutAndJson);
BENCHMARK(BM_Floor);

}  // namespace

BENCHMARK_MAIN();
