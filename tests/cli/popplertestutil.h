// Reading orrinth-gen's PDFs back with poppler's tools (poppler-utils), as a
// reader of the file would see them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orrinth {

inline std::string readbytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a poppler tool prints about `pdf` (pdftotext and pdftohtml: to "-",
// the standard output); fails the test when it cannot run.
inline std::string poppler(const std::string& command, const std::filesystem::path& pdf) {
    const bool named = command.rfind("pdftotext", 0) == 0 || command.rfind("pdftohtml", 0) == 0;
    const std::string tostdout = named ? " -" : "";
    FILE* pipe = ::popen((command + " '" + pdf.string() + "'" + tostdout).c_str(), "r");
    std::string text;
    if (pipe == nullptr) {
        ADD_FAILURE() << command << " could not start";
        return text;
    }
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command << " failed: is poppler-utils installed?";
    return text;
}

inline std::vector<std::string> lines(const std::string& text, char mark = '\n') {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, mark);) out.push_back(line);
    return out;
}

// Runs of blanks (a tab's gap, a wrapped line's break) as one space.
inline std::string words(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        if (!blank) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    return out;
}

inline std::string pdfinfofield(const std::string& info, const std::string& field) {
    for (const std::string& line : lines(info))
        if (line.rfind(field + ":", 0) == 0) return words(line.substr(field.size() + 1));
    return {};
}

// Every field of every line of `readout` found in `text` (words()'s) in order;
// a failure names the first one missing.
inline ::testing::AssertionResult inorder(const std::string& readout, const std::string& text) {
    std::size_t at = 0;
    for (const std::string& line : lines(readout)) {
        for (const std::string& field : lines(line, '\t')) {
            const std::string sought = words(field);
            if (sought.empty() || sought == " ") continue;
            const std::size_t found = text.find(sought, at);
            if (found == std::string::npos)
                return ::testing::AssertionFailure() << "not found in order: " << sought;
            at = found + sought.size();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace orrinth
