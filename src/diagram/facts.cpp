/*
 * Turns a planet's, moon's or star's records into the few short text lines a diagram shows. Planet
 * and moon facts go through visitfacts with a DiagramFacts visitor, which appends each shown row's
 * label, value and unit to the line that row names. Rows that share a line are joined in the order
 * they are visited. Moon lines cover only present moons, in reportedmoons order, and keep the
 * first line of each moon's facts. Star facts, the star letter and the short type work straight
 * from the star record's numbers and text.
 */
#include "diagram/facts.h"

#include <cstddef>
#include <string_view>

#include "readout/bodyfacts.h"
#include "readout/terraintext.h"

namespace orrinth {

namespace {

// At most this many gases are listed; any beyond them are shown as a trailing ellipsis.
constexpr int kGasesShown = 3;

// Writes a body's fact list as the diagram's few short lines: the rows it
// shows, each on its line after the rows before it there.
struct DiagramFacts {
    std::vector<std::string>& lines;
    const NumFormat& fmt;

    std::string* at(const FactRow& row) const {
        if (row.diagramline == kNotInDiagram) return nullptr;
        const auto n = static_cast<std::size_t>(row.diagramline);
        if (lines.size() <= n) lines.resize(n + 1);
        return &lines[n];
    }
    void put(const FactRow& row, std::string_view value) const {
        if (std::string* line = at(row)) {
            line->append(row.diagramlabel).append(value).append(row.diagramunit);
        }
    }

    // A yes-only row adds its bare label only when the value is exactly "Yes", and any other text
    // adds nothing. Every other text row appends its label, value and unit.
    void operator()(const FactRow& row, std::string_view value) const {
        if (!row.diagramwhenyes) {
            put(row, value);
        } else if (std::string* line = at(row); line && value == "Yes") {
            line->append(row.diagramlabel);
        }
    }
    // Fixed rows keep their set number of decimals; every other kind goes through general
    // formatting.
    void operator()(const FactRow& row, long double value) const {
        if (row.diagramline == kNotInDiagram) return;
        put(row,
            row.kind == FactKind::fixed ? fixed(value, row.decimals, fmt) : general(value, fmt));
    }
    void operator()(const FactRow& row, int value) const {
        if (row.diagramline != kNotInDiagram) put(row, integer(value));
    }
    // The first few gases, and an ellipsis for the rest.
    void operator()(const FactRow& row, const GasesValue& value) const {
        if (row.diagramline == kNotInDiagram) return;
        // Gases are read from slot 1 up to n. A none flag or no slot gives "None", and five gases
        // give the first three and then ", ...".
        const int n = lastslot(value.numgases, value.gases);
        if (value.none || n < 1) {
            put(row, "None");
            return;
        }
        std::string list;
        for (int g = 1; g <= n && g <= kGasesShown; ++g) {
            const atmos& gas = value.gases[static_cast<std::size_t>(g)];
            if (g > 1) list += ", ";
            list += fixed(gas.percent, 2, fmt) + "% " + gas.gas;
        }
        if (n > kGasesShown) list += ", ...";
        put(row, list);
    }
    void operator()(const FactRow& row, const TerrainValue& value) const {
        if (row.diagramline != kNotInDiagram) put(row, terraintext(value.terrain, value.kind, fmt));
    }
};

}  // namespace

std::vector<std::string> planetfacts(const Planet& p, const NumFormat& fmt) {
    std::vector<std::string> lines;
    visitfacts<kPlanetFacts>(p, DiagramFacts{lines, fmt});
    return lines;
}

// Slots are read from 1 up, and absent moons are skipped, so the Nth pointer is the Nth moon the
// readout reports even when slots in between are empty.
std::vector<const moon*> reportedmoons(const Planet& p) {
    std::vector<const moon*> out;
    const int n = lastslot(p.nummoons, p.moons);
    for (int j = 1; j <= n; ++j) {
        const moon& m = p.moons[static_cast<std::size_t>(j)];
        if (m.present) out.push_back(&m);
    }
    return out;
}

std::vector<std::string> moonfacts(const Planet& p, const NumFormat& fmt) {
    std::vector<std::string> out;
    int number = 0;
    for (const moon* m : reportedmoons(p)) {
        std::vector<std::string> lines;
        visitfacts<kMoonFacts>(*m, DiagramFacts{lines, fmt});
        // Only each moon's first diagram line is kept. A moon with no shown rows still gets its
        // numbered prefix, with nothing after the colon.
        out.push_back("Moon Number: " + integer(++number) + ": " + (lines.empty() ? "" : lines[0]));
    }
    return out;
}

std::vector<std::string> starfacts(const starrec& star, const NumFormat& fmt) {
    // The stored age is scaled by 10000 and then divided by a billion, so an age of 450000 reads
    // as 4.5 billion years.
    const long double years = static_cast<long double>(star.age) * 10000 / 1000000000;
    std::vector<std::string> out = {
        star.desc,
        "Colour: " + star.colour + ", brightness " + general(star.bright, fmt) + ", mass " +
            general(star.mass, fmt),
        "Age: " + general(years, fmt) + " billion years",
    };
    // Zone limits are read from slots 1 to 5, and each inner edge is repeated as the next zone's
    // start. A star flagged as having no planets gets no zone line.
    if (!star.noplanets) {
        const auto& l = star.limits;
        out.push_back("Zones (AU): hot " + general(l[1], fmt) + "-" + general(l[2], fmt) +
                      ", temperate " + general(l[2], fmt) + "-" + general(l[3], fmt) + ", cold " +
                      general(l[3], fmt) + "-" + general(l[4], fmt) + ", frigid " +
                      general(l[4], fmt) + "-" + general(l[5], fmt));
    }
    return out;
}

// Any number outside 1..4 picks index 0, the question mark.
std::string letterof(int k) {
    constexpr std::string_view kLetters = "?ABCD";
    return std::string(1, kLetters[static_cast<std::size_t>(k >= 1 && k <= 4 ? k : 0)]);
}

// "Stellar Phenomenon: " text is cut at its first '!'. Other text loses a leading "Type " and
// everything from " Severe" on, so "Type G5 V Main Sequence Dwarf" gives "G5 V dwarf".
std::string shorttype(const std::string& desc) {
    constexpr std::string_view kPhenomenon = "Stellar Phenomenon: ";
    constexpr std::string_view kType = "Type ";
    constexpr std::string_view kDwarf = " Main Sequence Dwarf";
    std::string_view d = desc;
    if (d.starts_with(kPhenomenon)) {
        d.remove_prefix(kPhenomenon.size());
        return std::string(d.substr(0, d.find('!')));
    }
    if (d.starts_with(kType)) d.remove_prefix(kType.size());
    d = d.substr(0, d.find(" Severe"));
    if (d.ends_with(kDwarf)) return std::string(d.substr(0, d.size() - kDwarf.size())) + " dwarf";
    return std::string(d);
}

}  // namespace orrinth
