/*
 * Helpers for tests that read the Markdown notes the generator writes. They run it expecting
 * success, split a note into its YAML front matter and body, pull link destinations out of the
 * body, and load an output folder as a map from file name to bytes. MarkdownFolderTest gives each
 * test a temporary folder named from the process id and the test name, emptied before the test and
 * removed after it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "clitestutil.h"

namespace orrinth::test {

namespace fs = std::filesystem;

// Binary mode, so the bytes come back exactly as they are on disk.
inline std::string readall(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A run that must succeed.
inline std::string run(std::vector<std::string> args) {
    // EXPECT_EQ is not fatal: on a failed run the test is marked failed, but the caller still gets
    // whatever was written to the output.
    const GenRun made = gen(std::move(args));
    EXPECT_EQ(made.status, 0) << made.err;
    return made.out;
}

// A note's front matter, parsed by yaml-cpp, and the Markdown after it.
struct Note {
    YAML::Node front;
    std::string body;
};

inline Note splitnote(const std::string& note) {
    // rfind with position 0 is a prefix test: the note must open with the "---" fence.
    EXPECT_EQ(note.rfind("---\n", 0), 0U) << note.substr(0, 80);
    // The search starts at 3 so that an empty front matter still matches: in "---\n---\nbody" the
    // closing "\n---\n" starts at 3.
    const std::size_t end = note.find("\n---\n", 3);
    // With no closing fence the result is an empty Note: a null front node and an empty body.
    if (end == std::string::npos) return {};
    // For "---\na: 1\n---\nbody", end is 8, so the YAML is substr(4, 5) = "a: 1\n" and the body
    // starts at 13, "body".
    return {YAML::Load(note.substr(4, end - 3)), note.substr(end + 5)};
}

inline std::vector<std::string> sequence(const YAML::Node& node) {
    std::vector<std::string> out;
    // as<std::string>() throws when an item is not a scalar, so a nested list or map fails the
    // test.
    for (const YAML::Node& item : node) out.push_back(item.as<std::string>());
    return out;
}

// The destinations of the note's Markdown links and images, percent-decoded.
inline std::vector<std::string> linktargets(const std::string& markdown) {
    std::vector<std::string> out;
    for (std::size_t at = markdown.find("]("); at != std::string::npos;
         at = markdown.find("](", at + 1)) {
        // A "](" preceded by a backslash is an escaped bracket, not a link, so it is skipped.
        if (at > 0 && markdown[at - 1] == '\\') continue;
        // The destination ends at the first ')': parentheses inside a destination are not
        // supported. With no ')' at all, end is npos and the rest of the text is taken.
        const std::size_t end = markdown.find(')', at);
        std::string target;
        for (std::size_t i = at + 2; i < end; ++i) {
            // Only a '%' with both hex digits before the ')' is decoded. "b%20c" gives "b c",
            // while a trailing "%2)" is kept as it is. std::stoi throws on digits that are not
            // hex.
            if (markdown[i] == '%' && i + 2 < end) {
                target += static_cast<char>(std::stoi(markdown.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                target += markdown[i];
            }
        }
        out.push_back(target);
    }
    return out;
}

// Every file of a folder by name, with its bytes.
inline std::map<std::string, std::string> folderfiles(const fs::path& folder) {
    std::map<std::string, std::string> out;
    // directory_iterator lists only the folder's own entries, not those of its subfolders.
    for (const auto& entry : fs::directory_iterator(folder))
        out[entry.path().filename().string()] = readall(entry.path());
    return out;
}

// A fresh folder of the test's own, removed after it.
class MarkdownFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pid and the test name keep concurrent processes and tests out of each other's
        // folders.
        dir_ = fs::temp_directory_path() /
               ("orrinth-notes-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an earlier, interrupted run left at the same path.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

}  // namespace orrinth::test
