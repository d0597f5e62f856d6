// A replacement leaves the target as it was until it is done; where the
// temporary has a name, any signal that ends the program removes it.
#include "files/replacement.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "filestestutil.h"

namespace orrinth {
namespace {

using Replacements = TempFolder;

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Replacements, AnInterruptedNamedTemporaryIsRemoved) {
    const fs::path file = dir_ / "out.txt";
    writefile(file, "old content");
    LeftoverSweep sweep;
    WriteFailure failure;
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        SCOPED_TRACE(strsignal(sig));
        const auto interrupted = [&] {
            const rlimit nocore{0, 0};
            ::setrlimit(RLIMIT_CORE, &nocore);
            std::signal(sig, SIG_DFL);  // a runner started in the background may ignore it
            const auto replacement =
                beginreplacement(resolvetarget(file.string()), sweep, failure, TempFile::named);
            replacement->write("partial");
            if (entries(dir_).size() == 2) std::raise(sig);  // the temporary is there
        };
        EXPECT_EXIT(interrupted(), ::testing::KilledBySignal(sig), "");
        EXPECT_EQ(entries(dir_), std::vector<std::string>{"out.txt"});
        EXPECT_EQ(readall(file), "old content");
    }
    auto replacement =
        beginreplacement(resolvetarget(file.string()), sweep, failure, TempFile::named);
    ASSERT_NE(replacement, nullptr);
    replacement->write("new content");
    EXPECT_TRUE(replacement->finish(failure)) << reasonof(failure);
    replacement.reset();
    EXPECT_EQ(readall(file), "new content");
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"out.txt"});
}

}  // namespace
}  // namespace orrinth
