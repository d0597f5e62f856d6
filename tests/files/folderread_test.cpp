// What a re-run reads of a folder's file before it writes it: a regular file's
// bytes; nothing of a link, a FIFO (never waited on) or a folder, whose name
// the run replaces or refuses rather than reading through.
#include "files/folderread.h"

#include <sys/stat.h>
#include <unistd.h>

#include "filestestutil.h"

namespace orrinth {
namespace {

using FolderRead = TempFolder;

TEST_F(FolderRead, ReadsARegularFileAndNothingElse) {
    writefile(dir_ / "note.md", "the GM's words");
    writefile(dir_ / "empty.md", "");
    writefile(dir_ / "elsewhere.md", "not through a link");
    fs::create_symlink("elsewhere.md", dir_ / "link.md");
    fs::create_symlink("gone.md", dir_ / "dangling.md");
    ASSERT_EQ(::mkfifo((dir_ / "fifo.md").c_str(), 0600), 0);
    fs::create_directories(dir_ / "folder.md");

    LeftoverSweep sweep;
    WriteFailure failure;
    const auto folder = openfolder(dir_.string(), MissingFolder::refuse, sweep, failure);
    ASSERT_TRUE(folder) << reasonof(failure);
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"note.md", "the GM's words"}, {"empty.md", ""},
        {"missing.md", std::nullopt},  {"link.md", std::nullopt},
        {"dangling.md", std::nullopt}, {"fifo.md", std::nullopt},
        {"folder.md", std::nullopt},
    };
    for (const auto& [name, bytes] : cases) {
        const orrinth::FolderRead read = readinfolder(*folder, name);
        EXPECT_EQ(read.bytes, bytes) << name;
        EXPECT_EQ(read.failure.error, 0) << name;
    }

    // A note there that cannot be read is a failure, never taken for a missing one.
    // (Root reads every file.)
    if (::geteuid() != 0) {
        ::chmod((dir_ / "note.md").c_str(), 0);
        const orrinth::FolderRead unreadable = readinfolder(*folder, "note.md");
        EXPECT_FALSE(unreadable.bytes);
        EXPECT_EQ(unreadable.failure.error, EACCES);
    }
}

}  // namespace
}  // namespace orrinth
