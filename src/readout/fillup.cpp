/*
 * Builds the results window's texts for a finished star system and joins them back into one CRLF
 * text. fillup writes the title label and the stellar box (system type, Oort cloud, one line per
 * star). It then sets the planet boxes past the number of separate systems to "N/A" and, from the
 * geometry table, gives each separate system's box the planet text of its first star and a label
 * naming its stars. combinedtext and appendcombinedtext read the stellar box, the four labels and
 * the four boxes, which the user may have edited, and join them with blank lines between.
 */
#include "readout/fillup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "readout/planettext.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

// Indexed by star number 1..4; slot 0 holds '?', so index k gives star k's letter with no offset.
constexpr std::array<char, 5> kLetters = {'?', 'A', 'B', 'C', 'D'};

void appendstarlines(std::string& lines, const std::string& starname, const StarSystem& sys) {
    // A lone star is named without a letter; stars[1] is the first star, and slot 0 is not read
    // here.
    if (sys.numstars == 1) {
        const starrec& a = sys.stars[1];
        lines.append(starname).append(", a ").append(a.desc).append(" star, details: ");
        lines.append(a.details).append(kCrlf);
        return;
    }
    // Capped at four, the highest index kLetters has, so the letter lookup stays in range whatever
    // numstars holds.
    const int count = std::min(sys.numstars, 4);
    for (int k = 1; k <= count; ++k) {
        const starrec& star = sys.stars[static_cast<std::size_t>(k)];
        // Three spaces after "details:" here, one for a single star: kept on purpose,
        // as saved readouts and their readers rely on the texts as they are.
        lines.append(starname).append(" ").append(1, kLetters[static_cast<std::size_t>(k)]);
        lines.append(", a ").append(star.desc).append(" star, details:   ").append(star.details);
        lines.append(kCrlf);
    }
}

// " A", " A and B", " A, B and C", " A, B, C and D".
void appendgroupsuffix(std::string& suffix, const StarGroup& group) {
    suffix += ' ';
    for (int m = 0; m < group.count; ++m) {
        // With one member no separator is written; otherwise ", " goes between members and " and "
        // only before the last.
        if (m > 0) suffix += (m == group.count - 1) ? " and " : ", ";
        suffix += kLetters[static_cast<std::size_t>(group.members[static_cast<std::size_t>(m)])];
    }
}

}  // namespace

void fillup(const std::string& starname, const std::array<std::string, 5>& planettexts,
            const StarSystem& sys, ResultsTexts& out) {
    out.label1.assign(starname).append(" Stellar Data and Geometry");
    std::string& details = out.systemdetails;
    details.assign(sys.systemtype)
        .append(kCrlf)
        .append("Oort Cloud: ")
        .append(oortcloudtext(sys.oortcloud));
    details.append(kCrlf).append(kCrlf);
    appendstarlines(details, starname, sys);

    // Only a count of 1..4 resets the trailing boxes: with numsystems 2, labels[2] and labels[3]
    // become "N/A" and boxes[2] and boxes[3] are emptied.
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
        out.labels[box].assign(starname);
        // Geometry 1 keeps the bare star name, with no letters after it.
        if (sys.geometry != 1) appendgroupsuffix(out.labels[box], group);
        // planettexts is indexed by star number, so the box shows the readout of the group's first
        // star.
        out.boxes[box] = planettexts[static_cast<std::size_t>(group.members[0])];
    }
}

std::string combinedtext(const ResultsTexts& texts) {
    std::string text;
    appendcombinedtext(text, texts);
    return text;
}

void appendcombinedtext(std::string& out, const ResultsTexts& texts) {
    // The reserve counts 4 bytes for the two CRLFs after the stellar box and 6 per box for its
    // label's CRLF and the blank line after it; the last box needs only 2, so the estimate is 4
    // bytes high.
    std::size_t size = out.size() + texts.systemdetails.size() + 4;
    for (std::size_t n = 0; n < 4; ++n) size += texts.labels[n].size() + texts.boxes[n].size() + 6;
    out.reserve(size);
    out.append(texts.systemdetails).append(kCrlf).append(kCrlf);
    for (std::size_t n = 0; n < 4; ++n) {
        out.append(texts.labels[n]).append(kCrlf).append(texts.boxes[n]);
        // No line end follows the last box.
        if (n < 3) out.append(kCrlf).append(kCrlf);
    }
}

}  // namespace orrinth
