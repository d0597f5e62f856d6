// What --output does to each kind of path. Every special file is made here,
// in a temporary folder: a link stays a link, a device stays a device, and
// nothing but the asked-for regular file is ever replaced.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "clitestutil.h"

namespace orrinth {
namespace {

namespace fs = std::filesystem;

// Used as both the user and the group id of "another user".
constexpr uid_t kNobody = 65534;

// Reads the file in binary mode, bytes unchanged.
std::string readall(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writefile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// lstat does not follow a link, so a symlink reports S_IFLNK itself. A path that does not exist
// gives 0.
mode_t kindof(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Sets the folder's inode flags; 0 clears them. Returns false where the filesystem or the
// process's privileges refuse, and the case using it is then skipped.
bool setfolderflags(const fs::path& folder, int flags) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// Reads everything written into a FIFO or pipe, on a thread of its own.
class Reader {
  public:
    void start(std::function<int()> open) {
        // open() runs on the reader thread, so an open that blocks (a FIFO waiting for a writer)
        // does not hold up the test.
        thread_ = std::thread([this, open = std::move(open)] {
            const int fd = open();
            char buffer[4096];
            ssize_t n = 0;
            // Reads until end-of-file or an error. A negative descriptor reads nothing.
            while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0) {
                got_.append(buffer, static_cast<std::size_t>(n));
            }
            if (fd >= 0) ::close(fd);
        });
    }
    std::string finish(const std::function<void()>& release) {
        release();  // the last writing end closed: the reader gets end-of-file
        // release() must close the last writing end, or read never returns 0 and join waits for
        // ever.
        if (thread_.joinable()) thread_.join();
        return got_;
    }

  private:
    std::thread thread_;
    std::string got_;
};

// A run as another user, in a child process (root passes every permission check).
GenRun genas(uid_t uid, const std::vector<std::string>& args) {
    int pipefd[2];
    // The pipe carries the child's error text back to the parent. The child's standard output is
    // dropped, so run.out stays empty.
    if (::pipe(pipefd) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipefd[0]);
        // Drops to uid only when running as root; otherwise the child keeps the current user.
        // setgid comes first because a process that has given up root can no longer change its
        // group. 99 marks a failed switch.
        if (::geteuid() == 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(99);
        const GenRun run = gen(args);
        [[maybe_unused]] const ssize_t n = ::write(pipefd[1], run.err.data(), run.err.size());
        ::_exit(run.status);
    }
    ::close(pipefd[1]);
    GenRun run;
    char buffer[512];
    // The parent closed its copy of the write end first, so read returns 0 once the child exits.
    for (ssize_t n = 0; (n = ::read(pipefd[0], buffer, sizeof buffer)) > 0;) {
        run.err.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal reports status -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A symbolic link made by another user (root passes every permission check).
bool symlinkas(uid_t uid, const fs::path& target, const fs::path& link) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child always switches user, so without root this fails and the case using it is
        // skipped.
        const bool made = ::setgid(uid) == 0 && ::setuid(uid) == 0 &&
                          ::symlink(target.c_str(), link.c_str()) == 0;
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class OutputTargets : public ::testing::Test {
  protected:
    void SetUp() override {
        // Named by pid only, so the tests of this fixture in one process share the folder in turn.
        dir_ = fs::temp_directory_path() / ("orrinth-targets-" + std::to_string(::getpid()));
        cleanup();
        fs::create_directories(dir_);
        // Bytes of the same run without --output: each file written is compared with these.
        expected_ = gen(kArgs).out;
    }
    void TearDown() override { cleanup(); }
    void cleanup() {
        if (!fs::exists(dir_)) return;
        // Before removing, each real folder (links are not followed) loses its append-only flag
        // and gets owner permissions back, so read-only and append-only folders can be emptied.
        for (const auto& e : fs::recursive_directory_iterator(dir_)) {
            if (e.symlink_status().type() == fs::file_type::directory) {
                setfolderflags(e.path(), 0);
                fs::permissions(e.path(), fs::perms::owner_all);
            }
        }
        fs::remove_all(dir_);
    }
    GenRun run(const fs::path& output) const {
        std::vector<std::string> args = kArgs;
        args.insert(args.end(), {"--output", output.string()});
        return gen(args);
    }
    // No ".orrinth-gen." temporary anywhere below the folder.
    void expectnoleftovers() const {
        for (const auto& e : fs::recursive_directory_iterator(dir_)) {
            // A prefix test on each file name anywhere below the folder.
            EXPECT_NE(e.path().filename().string().rfind(".orrinth-gen.", 0), 0U) << e.path();
        }
    }
    bool mknod(const fs::path& path, unsigned minor) const {
        // Makes a character device with major 1 and the given minor. This needs privilege, so
        // false means the case is skipped.
        return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) == 0;
    }

    // A small, fixed run: seed 9, two items.
    const std::vector<std::string> kArgs = {"--seed", "9", "--count", "2"};
    fs::path dir_;
    std::string expected_;
};

TEST_F(OutputTargets, EachKindOfPathStaysWhatItIs) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        // Makes what the path names; false: this machine does not allow it.
        std::function<bool(const fs::path& path)> make;
        int status;
        const char* reason;  // after "cannot write '<path>': ", for status 1
        // Checks the path and what was written, after the run.
        std::function<void(const fs::path& path)> after;
    };
    const std::string old = "old content";
    Reader reader;
    int keeper = -1;  // the test's own writing end of the FIFO
    // Filled by the null-device case's make step, so its after step can check that the device node
    // itself was kept.
    struct stat before {};
    const Case cases[] = {
        {"new regular file", [](const fs::path&) { return true; }, 0, "",
         [&](const fs::path& p) {
             EXPECT_EQ(kindof(p), S_IFREG);
             EXPECT_EQ(readall(p), expected_);
         }},
        {"file of another user",
         [&](const fs::path& p) {
             writefile(p, old);
             ::chmod(p.c_str(), 0640);
             // Only root can give the file to another user; elsewhere the case is skipped.
             return root && ::chown(p.c_str(), kNobody, kNobody) == 0;
         },
         0, "",
         [&](const fs::path& p) {
             struct stat st {};
             ASSERT_EQ(::lstat(p.c_str(), &st), 0);
             EXPECT_EQ(st.st_uid, kNobody);
             EXPECT_EQ(st.st_gid, kNobody);
             // Owner, group and mode must survive while the content is replaced.
             EXPECT_EQ(st.st_mode & 07777, 0640U);
             EXPECT_EQ(readall(p), expected_);
         }},
        {"symlink to a file",
         [&](const fs::path& p) {
             writefile(dir_ / "real.txt", old);
             // A relative target, resolved against dir_.
             fs::create_symlink("real.txt", p);
             return true;
         },
         0, "",
         [&](const fs::path& p) {
             EXPECT_EQ(kindof(p), S_IFLNK);
             EXPECT_EQ(fs::read_symlink(p), "real.txt");
             EXPECT_EQ(readall(dir_ / "real.txt"), expected_);
         }},
        {"dangling symlink chain",
         [&](const fs::path& p) {
             fs::create_directories(dir_ / "sub");
             // out.txt points to sub/hop, which points to ../made.txt, that is dir_/made.txt,
             // which does not exist. The file must appear at the end of the chain with both links
             // intact.
             fs::create_symlink("sub/hop", p);
             fs::create_symlink("../made.txt", dir_ / "sub" / "hop");
             return true;
         },
         0, "",
         [&](const fs::path& p) {
             EXPECT_EQ(kindof(p), S_IFLNK);
             EXPECT_EQ(kindof(dir_ / "sub" / "hop"), S_IFLNK);
             EXPECT_EQ(readall(dir_ / "made.txt"), expected_);
         }},
        {"symlink loop",
         [&](const fs::path& p) {
             // out.txt and loop2 point at each other, so resolving either one never ends.
             fs::create_symlink("loop2", p);
             fs::create_symlink(p.filename(), dir_ / "loop2");
             return true;
         },
         1, "Too many levels of symbolic links",
         [&](const fs::path& p) { EXPECT_EQ(kindof(p), S_IFLNK); }},
        {"hard link",
         [&](const fs::path& p) {
             writefile(p, old);
             fs::create_hard_link(p, dir_ / "other.txt");
             return true;
         },
         0, "",
         [&](const fs::path& p) {
             EXPECT_EQ(readall(p), expected_);
             EXPECT_EQ(readall(dir_ / "other.txt"), old);  // the link is split
             // A count of 1 shows out.txt is a new inode, no longer shared with other.txt.
             EXPECT_EQ(fs::hard_link_count(p), 1U);
         }},
        {"null device (c 1 3)",
         [&](const fs::path& p) { return mknod(p, 3) && ::stat(p.c_str(), &before) == 0; }, 0, "",
         [&](const fs::path& p) {
             struct stat st {};
             ASSERT_EQ(::lstat(p.c_str(), &st), 0);
             EXPECT_TRUE(S_ISCHR(st.st_mode));
             // Same device number and same inode: the node was written to, not replaced.
             EXPECT_EQ(st.st_rdev, before.st_rdev);
             EXPECT_EQ(st.st_ino, before.st_ino);
         }},
        {"full device (c 1 7)", [&](const fs::path& p) { return mknod(p, 7); }, 1,
         "No space left on device",
         [&](const fs::path& p) {
             struct stat st {};
             ASSERT_EQ(::lstat(p.c_str(), &st), 0);
             EXPECT_TRUE(S_ISCHR(st.st_mode));
             EXPECT_EQ(st.st_rdev, ::makedev(1, 7));
         }},
        {"FIFO with a reader",
         [&](const fs::path& p) {
             if (::mkfifo(p.c_str(), 0600) != 0) return false;
             // The test holds a writing end too, so the reader ends even if
             // the run never opens the FIFO.
             const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
             // A non-blocking write open fails unless a reader exists, so the read end is opened
             // first. The read end is then set back to blocking before the reader starts.
             keeper = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
             ::fcntl(fd, F_SETFL, 0);
             reader.start([fd] { return fd; });
             return fd >= 0 && keeper >= 0;
         },
         0, "",
         [&](const fs::path& p) {
             // Closing the test's own writing end after the run lets the reader reach end-of-file.
             const std::string got = reader.finish([&] { ::close(keeper); });
             EXPECT_EQ(kindof(p), S_IFIFO);
             EXPECT_EQ(got, expected_);
         }},
        {"socket",
         [&](const fs::path& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // At most sizeof sun_path - 1 characters are copied; the zeroed struct keeps the
             // terminator.
             p.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const bool bound =
                 ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             // Binding creates the socket file. Closing the descriptor leaves the file with
             // nothing listening on it.
             return bound;
         },
         1, "No such device or address",
         [&](const fs::path& p) { EXPECT_EQ(kindof(p), S_IFSOCK); }},
        {"folder", [&](const fs::path& p) { return fs::create_directory(p); }, 1, "Is a directory",
         [&](const fs::path& p) { EXPECT_EQ(kindof(p), S_IFDIR); }},
        {"missing folder", [&](const fs::path&) { return true; }, 1, "No such file or directory",
         [&](const fs::path&) {}},
        {"append-only folder, file there",
         [&](const fs::path& p) {
             fs::create_directories(p.parent_path());
             writefile(p, old);
             return setfolderflags(p.parent_path(), FS_APPEND_FL);
         },
         1, "Operation not permitted", [&](const fs::path& p) { EXPECT_EQ(readall(p), old); }},
        {"another user's link in a sticky folder",
         [&](const fs::path& p) {
             fs::create_directories(p.parent_path());
             ::chmod(p.parent_path().c_str(), 01777);
             writefile(dir_ / "real.txt", old);
             return root && symlinkas(kNobody, dir_ / "real.txt", p);
         },
         1, "Permission denied (another user's link in a sticky folder)",
         [&](const fs::path& p) {
             EXPECT_EQ(kindof(p), S_IFLNK);
             EXPECT_EQ(readall(dir_ / "real.txt"), old);
         }},
        {"append-only folder, new file",
         [&](const fs::path& p) {
             fs::create_directories(p.parent_path());
             return setfolderflags(p.parent_path(), FS_APPEND_FL);
         },
         0, "", [&](const fs::path& p) { EXPECT_EQ(readall(p), expected_); }},
    };
    // the path each case writes to, by case
    const std::map<std::string, fs::path> paths = {
        {"missing folder", dir_ / "missing" / "out.txt"},
        {"append-only folder, file there", dir_ / "appendonly" / "out.txt"},
        {"append-only folder, new file", dir_ / "appendonly" / "out.txt"},
        {"another user's link in a sticky folder", dir_ / "shared" / "out.txt"},
    };
    // Each case starts from a freshly emptied folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cleanup();
        fs::create_directories(dir_);
        const auto named = paths.find(c.what);
        // Cases not in the map write to dir_/out.txt.
        const fs::path path = named != paths.end() ? named->second : dir_ / "out.txt";
        if (!c.make(path)) {
            std::cout << "[ SKIPPED ] " << c.what << ": not allowed on this machine\n";
            continue;
        }
        const GenRun result = run(path);
        EXPECT_EQ(result.status, c.status);
        // Output goes only to the path, never to standard output.
        EXPECT_EQ(result.out, "");
        // A failure is one line naming the path, followed by the case's reason.
        EXPECT_EQ(result.err, c.status == 0 ? std::string()
                                            : "orrinth-gen: cannot write '" + path.string() +
                                                  "': " + c.reason + "\n");
        c.after(path);
        expectnoleftovers();
    }
}

TEST_F(OutputTargets, AnOpenPipeAsProcSelfFd) {
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    Reader reader;
    reader.start([fd = pipefd[0]] { return fd; });
    // The write end of the pipe is named through /proc/self/fd; its bytes must reach the reader.
    const GenRun result = run("/proc/self/fd/" + std::to_string(pipefd[1]));
    EXPECT_EQ(result.status, 0) << result.err;
    // Closing the test's write end ends the reader's read, and the reader must have got exactly
    // the expected bytes.
    EXPECT_EQ(reader.finish([&] { ::close(pipefd[1]); }), expected_);
}

TEST_F(OutputTargets, AReadOnlyFolderKeepsItsFile) {
    const fs::path folder = dir_ / "readonly";
    fs::create_directories(folder);
    const fs::path file = folder / "out.txt";
    writefile(file, "old content");
    ::chmod(file.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    std::vector<std::string> args = kArgs;
    args.insert(args.end(), {"--output", file.string()});
    const GenRun result = genas(kNobody, args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "orrinth-gen: cannot write '" + file.string() + "': Permission denied\n");
    EXPECT_EQ(readall(file), "old content");
    EXPECT_EQ(kindof(file), S_IFREG);
    expectnoleftovers();
}

TEST_F(OutputTargets, AFileTheUserMayNotWriteIsNotReplaced) {
    const fs::path file = dir_ / "theirs.txt";
    writefile(file, "old content");
    ::chmod(file.c_str(), 0444);
    ::chmod(dir_.c_str(), 0777);
    std::vector<std::string> args = kArgs;
    args.insert(args.end(), {"--output", file.string()});
    const GenRun result = genas(kNobody, args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "orrinth-gen: cannot write '" + file.string() + "': Permission denied\n");
    EXPECT_EQ(readall(file), "old content");
    expectnoleftovers();
}

}  // namespace
}  // namespace orrinth
