// What a region map costs: a whole sector at standard density (640 or so
// systems) in each format, one job and two, the picture alone from the hexes'
// summaries, and the formula that picks, seeds and names the hexes.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>

#include "cli/gen.h"
#include "diagram/svgwriter.h"
#include "flow/systemmaker.h"
#include "region/mapscene.h"

namespace orrinth {
namespace {

constexpr std::uint64_t kMapSeed = 42;

// Bytes that go nowhere, as fast as a stream can take them.
class Discard : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Items are the sector's occupied hexes, so rates read as systems per second.
void BM_Sector(benchmark::State& state, const char* format) {
    const std::string jobs = std::to_string(state.range(0));
    const std::int64_t hexes = static_cast<std::int64_t>(
        occupiedhexes(kMapSeed, MapSize::sector, Density::standard).size());
    Discard discard;
    std::ostream out(&discard);
    std::ostringstream err;
    for (auto _ : state) {
        const int status = rungen({"--map", "sector", "--seed", std::to_string(kMapSeed),
                                   "--format", format, "--jobs", jobs},
                                  out, err);
        if (status != 0) state.SkipWithError("orrinth-gen failed");
    }
    state.SetItemsProcessed(state.iterations() * hexes);
}

void BM_SectorPictureAlone(benchmark::State& state) {
    SystemMaker maker;
    RegionMap map;
    map.request = {MapSize::sector, kMapSeed, Density::standard, {}};
    for (const HexSite& site : occupiedhexes(kMapSeed, MapSize::sector, Density::standard)) {
        const Generation& g = maker.make(site.seed, site.name);
        map.hexes.push_back(summarisehex(site, g.sys, g.passes));
    }
    for (auto _ : state) {
        const std::string svg = writesvg(mapscene(map));
        benchmark::DoNotOptimize(svg.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(map.hexes.size()));
}

void BM_SectorHexesAlone(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<HexSite> sites =
            occupiedhexes(kMapSeed, MapSize::sector, Density::standard);
        benchmark::DoNotOptimize(sites.data());
    }
}

BENCHMARK_CAPTURE(BM_Sector, text, "text")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sector, json, "json")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sector, svg, "svg")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectorPictureAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectorHexesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orrinth

BENCHMARK_MAIN();
