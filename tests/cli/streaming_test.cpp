// The generator streams: its peak memory does not grow with --count.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Peak resident memory of one run of orrinth-gen, in kilobytes.
long peakkilobytes(const std::string& count, const std::string& output) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(ORRINTH_GEN, ORRINTH_GEN, "--seed", "5", "--count", count.c_str(), "--format", "json",
              "--output", output.c_str(), static_cast<char*>(nullptr));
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
    const auto dir =
        std::filesystem::temp_directory_path() / ("orrinth-stream-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const long few = peakkilobytes("20", (dir / "few.jsonl").string());
    const long many = peakkilobytes("2000", (dir / "many.jsonl").string());
    std::filesystem::remove_all(dir);
    ASSERT_GT(few, 0);
    ASSERT_GT(many, 0);
    EXPECT_LT(many, 20 * 1024) << "kB";
    EXPECT_LT(many, few + 2048) << "memory grows with the count: " << few << " kB vs " << many;
}

}  // namespace
