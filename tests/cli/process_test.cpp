// orrinth-gen as a process: what a killed run leaves, and the longest name the
// operating system passes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/namelimit.h"

namespace {

namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    int out = -1;  // its stdout
    int err = -1;  // its stderr
};

// `aslimit`: the child's address space in kB (ulimit -v), 0 for none.
Child start(std::vector<std::string> args, rlim_t aslimit = 0) {
    args.insert(args.begin(), ORRINTH_GEN);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    Child child;
    child.pid = fork();
    if (child.pid == 0) {
        const rlimit nocore{0, 0};
        setrlimit(RLIMIT_CORE, &nocore);
        if (aslimit != 0) {
            const rlimit space{aslimit * 1024, aslimit * 1024};
            setrlimit(RLIMIT_AS, &space);
        }
        // A runner started in the background may pass these on ignored.
        for (const int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]), close(out[1]), close(err[0]), close(err[1]);
        execv(ORRINTH_GEN, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    child.out = out[0];
    child.err = err[0];
    return child;
}

// Reads up to and including the first line end, or to the end.
std::string readline(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1) {
        line += c;
        if (c == '\n') break;
    }
    return line;
}

std::string readall(int fd) {
    std::string all;
    char buffer[65536];
    for (ssize_t n = 0; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        all.append(buffer, static_cast<std::size_t>(n));
    }
    return all;
}

int wait(const Child& child) {
    close(child.out);
    close(child.err);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return status;
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    return names;
}

TEST(Process, AKilledRunLeavesTheOldFileAndNothingElse) {
    const fs::path dir = fs::temp_directory_path() / ("orrinth-killed-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "out.txt";
    for (const int sig : {SIGKILL, SIGQUIT, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        std::ofstream(file) << "old content";
        // Without --seed the seed line comes once the output file is open.
        const Child child =
            start({"--count", "100000000", "--jobs", "2", "--output", file.string()});
        ASSERT_GT(child.pid, 0);
        EXPECT_EQ(readline(child.err).rfind("seed: ", 0), 0U);
        kill(child.pid, sig);
        const int status = wait(child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_EQ(entries(dir), std::vector<std::string>{"out.txt"});
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old content");
    }
    fs::remove_all(dir);
}

// Wherever memory runs out (starting the threads, making a system, writing
// its JSON), the run ends with one line and status 1, and the old file stays.
TEST(Process, OutOfMemoryIsOneLineAndStatusOne) {
#if ORRINTH_SANITIZED
    GTEST_SKIP() << "sanitizers reserve more address space than these limits";
#endif
    const fs::path dir = fs::temp_directory_path() / ("orrinth-oom-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "out.jsonl";
    // The libraries the program links (the PDF's among them) take address space
    // before main(): the limits start where the program itself can start.
    rlim_t base = 8000;
    for (; base < 1000000; base += 2000) {
        const Child probe = start({"--seed", "1", "--output", (dir / "probe.txt").string()}, base);
        ASSERT_GT(probe.pid, 0);
        const int status = wait(probe);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
    }
    fs::remove(dir / "probe.txt");
    int failed = 0;
    for (const rlim_t above : {2000, 6000, 10000, 14000, 18000, 28000}) {
        const rlim_t limit = base + above;
        SCOPED_TRACE(std::to_string(limit) + " kB");
        std::ofstream(file) << "old content";
        const Child child = start({"--seed", "1", "--count", "3000", "--jobs", "2", "--format",
                                   "json", "--output", file.string()},
                                  limit);
        ASSERT_GT(child.pid, 0);
        const std::string err = readall(child.err);
        const int status = wait(child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << err;
        std::ifstream in(file);
        const std::string content(std::istreambuf_iterator<char>(in), {});
        if (WEXITSTATUS(status) == 0) {
            EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 3000);
        } else {
            ++failed;
            EXPECT_EQ(WEXITSTATUS(status), 1);
            EXPECT_EQ(err.rfind("orrinth-gen: ", 0), 0U) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_EQ(content, "old content");
        }
        EXPECT_EQ(entries(dir), std::vector<std::string>{"out.jsonl"});
    }
    EXPECT_GE(failed, 2) << "the limits no longer reach the run's needs";
    fs::remove_all(dir);
}

// The name limit counts characters, not bytes: the longest name of four-byte
// characters passes whole, one character more is refused before anything is written.
TEST(Process, TheLongestNameIsTakenAndOneMoreRefused) {
    std::string name;
    for (std::size_t i = 0; i < orrinth::kMaxNameChars; ++i) name += "\xF0\x9F\x8C\x9F";  // U+1F31F
    {
        const Child child = start({"--seed", "1", "--name", name});
        ASSERT_GT(child.pid, 0);
        const std::string out = readall(child.out);
        const int status = wait(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(out.rfind(name + " is a ", 0), 0U);
    }
    const Child child = start({"--seed", "1", "--name", name + "x"});
    ASSERT_GT(child.pid, 0);
    EXPECT_EQ(readall(child.out), "");
    const int status = wait(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
}

}  // namespace
