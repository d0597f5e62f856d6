/*
 * Writes the Markdown body of a system's note. appendnotebody writes the heading block (title,
 * optional place link, diagram image, system type, Oort cloud, optional command) and the star
 * table. Then, for each separate system in the geometry table, it writes a section headed by the
 * results window's label, listing the planets of that group's first star: a summary table, each
 * present planet's facts with its present moons' facts, and a heading per belt. visitfacts drives
 * NoteFacts, which formats each kind of value as a list item, and BeltName, which runs a belt's
 * facts into one heading. All outside text is escaped with appendmarkdown, and file names go
 * through linktarget.
 */
#include "readout/notebody.h"

#include <string_view>

#include "planets/perstarloop.h"
#include "readout/bodyfacts.h"
#include "readout/markdowntext.h"
#include "readout/terraintext.h"
#include "stars/geometry.h"

namespace orrinth {

namespace {

// Star letters by star number; slot 0 is '?'.
constexpr std::string_view kLetters = "?ABCD";

// One fact as a list item: the readout's label, then its value.
void fact(std::string& out, std::string_view label, std::string_view value) {
    // The label is written as it is and only the value is escaped; nothing is put between them.
    out.append("- ").append(label);
    appendmarkdown(out, value);
    out += '\n';
}

// Each value is escaped, so a '|' inside it cannot split the cell.
void cells(std::string& out, std::initializer_list<std::string_view> values) {
    out += '|';
    for (const std::string_view value : values) {
        out += ' ';
        appendmarkdown(out, value);
        out += " |";
    }
    out += '\n';
}

// The readout's gas list, "78.00% Nitrogen", with commas between the gases
// instead of two spaces after each, which Markdown would fold or turn into a
// line break.
std::string gaslist(const GasesValue& value, const NumFormat& fmt) {
    if (value.none) return "None";
    std::string list;
    const int n = lastslot(value.numgases, value.gases);
    for (int g = 1; g <= n; ++g) {
        const atmos& gas = value.gases[static_cast<std::size_t>(g)];
        if (g > 1) list += ", ";
        // A gas at 78 percent, with two decimals, reads "78.00% Nitrogen".
        list.append(fixed(gas.percent, 2, fmt)).append("% ").append(gas.gas);
    }
    return list;
}

// Writes a body's fact list as list items.
struct NoteFacts {
    std::string& out;
    const NumFormat& fmt;

    void operator()(const FactRow& row, std::string_view value) const {
        // The unit is joined to the value before escaping, so both are escaped together.
        fact(out, row.label, std::string(value).append(row.unit));
    }
    void operator()(const FactRow& row, long double value) const {
        const std::string number =
            row.kind == FactKind::fixed ? fixed(value, row.decimals, fmt) : general(value, fmt);
        fact(out, row.label, number + std::string(row.unit));
    }
    void operator()(const FactRow& row, int value) const {
        fact(out, row.label, integer(value).append(row.unit));
    }
    void operator()(const FactRow& row, const GasesValue& value) const {
        fact(out, row.label, gaslist(value, fmt));
    }
    void operator()(const FactRow& row, const TerrainValue& value) const {
        fact(out, row.label, terraintext(value.terrain, value.kind, fmt));
    }
};

void planetfacts(std::string& out, const Planet& p, const std::string& name, const NumFormat& fmt) {
    // Planets head at level three under their system's level-two section; moons head at level
    // four.
    out += "### ";
    appendmarkdown(out, name);
    out += "\n\n";
    visitfacts<kPlanetFacts>(p, NoteFacts{out, fmt});
    out += '\n';
}

void moonfacts(std::string& out, const moon& m, const std::string& name, int moonno,
               const NumFormat& fmt) {
    out += "#### ";
    // The moon heading extends the planet's name, so moon 2 of "X 1" heads as "X 1 Moon Number:
    // 2".
    appendmarkdown(out, name + " Moon Number: " + integer(moonno));
    out += "\n\n";
    visitfacts<kMoonFacts>(m, NoteFacts{out, fmt});
    out += '\n';
}

// A belt's facts run together, as the readout's line.
struct BeltName {
    std::string& out;
    const NumFormat& fmt;

