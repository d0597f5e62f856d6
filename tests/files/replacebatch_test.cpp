// Files written as a batch: each as a single replacement would be, the folder
// swept once, the pictures before a failed file kept, and a run with few
// descriptors to spare still complete.
#include "files/replacebatch.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>

#include "filestestutil.h"

namespace orrinth {
namespace {

using Batches = TempFolder;

// More files than a batch holds, some already there with their own mode.
bool writemany(const fs::path& dir, int count, int& sweeps) {
    LeftoverSweep sweep([&](const std::string&) { ++sweeps; });
    ReplaceBatch batch(sweep);
    for (int i = 0; i < count; ++i) {
        const std::string path = (dir / (std::to_string(i) + ".svg")).string();
        if (!batch.add(path, "picture " + std::to_string(i))) return false;
    }
    return batch.finish();
}

TEST_F(Batches, EveryFileLandsAndTheFolderIsSweptOnce) {
    constexpr int kFiles = static_cast<int>(ReplaceBatch::kBatch) * 2 + 7;
    writefile(dir_ / "3.svg", "an older picture");
    fs::permissions(dir_ / "3.svg", fs::perms::owner_read | fs::perms::owner_write);
    writefile(dir_ / ".orrinth-gen.Left01", "a killed run's");
    int sweeps = 0;
    ASSERT_TRUE(writemany(dir_, kFiles, sweeps));
    EXPECT_EQ(sweeps, 1);
    for (int i = 0; i < kFiles; ++i) {
        ASSERT_EQ(readall(dir_ / (std::to_string(i) + ".svg")), "picture " + std::to_string(i));
    }
    EXPECT_EQ(fs::status(dir_ / "3.svg").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    expectnoleftovers();
}

TEST_F(Batches, AFailedFileKeepsThePicturesBeforeIt) {
    fs::create_directory(dir_ / "100.svg");
    LeftoverSweep sweep;
    ReplaceBatch batch(sweep);
    int added = 0;
    while (added < 200 && batch.add((dir_ / (std::to_string(added) + ".svg")).string(),
                                    "picture " + std::to_string(added))) {
        ++added;
    }
    EXPECT_EQ(added, 100);
    EXPECT_FALSE(batch.finish());
    EXPECT_EQ(batch.failure().error, EISDIR);
    EXPECT_EQ(batch.where(), (dir_ / "100.svg").string());
    EXPECT_EQ(readall(dir_ / "99.svg"), "picture 99");
    expectnoleftovers();
}

TEST_F(Batches, FewDescriptorsToSpareAreEnough) {
    const auto fewdescriptors = [&] {
        const rlimit few{24, 24};
        ::setrlimit(RLIMIT_NOFILE, &few);
        int sweeps = 0;
        std::exit(writemany(dir_, static_cast<int>(ReplaceBatch::kBatch), sweeps) ? 0 : 1);
    };
    EXPECT_EXIT(fewdescriptors(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readall(dir_ / "100.svg"), "picture 100");
    expectnoleftovers();
}

}  // namespace
}  // namespace orrinth
