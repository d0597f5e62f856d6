// Every output that is a folder (pictures of --count, one system's notes, a
// map's notes) as safe as a file: the folder's own link is followed only as
// the kernel would, nothing inside it is written through a link or opened if
// not a regular file, a user's file is replaced only when asked, one run at a
// time, and a file whose bytes would not change keeps its times.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "clitestutil.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr unsigned kChildSeconds = 300;  // a hung run ends the test instead of stalling it

std::string readall(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, std::string> folderfiles(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        out[entry.path().filename().string()] = readall(entry.path());
    return out;
}

mode_t kindof(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Runs `work` in a child process as nobody; whether it succeeded.
bool asnobody(const std::function<bool()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool done = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 &&
                          ::setuid(kNobody) == 0 && work();
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// orrinth-gen in a child process of its own, as a second program would run.
struct Started {
    pid_t pid = -1;
    int err = -1;  // the read end of its error output
};

Started start(const std::vector<std::string>& args) {
    int pipefd[2];
    if (::pipe(pipefd) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipefd[0]);
        ::alarm(kChildSeconds);
        const GenRun run = gen(args);
        [[maybe_unused]] const ssize_t n = ::write(pipefd[1], run.err.data(), run.err.size());
        ::_exit(run.status);
    }
    ::close(pipefd[1]);
    return {pid, pipefd[0]};
}

GenRun finish(const Started& started) {
    GenRun run;
    char buffer[512];
    for (ssize_t n = 0; (n = ::read(started.err, buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<std::size_t>(n));
    ::close(started.err);
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// One kind of folder output, and two names it writes.
struct Surface {
    const char* what;
    std::vector<std::string> args;  // without --output
    const char* files;              // the words of the "not empty" message
    std::string first, second;
    bool slash = false;  // the folder given with a slash at its end
};

class FolderOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        // Short: a message quotes 40 characters of a path.
        dir_ = fs::temp_directory_path() / ("orrinth-folders-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path made = dir_ / "made";
        fs::create_directory(made);
        const GenRun map = gen(with(kMap.args, {"--output", made.string()}));
        ASSERT_EQ(map.status, 0) << map.err;
        // A hex's note, whatever the map's first star is called.
        for (const auto& [name, bytes] : folderfiles(made)) {
            if (name.ends_with(".md") && name != "index.md") kMap.second = name;
        }
        fs::remove_all(made);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // What a run of the surface writes into an empty folder.
    std::map<std::string, std::string> written(const Surface& s) const {
        const fs::path folder = dir_ / "reference";
        fs::remove_all(folder);
        fs::create_directory(folder);
        const GenRun run = gen(with(s.args, {"--output", folder.string()}));
        EXPECT_EQ(run.status, 0) << run.err;
        auto files = folderfiles(folder);
        fs::remove_all(folder);
        return files;
    }

    std::vector<Surface> surfaces() const {
        return {{"pictures",
                 {"--seed", "1", "--count", "3", "--format", "svg"},
                 "the pictures",
                 "2.svg",
                 "3.svg"},
                {"one note",
                 {"--seed", "1", "--format", "markdown"},
                 "the notes",
                 "1.md",
                 "1.svg",
                 true},
                kMap};
    }

    fs::path dir_;
    Surface kMap{"map notes",
                 {"--map", "subsector", "--seed", "42", "--format", "markdown"},
                 "the notes",
                 "index.md",
                 ""};
};

TEST_F(FolderOutputs, WhatIsInOrAtTheFolderDecidesWhatIsWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need root";
    struct Case {
        const char* what;
        // Makes what the case needs around `folder`; the --output to give.
        std::function<fs::path(const fs::path& folder, const Surface& s)> make;
        bool intoexisting;
        int status;
        // The line on failure, from the --output given and the surface.
        std::function<std::string(const fs::path& output, const Surface& s)> line;
        // Checks after the run; `files`: what the surface writes.
        std::function<void(const fs::path& folder, const Surface& s,
                           const std::map<std::string, std::string>& files)>
            after;
    };
    const std::string mine = "the user's own";
    int fifo = -1;  // both ends held by the test: a run that opened it would not block
    int held = -1;  // the folder, locked by the test as another run would
    const auto cannotwrite = [](const std::string& path, const std::string& reason) {
        return "orrinth-gen: cannot write '" + path + "': " + reason + "\n";
    };
    const auto empty = [](const fs::path& folder, const Surface&, const auto&) {
        EXPECT_TRUE(fs::is_empty(folder));
    };
    const auto whole = [](const fs::path& folder, const Surface&, const auto& files) {
        EXPECT_EQ(folderfiles(folder), files);
    };
    const auto isnote = [](const std::string& name) { return name.ends_with(".md"); };
    const auto sticky = [&](const fs::path& folder, uid_t linkowner) {
        const fs::path shared = dir_ / "shared";
        fs::create_directory(shared);
        ::chmod(shared.c_str(), 01777);
        fs::create_directory(folder);
        const fs::path link = shared / "vault";
        const auto made = [&] { return ::symlink(folder.c_str(), link.c_str()) == 0; };
        EXPECT_TRUE(linkowner == 0 ? made() : asnobody(made));
        return link;
    };
    const Case cases[] = {
        {"another user's link as the folder, in a sticky folder",
         [&](const fs::path& folder, const Surface&) { return sticky(folder, kNobody); }, false, 1,
         [&](const fs::path& output, const Surface&) {
             return cannotwrite(output.string(),
                                "Permission denied (another user's link in a sticky folder)");
         },
         empty},
        {"own link as the folder, in a sticky folder",
         [&](const fs::path& folder, const Surface&) { return sticky(folder, 0); }, false, 0,
         nullptr, whole},
        {"another user's links inside their folder",
         [&](const fs::path& folder, const Surface& s) {
             std::ofstream(dir_ / "secret") << "root's own";
             ::chmod((dir_ / "secret").c_str(), 0600);
             fs::create_directory(folder);
             EXPECT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
             EXPECT_TRUE(asnobody([&] {
                 return ::symlink((dir_ / "secret").c_str(), (folder / s.first).c_str()) == 0 &&
                        ::symlink((dir_ / "planted").c_str(), (folder / s.second).c_str()) == 0;
             }));
             return folder;
         },
         true, 0, nullptr,
         [&](const fs::path& folder, const Surface& s, const auto& files) {
             EXPECT_EQ(readall(dir_ / "secret"), "root's own");
             EXPECT_FALSE(fs::exists(dir_ / "planted"));
             EXPECT_EQ(kindof(folder / s.first), S_IFREG);
             EXPECT_EQ(folderfiles(folder), files);
         }},
        {"a FIFO named like a file",
         [&](const fs::path& folder, const Surface& s) {
             fs::create_directory(folder);
             EXPECT_EQ(::mkfifo((folder / s.second).c_str(), 0600), 0);
             fifo = ::open((folder / s.second).c_str(), O_RDWR | O_NONBLOCK);
             return folder;
         },
         true, 1,
         [&](const fs::path& output, const Surface& s) {
             return cannotwrite((output / s.second).string(),
                                "File exists (a FIFO, not a regular file)");
         },
         [&](const fs::path& folder, const Surface& s, const auto&) {
             char byte = 0;
             EXPECT_EQ(::read(fifo, &byte, 1), -1);  // nothing was written into it
             ::close(fifo);
             EXPECT_EQ(kindof(folder / s.second), S_IFIFO);
             EXPECT_FALSE(fs::exists(folder / "index.md"));
         }},
        {"a folder named like a file",
         [&](const fs::path& folder, const Surface& s) {
             fs::create_directories(folder / s.second);
             return folder;
         },
         true, 1,
         [&](const fs::path& output, const Surface& s) {
             return cannotwrite((output / s.second).string(), "Is a directory");
         },
         [&](const fs::path& folder, const Surface& s, const auto&) {
             EXPECT_TRUE(fs::is_empty(folder / s.second));
             EXPECT_FALSE(fs::exists(folder / "index.md"));
         }},
        {"the user's file, not asked",
         [&](const fs::path& folder, const Surface& s) {
             fs::create_directory(folder);
             std::ofstream(folder / s.first) << mine;
             return folder;
         },
         false, 2,
         [&](const fs::path& output, const Surface& s) {
             return "orrinth-gen: --output folder '" + output.string() +
                    "' is not empty: add --into-existing to write " + s.files + " into it\n";
         },
         [&](const fs::path& folder, const Surface& s, const auto&) {
             EXPECT_EQ(folderfiles(folder), (std::map<std::string, std::string>{{s.first, mine}}));
         }},
        // A note of the user's own with a note's name is theirs: kept and named, never
        // written over; a picture is Orrinth's to replace.
        {"the user's file, asked",
         [&](const fs::path& folder, const Surface& s) {
             fs::create_directory(folder);
             std::ofstream(folder / s.first) << mine;
             return folder;
         },
         true, 0,
         [&](const fs::path&, const Surface& s) {
             return isnote(s.first) ? "orrinth-gen: kept " + s.first +
                                          ": its generated part was edited; --replace-edited "
                                          "replaces it\n"
                                    : std::string();
         },
         [&](const fs::path& folder, const Surface& s, const auto& files) {
             auto expected = files;
             if (isnote(s.first)) expected[s.first] = mine;
             EXPECT_EQ(folderfiles(folder), expected);
         }},
        {"another run holds the folder",
         [&](const fs::path& folder, const Surface&) {
             fs::create_directory(folder);
             held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
             EXPECT_EQ(::flock(held, LOCK_EX), 0);
             return folder;
         },
         true, 1,
         [&](const fs::path& output, const Surface&) {
             return cannotwrite(output.string(),
                                "Resource temporarily unavailable (another run is writing into "
                                "this folder)");
         },
         [&](const fs::path& folder, const Surface&, const auto&) {
             ::close(held);
             EXPECT_TRUE(fs::is_empty(folder));
         }},
    };
    for (const Surface& s : surfaces()) {
        const auto files = written(s);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.what) + ": " + c.what);
            const fs::path folder = dir_ / "out";
            const fs::path output = c.make(folder, s);
            std::vector<std::string> args =
                with(s.args, {"--output", output.string() + (s.slash ? "/" : "")});
            if (c.intoexisting) args.push_back("--into-existing");
            const GenRun run = gen(args);
            EXPECT_EQ(run.status, c.status);
            EXPECT_EQ(run.err, c.line ? c.line(output, s) : "");
            c.after(folder, s, files);
            fs::remove_all(dir_ / "shared");
            fs::remove_all(folder);
        }
    }
}

// However the folder is named, a message names it as given, cleanly, and a
// working folder removed under the run is said to be gone.
TEST_F(FolderOutputs, MessagesNameTheFolderAsGiven) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool removed;  // the working folder is removed before the run
        const char* line;
    };
    const std::vector<std::string> pictures = {"--seed", "1", "--count", "3", "--format", "svg"};
    const std::vector<std::string> note = {"--seed", "1", "--format", "markdown"};
    const Case cases[] = {
        {"a file's path in ./", with(pictures, {"--output", "./", "--into-existing"}), false,
         "orrinth-gen: cannot write './2.svg': Is a directory\n"},
        {"pictures, the working folder gone", with(pictures, {"--output", "./"}), true,
         "orrinth-gen: cannot write '.': No such file or directory (the working folder no "
         "longer exists)\n"},
        {"notes, the working folder gone", with(note, {"--output", "notes/"}), true,
         "orrinth-gen: cannot write 'notes': No such file or directory (the working folder no "
         "longer exists)\n"},
    };
    const fs::path before = fs::current_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path here = dir_ / "here";
        fs::create_directories(here / "2.svg");
        fs::current_path(here);
        if (c.removed) fs::remove_all(here);
        const GenRun run = gen(c.args);
        fs::current_path(before);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.line);
        fs::remove_all(here);
    }
}

