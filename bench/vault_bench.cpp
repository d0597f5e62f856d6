// A sector's vault re-run (orrinth-gen --map sector --format markdown
// --into-existing) after the game master wrote in every note: words under each
// note, which the re-run keeps around the generated part; or an edit inside
// each generated part, which keeps and lists every note. Either way each note
// is read and merged, and nothing needs writing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/gen.h"

namespace {

using namespace orrinth;
namespace fs = std::filesystem;

int gen(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    return rungen(args, out, err, {});
}

std::vector<std::string> sector(const fs::path& folder) {
    return {"--map",    "sector",        "--seed",          "7",      "--format", "markdown",
            "--output", folder.string(), "--into-existing", "--jobs", "1"};
}

// The sector's vault, every note's text after its end marker or at its
// generated part's start holding the game master's line.
fs::path editedvault(bool inside) {
    const fs::path folder =
        fs::temp_directory_path() / ("orrinth-bench-vault-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    gen(sector(folder));
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".md") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        std::string note = s.str();
        if (inside) {
            note.insert(note.find("-->\n") + 4, "The GM's line.\n");
        } else {
            note += "\n## GM notes\n\nThe pirates' base.\n";
        }
        std::ofstream(entry.path(), std::ios::binary) << note;
    }
    return folder;
}

// Timed by the wall clock: the notes are read from the disk.
void BM_SectorVaultReRun(benchmark::State& state) {
    const fs::path folder = editedvault(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(gen(sector(folder)));
    fs::remove_all(folder);
}
BENCHMARK(BM_SectorVaultReRun)
    ->ArgName("inside")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
