#include "readout/fillup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "readout/planettext.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

constexpr std::array<char, 5> kLetters = {'?', 'A', 'B', 'C', 'D'};

std::string starlines(const ReadoutState& state, const StarSystem& sys) {
    if (sys.numstars == 1) {
        const starrec& a = sys.stars[1];
        return state.starname + ", a " + a.desc + " star, details: " + a.details + kCrlf;
    }
    std::string lines;
    const int count = std::min(sys.numstars, 4);
    for (int k = 1; k <= count; ++k) {
        const starrec& star = sys.stars[static_cast<std::size_t>(k)];
        lines += state.starname + " " + kLetters[static_cast<std::size_t>(k)] + ", a " + star.desc +
                 " star, details:   " + star.details + kCrlf;
    }
    return lines;
}

// " A", " A and B", " A, B and C", " A, B, C and D".
std::string groupsuffix(const StarGroup& group) {
    std::string suffix = " ";
    for (int m = 0; m < group.count; ++m) {
        if (m > 0) suffix += (m == group.count - 1) ? " and " : ", ";
        suffix += kLetters[static_cast<std::size_t>(group.members[static_cast<std::size_t>(m)])];
    }
    return suffix;
}

}  // namespace

void fillup(const ReadoutState& state, const StarSystem& sys, ResultsTexts& out) {
    out.label1 = state.starname + " Stellar Data and Geometry";
    out.systemdetails = sys.systemtype + kCrlf + "Oort Cloud: " + sys.oortcloud + kCrlf + kCrlf +
                        starlines(state, sys);

    if (sys.numsystems >= 1 && sys.numsystems <= 4) {
        for (auto n = static_cast<std::size_t>(sys.numsystems); n < 4; ++n) {
            out.labels[n] = "N/A";
            out.boxes[n].clear();
        }
    }

    const GeometryInfo& info = geometryinfo(sys.geometry);
    for (int n = 0; n < info.numsystems; ++n) {
        const StarGroup& group = info.groups[static_cast<std::size_t>(n)];
        const auto box = static_cast<std::size_t>(n);
        out.labels[box] = state.starname + (sys.geometry == 1 ? "" : groupsuffix(group));
        out.boxes[box] = state.planettexts[static_cast<std::size_t>(group.members[0])];
    }
}

std::string combinedtext(const ResultsTexts& texts) {
    std::string text;
    appendcombinedtext(text, texts);
    return text;
}

void appendcombinedtext(std::string& out, const ResultsTexts& texts) {
    std::size_t size = out.size() + texts.systemdetails.size() + 4;
    for (std::size_t n = 0; n < 4; ++n) size += texts.labels[n].size() + texts.boxes[n].size() + 6;
    out.reserve(size);
    out.append(texts.systemdetails).append(kCrlf).append(kCrlf);
    for (std::size_t n = 0; n < 4; ++n) {
        out.append(texts.labels[n]).append(kCrlf).append(texts.boxes[n]);
        if (n < 3) out.append(kCrlf).append(kCrlf);
    }
}

}  // namespace orrinth
