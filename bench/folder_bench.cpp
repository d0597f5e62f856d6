// Pictures into a folder (orrinth-gen --format svg --count N --output FOLDER),
// with the folder empty and already holding 20,000 files, against the same
// pictures written to one stream. A picture must cost the same whatever the
// folder holds, and a folder run at most three times the stream.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/formats.h"
#include "cli/gen.h"
#include "flow/systemmaker.h"

namespace {

using namespace orrinth;
namespace fs = std::filesystem;

constexpr std::uint64_t kPictures = 10000;
constexpr std::uint64_t kFirstSeed = 42;

fs::path benchfolder(const std::string& what) {
    const fs::path folder =
        fs::temp_directory_path() / ("orrinth-bench-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Timed by the wall clock: the syncs wait for the disk, not for this thread.
void BM_PicturesIntoFolder(benchmark::State& state) {
    const fs::path folder = benchfolder("folder");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        std::ofstream(folder / ("held-" + std::to_string(i) + ".svg"));
    }
    std::ostringstream out, err;
    for (auto _ : state) {
        const int status = rungen(
            {"--seed", std::to_string(kFirstSeed), "--count", std::to_string(kPictures), "--format",
             "svg", "--jobs", "1", "--output", folder.string(), "--into-existing"},
            out, err);
        if (status != 0) state.SkipWithError(err.str().c_str());
        state.PauseTiming();
        for (std::uint64_t i = 0; i < kPictures; ++i) {
            fs::remove(folder / (std::to_string(kFirstSeed + i) + ".svg"));
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPictures));
    fs::remove_all(folder);
}

// The same pictures, made the same way on one thread, into one file.
void BM_PicturesIntoOneStream(benchmark::State& state) {
    const fs::path folder = benchfolder("stream");
    GenOptions opts;
    opts.format = OutputFormat::svg;
    SystemMaker maker;
    const std::unique_ptr<SystemWriter> writer = formatinfo(OutputFormat::svg).writer(opts);
    std::string svg;
    for (auto _ : state) {
        std::ofstream out(folder / "pictures.svg", std::ios::binary | std::ios::trunc);
        for (std::uint64_t i = 0; i < kPictures; ++i) {
            svg.clear();
            writer->system(maker.make(kFirstSeed + i), i, svg);
            out << svg;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPictures));
    fs::remove_all(folder);
}

BENCHMARK(BM_PicturesIntoFolder)
    ->ArgName("files held")
    ->Arg(0)
    ->Arg(20000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PicturesIntoOneStream)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
