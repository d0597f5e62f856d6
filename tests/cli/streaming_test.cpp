// The generator streams: its peak memory does not grow with --count, on one
// thread or several, nor with the name beyond what a few systems need.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/namelimit.h"

namespace {

// Peak resident memory of one run of orrinth-gen, in kilobytes.
long peakkilobytes(std::vector<std::string> args) {
    args.insert(args.begin(), ORRINTH_GEN);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(ORRINTH_GEN, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

TEST(Streaming, PeakMemoryStaysFlatAndSmall) {
#if ORRINTH_SANITIZED
    GTEST_SKIP() << "sanitizers change memory use";
#endif
    struct Case {
        const char* format;
        const char* jobs;
        const char* few;
        const char* many;
    };
    // format, --jobs, a run long enough for the storage lent from system to
    // system to reach the largest bodies it meets, and one ten times as long
    const Case cases[] = {
        {"json", "1", "2000", "20000"},
        {"text", "2", "5000", "50000"},
    };
    const auto dir =
        std::filesystem::temp_directory_path() / ("orrinth-stream-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string output = (dir / "out").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " --jobs " + c.jobs);
        const auto peak = [&](const char* count) {
            return peakkilobytes({"--seed", "5", "--count", count, "--format", c.format, "--jobs",
                                  c.jobs, "--output", output});
        };
        const long few = peak(c.few);
        const long many = peak(c.many);
        ASSERT_GT(few, 0);
        ASSERT_GT(many, 0);
        // Each worker keeps the storage of the largest bodies it has met, so a long
        // run creeps up by a few MB at most; a queue or a buffer that grew with
        // the count would add tens of MB here.
        EXPECT_LT(many, 32 * 1024) << "kB";
        EXPECT_LT(many, few + 6 * 1024)
            << "memory grows with the count: " << few << " kB vs " << many;
    }
    std::filesystem::remove_all(dir);
}

// A run that a maker hands over holds fewer systems when they are large: the longest
// name is written into every readout line that names a body, and 32 such systems
// per run, a few runs per maker, once came to hundreds of MB.
TEST(Streaming, ALongNameIsNotMultipliedByTheRun) {
#if ORRINTH_SANITIZED
    GTEST_SKIP() << "sanitizers change memory use";
#endif
    std::string name;
    for (std::size_t i = 0; i < orrinth::kMaxNameChars; ++i) name += "\xF0\x9F\x8C\x9F";  // U+1F31F
    const auto dir =
        std::filesystem::temp_directory_path() / ("orrinth-longname-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const long peak = peakkilobytes({"--seed", "1", "--count", "64", "--format", "json", "--jobs",
                                     "2", "--name", name, "--output", (dir / "out").string()});
    std::filesystem::remove_all(dir);
    ASSERT_GT(peak, 0);
    EXPECT_LT(peak, 48 * 1024) << "kB";
}

}  // namespace
