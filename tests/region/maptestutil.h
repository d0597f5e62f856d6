#pragma once

#include <string>
#include <vector>

#include "cli/clitestutil.h"

namespace orrinth::test {

// The lines of a run's output, without their line ends.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        pos = end + 1;
    }
    return out;
}

// A map run that must succeed.
inline std::string mapof(std::vector<std::string> args) {
    const GenRun run = gen(std::move(args));
    if (run.status != 0) throw std::runtime_error("orrinth-gen failed: " + run.err);
    return run.out;
}

}  // namespace orrinth::test
