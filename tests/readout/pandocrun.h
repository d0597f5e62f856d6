/*
 * Helpers for tests that run the external pandoc program through the shell. havepandoc checks
 * whether pandoc is on PATH, so callers can skip when it is missing. pandoc writes the input to a
 * fresh temporary directory, runs the command with its output and stderr sent to files, reads both
 * back and then deletes the directory.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orrinth::test {

struct PandocRun {
    int status = -1;
    std::string out;
    std::string err;  // pandoc's warnings
};

inline bool havepandoc() {
    return std::system("command -v pandoc >/dev/null 2>&1") == 0;
}

inline std::string readfile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// pandoc with `options` (e.g. "-f markdown -t html") on `input`.
inline PandocRun pandoc(const std::string& input, const std::string& options) {
    // The process id together with this counter gives each call its own directory, so repeated
    // calls in one test process never share files.
    static int runs = 0;
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("orrinth-pandoc-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in.md", std::ios::binary) << input;
    const std::string command = "pandoc " + options + " '" + (dir / "in.md").string() + "' -o '" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    PandocRun run;
    // status is the raw return value of std::system, which is 0 when the shell and pandoc succeed.
    run.status = std::system(command.c_str());
    run.out = readfile(dir / "out");
    run.err = readfile(dir / "err");
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace orrinth::test
