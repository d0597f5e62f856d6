// Cost of one system: generation alone, with its text readout, with JSON; the JSON
// writers alone; whole orrinth-gen runs per format; and the floor the readout is
// measured against: the same dice draws and reseeds alone plus writing the same
// number of bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/formats.h"
#include "cli/gen.h"
#include "flow/generation.h"
#include "flow/systemmaker.h"
#include "naming/starname.h"
#include "planets/perstarloop.h"
#include "stars/stellartype.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemjson.h"

namespace {

using namespace orrinth;

constexpr std::uint64_t kSeeds = 4096;  // the systems every benchmark cycles through

struct Work {
    std::uint64_t draws = 0;
    std::uint64_t reseeds = 0;
    std::uint64_t bytes = 0;
};

GenerationRequest rolledname(std::uint64_t seed) {
    GenerationRequest request;
    request.seed = seed;
    return request;
}

// What the readout run of each seed costs in draws, reseeds and bytes written.
const std::vector<Work>& workperseed() {
    static const std::vector<Work> work = [] {
        std::vector<Work> out;
        for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
            Dice dice = Dice::seeded(seed);
            const Generation g = generate(rolledname(seed), dice);
            out.push_back({dice.draws(), dice.reseeds(), combinedtext(g.texts).size()});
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

// Everything generate() does but the readout: the name, the stars and their
// summary, every star's planets, in storage kept from one system to the next.
void BM_Generation(benchmark::State& state) {
    std::uint64_t seed = 0;
    Generation g;
    GenerationScratch scratch;
    for (auto _ : state) {
        Dice dice = Dice::seeded(seed++ % kSeeds);
        makestarname(dice, g.starname);
        g.sys = StarSystem{};
        stellartype(dice, g.sys);
        g.summary = systemsummary(g.starname, g.sys);
        scratch.cur = CurrentStar{};
        planetloop(dice, g.sys, scratch.cur, g.flags, scratch.planetlist, g.passes, scratch.spare);
        benchmark::DoNotOptimize(g.passes.data());
    }
    counters(state);
}

// As orrinth-gen makes and writes each system in one format: one maker, its
// storage and its writer's caches kept from one system to the next.
void makeandwrite(benchmark::State& state, OutputFormat format) {
    GenOptions opts;
    opts.format = format;
    SystemMaker maker;
    const std::unique_ptr<SystemWriter> writer = formatinfo(format).writer(opts);
    std::uint64_t seed = 0;
    std::string out;
    for (auto _ : state) {
        out.clear();
        writer->system(maker.make(seed++ % kSeeds), 0, out);
        benchmark::DoNotOptimize(out.data());
    }
    counters(state);
}

void BM_GenerationAndReadout(benchmark::State& state) {
    makeandwrite(state, OutputFormat::text);
}

void BM_GenerationReadoutAndJson(benchmark::State& state) {
    makeandwrite(state, OutputFormat::json);
}

// The writers alone, over a few finished systems.
const std::vector<Generation>& finished() {
    static const std::vector<Generation> systems = [] {
        std::vector<Generation> out;
        for (std::uint64_t seed = 0; seed < 64; ++seed) out.push_back(generate(rolledname(seed)));
        return out;
    }();
    return systems;
}

void BM_JsonStreamingWriter(benchmark::State& state) {
    std::size_t n = 0;
    std::string line;
    JsonNumberCache numbers;
    for (auto _ : state) {
        const Generation& g = finished()[n++ % finished().size()];
        line.clear();
        appendsystemjson(line, g, &numbers);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_JsonDocumentWriter(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) {
        const Generation& g = finished()[n++ % finished().size()];
        std::string line = jsonline(systemjson(g, g.texts));
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// Bytes that go nowhere, as fast as a stream can take them.
class Discard : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

constexpr std::uint64_t kRunSystems = 5000;

// A whole orrinth-gen run: option parsing, generation, the writer and the sink,
// with --jobs from the argument. Timed by the wall clock, as workers' CPU time
// is not the benchmark thread's.
void BM_WholeRun(benchmark::State& state, const char* format) {
    const std::string jobs = std::to_string(state.range(0));
    Discard discard;
    std::ostream out(&discard);
    std::ostringstream err;
    for (auto _ : state) {
        const int status = rungen({"--seed", "42", "--count", std::to_string(kRunSystems),
                                   "--format", format, "--jobs", jobs},
                                  out, err);
        if (status != 0) state.SkipWithError("orrinth-gen failed");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRunSystems));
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
BENCHMARK(BM_JsonStreamingWriter);
BENCHMARK(BM_JsonDocumentWriter);
BENCHMARK_CAPTURE(BM_WholeRun, text, "text")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRun, rtf, "rtf")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRun, json, "json")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor);

}  // namespace

BENCHMARK_MAIN();