    void operator()(const FactRow& row, std::string_view value) const {
        out.append(row.label).append(value).append(row.unit);
    }
    void operator()(const FactRow& row, long double value) const {
        out.append(row.label).append(general(value, fmt)).append(row.unit);
    }
};

// Counts only present moons, so the table's count matches the moon sections written below it.
int moonsreported(const Planet& p) {
    int count = 0;
    const int n = lastslot(p.nummoons, p.moons);
    for (int j = 1; j <= n; ++j) count += p.moons[static_cast<std::size_t>(j)].present ? 1 : 0;
    return count;
}

std::string beltname(const Planet& p, const NumFormat& fmt) {
    std::string name;
    visitfacts<kBeltFacts>(p, BeltName{name, fmt});
    return name;
}

// The planets and belts of one star at a glance, in orbit order.
void planettable(std::string& out, const StarPass& pass, const std::string& prefix,
                 const NumFormat& fmt) {
    out += "| Planet | Class | Orbital Distance | Moons | Surface Temp | Hydrosphere | Life |\n";
    out += "|---|---|--:|--:|--:|---|---|\n";
    const int slots = lastslot(pass.numorbits, pass.planetlist);
    int planetno = 0;
    for (int i = 1; i <= slots; ++i) {
        const Planet& p = pass.planetlist[static_cast<std::size_t>(i)];
        const std::string distance = general(p.orbdist, fmt) + " AU";
        if (p.present) {
            cells(out,
                  {prefix + " " + integer(++planetno), p.pclass, distance,
                   integer(moonsreported(p)), integer(p.surftemp) + " degrees C", p.hydro, p.life});
        } else if (p.classno == kClassBelt) {
            // Dashes, not empty cells, which some renderers run together.
            cells(out, {p.pclass, "-", distance, "-", "-", "-", "-"});
        }
    }
    out += '\n';
}

// What the readout lists of one star: its planets with their moons, and its
// belts, in orbit order; "None" when there is neither.
void starplanets(std::string& out, const StarPass& pass, const std::string& prefix,
                 const NumFormat& fmt) {
    const int slots = lastslot(pass.numorbits, pass.planetlist);
    bool any = false;
    // Stops at the first present planet or belt.
    for (int i = 1; i <= slots && !any; ++i) {
        const Planet& p = pass.planetlist[static_cast<std::size_t>(i)];
        any = p.present || p.classno == kClassBelt;
    }
    // With neither, the section says "None" and has no table.
    if (!any) {
        out += "None\n\n";
        return;
    }
    planettable(out, pass, prefix, fmt);
    int planetno = 0;
    for (int i = 1; i <= slots; ++i) {
        const Planet& p = pass.planetlist[static_cast<std::size_t>(i)];
        if (p.present) {
            const std::string name = prefix + " " + integer(++planetno);
            planetfacts(out, p, name, fmt);
            int moonno = 0;
            const int moons = lastslot(p.nummoons, p.moons);
            for (int j = 1; j <= moons; ++j) {
                const moon& m = p.moons[static_cast<std::size_t>(j)];
                if (m.present) moonfacts(out, m, name, ++moonno, fmt);
            }
        } else if (p.classno == kClassBelt) {
            out += "### ";
            appendmarkdown(out, beltname(p, fmt));
            out += "\n\n";
        }
    }
}

void startable(std::string& out, const NoteSystem& s, const NumFormat& fmt) {
    out += "## Stars\n\n";
    out += "| Star | Type | Colour | Brightness | Mass | Age |\n";
    out += "|---|---|---|--:|--:|---|\n";
    for (int k = 1; k <= s.sys.numstars && k <= 4; ++k) {
        const starrec& star = s.sys.stars[static_cast<std::size_t>(k)];
        // A single star is unlettered, as in the readout.
        const std::string name = s.sys.numstars == 1
                                     ? s.starname
                                     : s.starname + " " + kLetters[static_cast<std::size_t>(k)];
        // Ages are kept in units of 10,000 years and read in billions.
        const long double years = static_cast<long double>(star.age) * 10000 / 1000000000;
        cells(out, {name, star.desc, star.colour, general(star.bright, fmt),
                    general(star.mass, fmt), general(years, fmt) + " billion years"});
    }
    out += '\n';
}

void heading(std::string& out, const NoteSystem& s, const NoteLinks& links) {
    out += "# ";
    appendmarkdown(out, s.starname);
    out += "\n\n";
    // The place line and its link to the index note appear only when the note has a place on a
    // map.
    if (!links.place.empty()) {
        appendmarkdown(out, links.place);
        out += " of [";
        appendmarkdown(out, links.uptitle);
        out.append("](").append(linktarget(links.up)).append(")\n\n");
    }
    out += "![";
    appendmarkdown(out, "Orbit diagram of " + s.starname);
    out.append("](").append(linktarget(links.diagram)).append(")\n\n");
    // The system type starts a paragraph, so block markers at its start are escaped too.
    appendmarkdownline(out, s.sys.systemtype);
    out += "\n\nOort Cloud: ";
    appendmarkdown(out, oortcloudtext(s.sys.oortcloud));
    out += "\n\n";
    // The command is one line: no fence can close inside it. The players' notes have none.
    if (!links.command.empty()) out.append("```sh\n").append(links.command).append("\n```\n\n");
}

}  // namespace

void appendnotebody(std::string& out, const NoteSystem& system, const NoteLinks& links,
                    const NumFormat& fmt) {
    heading(out, system, links);
    startable(out, system, fmt);
    const GeometryInfo& info = geometryinfo(system.sys.geometry);
    for (int n = 0; n < info.numsystems; ++n) {
        const int first = info.groups[static_cast<std::size_t>(n)].members[0];
        // passes holds star k at k - 1; a group whose first star has no pass gets "None".
        const auto pass = static_cast<std::size_t>(first - 1);
        out += "## ";
        appendmarkdown(out, system.labels[static_cast<std::size_t>(n)]);
        out += "\n\n";
        if (pass >= system.passes.size()) {
            out += "None\n\n";
            continue;
        }
        starplanets(out, system.passes[pass],
                    system.starname + starletter(first, system.sys.numsystems), fmt);
    }
    // One line end at the end of the file, not two.
    if (out.ends_with("\n\n")) out.pop_back();
}

}  // namespace orrinth