// Two runs into one folder at once: one writes its map whole, the other is
// refused with one line, whichever starts first and however they overlap.
TEST_F(FolderOutputs, TwoRunsAtOnceNeverMix) {
    const auto sector = [](const char* seed) {
        return std::vector<std::string>{"--map", "sector", "--seed", seed, "--format", "markdown"};
    };
    const Surface seven{"7", sector("7"), "", "", ""}, eight{"8", sector("8"), "", "", ""};
    const auto files7 = written(seven), files8 = written(eight);
    const fs::path folder = dir_ / "vault";
    const Started first = start(with(seven.args, {"--output", folder.string()}));
    const Started second = start(with(eight.args, {"--output", folder.string()}));
    const GenRun one = finish(first), two = finish(second);
    ASSERT_NE(one.status, -1) << "the run did not end";
    ASSERT_NE(two.status, -1) << "the run did not end";
    EXPECT_EQ((one.status == 0) + (two.status == 0), 1) << one.err << two.err;
    const GenRun& refused = one.status == 0 ? two : one;
    EXPECT_NE(refused.status, 0);
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_TRUE(folderfiles(folder) == (one.status == 0 ? files7 : files8));
}

// Written again with the same bytes, no file is touched: its times stay.
TEST_F(FolderOutputs, AnIdenticalRunLeavesEveryFileAsItWas) {
    constexpr time_t kLongAgo = 1000000000;
    for (const Surface& s : surfaces()) {
        SCOPED_TRACE(s.what);
        const fs::path folder = dir_ / "out";
        fs::create_directory(folder);
        const auto args = with(s.args, {"--output", folder.string(), "--into-existing"});
        ASSERT_EQ(gen(args).status, 0);
        const auto files = folderfiles(folder);
        for (const auto& [name, bytes] : files) {
            const timespec times[2] = {{kLongAgo, 0}, {kLongAgo, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0), 0);
        }
        std::ofstream(folder / s.first, std::ios::app) << "changed";
        const GenRun again = gen(args);
        EXPECT_EQ(again.status, 0) << again.err;
        // Words after a note's end marker are the user's: the note stays as they left it.
        // A changed picture is Orrinth's and is written again.
        const bool note = s.first.ends_with(".md");
        auto expected = files;
        if (note) expected[s.first] += "changed";
        EXPECT_EQ(folderfiles(folder), expected);
        for (const auto& [name, bytes] : files) {
            struct stat st {};
            ASSERT_EQ(::stat((folder / name).c_str(), &st), 0);
            EXPECT_EQ(st.st_mtim.tv_sec == kLongAgo, name != s.first) << name;
        }
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace orrinth
