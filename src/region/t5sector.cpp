/*
 * Builds T5 tab-delimited sector text: a header from kColumns, one row per hex from its T5World,
 * and XML metadata naming the sector and its subsectors. Names pass through t5field, so a tab or
 * line break cannot split a field or a row. Text written into XML is also escaped for &, < and >.
 */
#include "region/t5sector.h"

#include <array>

namespace orrinth {

namespace {

// clang-format off
constexpr std::array<std::string_view, 15> kColumns = {
    "Hex", "Name", "UWP", "Bases", "Remarks", "Zone", "PBG", "Allegiance", "Stars",
    "{Ix}", "(Ex)", "[Cx]", "Nobility", "W", "SS",
};
// clang-format on

// Nobody lives there, so no polity claims it: the code of an empty, unclaimed system.
constexpr std::string_view kUnclaimed = "--";

// U+0085, U+2028 and U+2029 break lines too.
constexpr std::array<std::string_view, 3> kLineBreaks = {"\xC2\x85", "\xE2\x80\xA8",
                                                         "\xE2\x80\xA9"};

// No zone gives an empty code, so the Zone column is left blank.
std::string_view zonecode(TravelZone zone) {
    switch (zone) {
        case TravelZone::amber:
            return "A";
        case TravelZone::red:
            return "R";
        case TravelZone::none:
            break;
    }
    return {};
}

void appendxmltext(std::string& out, std::string_view text) {
    // Control characters and line breaks become spaces before the escaping is done.
    for (const char c : t5field(text)) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
}

}  // namespace

std::string t5header() {
    std::string line;
    for (const std::string_view column : kColumns) {
        // The tab goes only between columns, never before the first one.
        if (!line.empty()) line += '\t';
        line += column;
    }
    return line + '\n';
}

void appendt5row(std::string& out, const HexSummary& hex, const T5World& world, TravelZone zone) {
    // The 15 fields must stay in the order of kColumns, one for each column.
    const std::array<std::string, 15> fields = {
        hexcode(hex.site.hex),
        t5field(hex.site.name),
        world.uwp,
        "",  // bases: none known
        world.remarks,
        std::string(zonecode(zone)),
        world.pbg,
        std::string(kUnclaimed),
        world.stars,
        "",  // importance, economy, culture and nobility: all of a population
        "",
        "",
        "",
        std::to_string(world.worlds),
        std::string(1, subsectorof(hex.site.hex)),
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '\t';
        out += fields[i];
    }
    out += '\n';
}

std::string t5field(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Each byte below 0x20 (which includes tab, LF and CR) and each DEL becomes one space.
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
            continue;
        }
        bool broke = false;
        for (const std::string_view b : kLineBreaks) {
            // A multibyte break becomes one space, and i skips the rest of its bytes. For example,
            // U+2028 is 3 bytes, so i advances 2 more. Other bytes, including the rest of UTF-8,
            // are copied unchanged.
            if (name.substr(i).starts_with(b)) {
                out += ' ';
                i += b.size() - 1;
                broke = true;
                break;
            }
        }
        if (!broke) out += name[i];
    }
    return out;
}

std::string t5metadata(const RegionMap& map) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Sector>\n  <Name>";
    const std::string& sector = map.names.sector;
    appendxmltext(out,
                  sector.empty() ? "Sector of seed " + std::to_string(map.request.seed) : sector);
    out += "</Name>\n";
    // Only a sector map has several subsectors; a smaller map looks at 'A' alone.
    const int letters = map.request.size == MapSize::sector ? kSubsectorLetters : 1;
    std::string subsectors;
    for (int s = 0; s < letters; ++s) {
        const std::string& name = map.names.subsectors[static_cast<std::size_t>(s)];
        // Unnamed subsectors are left out. When none is named, the Subsectors element is omitted
        // altogether.
        if (name.empty()) continue;
        subsectors += "    <Subsector Index=\"";
        subsectors += static_cast<char>('A' + s);
        subsectors += "\">";
        appendxmltext(subsectors, name);
        subsectors += "</Subsector>\n";
    }
    if (!subsectors.empty()) out += "  <Subsectors>\n" + subsectors + "  </Subsectors>\n";
    return out + "</Sector>\n";
}

}  // namespace orrinth
