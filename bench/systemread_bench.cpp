// The saved-system reader on growing pathological files: each shape must cost
// time in proportion to its size (the complexity fit should say O(N)), and a
// real saved system for scale. Then a tester's files, each of which once cost
// seconds before the window appeared or the file was refused: a box of many
// megabytes on one line or in millions of short lines, a million empty slots
// in one star, a system followed by a gigabyte.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

// A saved system of four stars with `text` in its first box.
std::string withbox(const std::string& text) {
    const Generation g = generate({48, 0, "Teegarden", {}, {}});
    ResultsTexts texts = g.texts;
    texts.boxes[0] = text;
    return savedsystemfile(g, texts);
}

// 5 to 60 MB on one line of a box: 3 to 39 s before the window appeared.
void BM_BoxOnOneLine(benchmark::State& state) {
    read(state, withbox(std::string(static_cast<std::size_t>(state.range(0)) << 20, 'x')));
}

// 52 MB of 6.5 million short lines in a box: 70 s and 1.1 GB.
void BM_BoxOfShortLines(benchmark::State& state) {
    std::string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) text += "line\r\n";
    read(state, withbox(text));
}

// 980,000 empty slots in one star (3 MB): 1.94 s and 142 MB to refuse.
void BM_EmptySlots(benchmark::State& state) {
    std::string text = R"({"format":1,"starname":"x","stars":[{"numorbits":1,"slots":[)";
    for (std::int64_t i = 0; i < state.range(0); ++i) text += i > 0 ? ",{}" : "{}";
    read(state, text + "]}]}");
}

// A system followed by a gigabyte (zeros that take no disk): the file is read
// no further than its first line.
void BM_SystemThenAGigabyte(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("orrinth-bench-" + std::to_string(::getpid()) + ".jsonl");
    std::ofstream(file, std::ios::binary) << withbox("notes\r\n");
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    for (auto _ : state) {
        const SystemRead result = readsystemfile(file);
        benchmark::DoNotOptimize(result);
    }
    std::filesystem::remove(file);
}

// 16k to 1M items: the callback parser took 58 s for 400k empty objects.
BENCHMARK(BM_EmptyObjects)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_EmptyLists)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_NestedObjects)->RangeMultiplier(4)->Range(1 << 11, 1 << 17)->Complexity();
BENCHMARK(BM_ManyKeys)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();
BENCHMARK(BM_SavedSystem);
BENCHMARK(BM_BoxOnOneLine)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxOfShortLines)->Arg(6'500'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptySlots)->Arg(980'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SystemThenAGigabyte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
