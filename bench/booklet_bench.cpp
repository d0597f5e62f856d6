// What a map's printable booklet costs on one core: a subsector's (seed 177,
// 45 sheets) and a whole sector's (seed 7, standard density, 640 sheets, some
// 2,200 pages). The bytes go nowhere, as they would stream into a file.
#include <benchmark/benchmark.h>

#include "mapfile/booklet.h"

namespace orrinth {
namespace {

void booklet(benchmark::State& state, MapSize size, std::uint64_t seed) {
    std::uint64_t bytes = 0;
    std::size_t sheets = 0;
    for (auto _ : state) {
        RegionMap map = regionmap({size, seed, Density::standard, {}});
        sheets = map.hexes.size();
        const auto count = [&](std::string_view made, auto...) {
            bytes += made.size();
            return true;
        };
        writemap(
            map, [&] { return mapbooklet(map, Paper::a4); }, {count, count}, 1);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sheets));
    state.counters["MB"] =
        static_cast<double>(bytes) / 1e6 / static_cast<double>(state.iterations());
}

void BM_SubsectorBooklet(benchmark::State& state) {
    booklet(state, MapSize::subsector, 177);
}
BENCHMARK(BM_SubsectorBooklet)->Unit(benchmark::kMillisecond);

void BM_SectorBooklet(benchmark::State& state) {
    booklet(state, MapSize::sector, 7);
}
BENCHMARK(BM_SectorBooklet)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace orrinth

BENCHMARK_MAIN();
