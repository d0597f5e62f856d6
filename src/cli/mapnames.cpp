/*
 * Checks --sector-name and --subsector-name values against the map's size, and checks each name
 * for a map-name problem, invalid UTF-8 or a control character. It stops at the first error.
 * laynames then lays the accepted names over a map's own, leaving the map's names where none was
 * given.
 */
#include "cli/mapnames.h"

#include "cli/namecheck.h"
#include "cli/quote.h"
#include "core/utf8.h"

namespace orrinth {

namespace {

constexpr std::size_t kShownValue = 40;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

// Why a name given on the command line cannot name a sector or subsector.
std::optional<std::string> nameproblem(std::string_view name, const std::string& subject) {
    if (std::string problem = mapnameproblem(name, subject); !problem.empty()) return problem;
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t start = pos;
        const char32_t cp = nextcodepoint(name, pos);
        // A U+FFFD decoded from bytes other than its own encoding marks invalid UTF-8; a U+FFFD
        // written in the name passes.
        if (cp == kReplacementChar && name.substr(start, pos - start) != kReplacementUtf8)
            return subject + " is not UTF-8 text";
        if (iscontrol(cp)) return subject + " holds a control character";
    }
    return std::nullopt;
}

}  // namespace

MapNamesTaken takemapnames(const std::optional<std::string>& sector,
                           const std::vector<std::string>& subsectors, MapSize size) {
    MapNamesTaken taken;
    const bool whole = size == MapSize::sector;
    if (sector) {
        if (!whole) {
            taken.error =
                "--sector-name needs a sector map: a subsector map's one name is "
                "--subsector-name A=NAME";
            return taken;
        }
        if ((taken.error = nameproblem(*sector, "--sector-name"))) return taken;
        taken.names.sector = *sector;
    }
    // A sector map has subsectors A to P; a subsector map has only A.
    const char last = whole ? 'P' : 'A';
    for (const std::string& given : subsectors) {
        // Any value not shaped like X=... gets '\0', which fails the range check. For example,
        // "B=Core" gives 'B', but "Core" gives '\0'.
        const char letter = given.size() >= 2 && given[1] == '=' ? given[0] : '\0';
        if (letter < 'A' || letter > last) {
            taken.error = "--subsector-name takes a subsector's letter and its name, " +
                          std::string(whole ? "A to P" : "only A on a subsector map") +
                          ", as A=NAME, not " + quoted(given, kShownValue);
            return taken;
        }
        const std::string subject = "--subsector-name " + std::string(1, letter);
        std::string& name = taken.names.subsector(letter);
        // A filled slot means this letter was already given earlier in the list.
        if (!name.empty()) {
            taken.error = subject + " is given more than once";
            return taken;
        }
        // The name is everything after the two-character "X=" prefix.
        if ((taken.error = nameproblem(std::string_view(given).substr(2), subject))) return taken;
        name = given.substr(2);
    }
    return taken;
}

void laynames(MapNames& names, const MapNames& given) {
    // Empty given names leave the map's own name in place.
    if (!given.sector.empty()) names.sector = given.sector;
    for (std::size_t i = 0; i < given.subsectors.size(); ++i)
        if (!given.subsectors[i].empty()) names.subsectors[i] = given.subsectors[i];
}

}  // namespace orrinth
