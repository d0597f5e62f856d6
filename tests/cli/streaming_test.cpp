// The generator streams: its peak memory does not grow with --count, on one
// thread or several.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
    // format, --jobs, a short run (past the first hand-overs of 32 systems), a long run
    const Case cases[] = {
        {"json", "1", "200", "2000"},
        {"text", "2", "500", "20000"},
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
        EXPECT_LT(many, 20 * 1024) << "kB";
        EXPECT_LT(many, few + 2048) << "memory grows with the count: " << few << " kB vs " << many;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
