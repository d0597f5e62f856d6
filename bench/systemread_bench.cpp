// The saved-system reader on growing pathological files: each shape must cost
// time in proportion to its size (the complexity fit should say O(N)), and a
// real saved system for scale.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "flow/generation.h"
#include "systemfile/systemread.h"
#include "systemfile/systemsave.h"

namespace {

using namespace orrinth;

// A system's opening fields, then `count` copies of `item` in its list of stars:
// the whole text is parsed before the reader finds the name missing.
std::string flatsystem(std::int64_t count, const std::string& item) {
    std::string text = R"({"format":1,"stars":[)";
    for (std::int64_t i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += item;
    }
    return text + "]}";
}

// One object of `count` keys.
std::string manykeys(std::int64_t count) {
    std::string text = R"({"format":1)";
    for (std::int64_t i = 0; i < count; ++i) text += ",\"k" + std::to_string(i) + "\":0";
    return text + "}";
}

void read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const SystemRead result = parsesystem(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_EmptyObjects(benchmark::State& state) {
    read(state, flatsystem(state.range(0), "{}"));
}
void BM_EmptyLists(benchmark::State& state) {
    read(state, flatsystem(state.range(0), "[]"));
}
void BM_NestedObjects(benchmark::State& state) {
    read(state, flatsystem(state.range(0), R"({"a":[{"b":{}}]})"));
}
void BM_ManyKeys(benchmark::State& state) {
    read(state, manykeys(state.range(0)));
}

// A whole saved system of four stars with moons and gases.
void BM_SavedSystem(benchmark::State& state) {
    const Generation g = generate({48, 0, "Teegarden", {}, {}});
    const std::string file = savedsystemfile(g, g.texts);
    for (auto _ : state) {
        const SystemRead result = parsesystem(file);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}

// 16k to 1M items: the callback parser took 58 s for 400k empty objects.
BENCHMARK(BM_EmptyObjects)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_EmptyLists)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_NestedObjects)->RangeMultiplier(4)->Range(1 << 11, 1 << 17)->Complexity();
BENCHMARK(BM_ManyKeys)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();
BENCHMARK(BM_SavedSystem);

}  // namespace

BENCHMARK_MAIN();
