// What a kept map file costs a sector at standard density (640 or so hexes)
// whose game master edited it all over: writing it, reading it back, and the
// whole opening, which remakes every hex's system for its summary.
#include <benchmark/benchmark.h>

#include "mapfile/keptmap.h"

namespace orrinth {
namespace {

// Every hex renamed, every third emptied, a note, zone and visit on each.
RegionMap editedsector() {
    RegionMap map = regionmap({MapSize::sector, 42, Density::standard, {}});
    map.names.sector = "The Reach";
    for (char letter = 'A'; letter <= 'P'; ++letter)
        map.names.subsector(letter) = std::string("Subsector ") + letter;
    for (HexSummary& hex : map.hexes) {
        hex.site.name += " Prime";
        HexMarks& marks = editmarks(map, hex.site.hex);
        marks.note = "Pirates hold the outer belt.\nThe port pays in salvage.";
        marks.zone = TravelZone::amber;
        marks.visited = true;
    }
    std::erase_if(map.hexes, [](const HexSummary& h) {
        return (h.site.hex.column + h.site.hex.row) % 3 == 0;
    });
    return map;
}

void BM_KeptMapWrite(benchmark::State& state) {
    const RegionMap map = editedsector();
    for (auto _ : state) benchmark::DoNotOptimize(keptmapbytes(map));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(map.marks.size()));
}
BENCHMARK(BM_KeptMapWrite)->Unit(benchmark::kMillisecond);

void BM_KeptMapRead(benchmark::State& state) {
    const std::string bytes = keptmapbytes(editedsector());
    for (auto _ : state) {
        KeptMapRead read = readkeptmap(bytes);
        if (!read.map) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_KeptMapRead)->Unit(benchmark::kMillisecond);

// Read, then every hex summarised: what opening the file in the window costs.
void BM_KeptMapOpen(benchmark::State& state) {
    const std::string bytes = keptmapbytes(editedsector());
    for (auto _ : state) {
        KeptMapRead read = readkeptmap(bytes);
        if (!read.map) state.SkipWithError(read.error.c_str());
        summarisemap(*read.map);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_KeptMapOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orrinth

BENCHMARK_MAIN();
