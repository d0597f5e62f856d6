/*
 * Reads a map's JSON Lines back into a RegionMap, and checks that the file matches the map that
 * its own request draws. The first line is parsed under size bounds and checked for its format,
 * for unknown keys and for its request. The map is then redrawn from that request, and the
 * header's stated shape, chance and count of systems must agree with the redrawn map. Each later
 * line must name the redrawn map's next hex, in order, and hold that hex's system with the same
 * seed, star name and flags. Failures are thrown as a Refusal with a one-line message, which
 * readmap() turns into the returned error.
 */
#include "mapfile/mapread.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "mapfile/keptmap.h"
#include "mapfile/mapjson.h"
#include "mapfile/namesandmarks.h"
#include "systemfile/boundedjson.h"
#include "systemfile/systemread.h"

namespace orrinth {

namespace {

using Json = nlohmann::json;

// Not derived from std::exception, so readmap() catches it apart from library errors, and
// readlines() can catch it to put the line's place before the message.
struct Refusal {
    std::string message;
};

// Never returns, so the code after a refusal runs only when the check passed.
[[noreturn]] void refuse(std::string message) {
    throw Refusal{std::move(message)};
}

// The header's members, in the order the writer puts them; the flags' keys
// follow "chance", and the names and marks, when there are any, "systems".
constexpr std::array kHeaderKeys{"mapformat", "map",    "columns", "rows",       "seed",
                                 "density",   "chance", "systems", "sectorname", "subsectornames",
                                 "marks"};

// A header is a dozen short members, the names of a sector's subsectors, and
// the marks on each of its hexes.
constexpr std::array kHeaderLists{ListBound{"marks", 32 * 40, "marked hexes"}};
// Depth 3 allows the header object, the subsectornames object or marks list inside it, and each
// mark's object. At most 32 * 40 = 1280 marks are allowed. Each text is bounded by the longest hex
// note.
constexpr JsonBounds kHeaderBounds{.depth = 3,
                                   .events = 65536,
                                   .lists = kHeaderLists,
                                   .otherlists = 0,
                                   .texts = {.bytes = kMaxHexNoteBytes}};

// Only spaces, tabs, CRs and line feeds count as blank.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The lines of the text, without their line ends; a last line end ends no line.
std::vector<std::string_view> linesof(std::string_view text) {
    // Both "a\nb\n" and "a\nb" give the lines "a" and "b".
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The header, the first line; a text that is no map may be a system's.
Json parseheader(std::string_view text, std::string_view line) {
    // Problems found here are only noted at first. This gives the system check below a chance to
    // replace them with a better message.
    BoundedJson read;
    std::string problem;
    try {
        read = parsebounded(line, kHeaderBounds);
        if (read.exceeded != JsonExceeded::nothing)
            problem = "its first line holds far more than an Orrinth map's header";
        else if (!read.value.is_object() || !read.value.contains("mapformat"))
            problem = "it is JSON, but not an Orrinth map";
    } catch (const Json::parse_error&) {
        // A line that is not JSON at all is refused without the bounded result being used.
        problem = "its first line is not JSON: not an Orrinth map";
    } catch (const Json::out_of_range&) {
        problem = "its first line holds a number too large to read";
    }
    if (problem.empty()) return std::move(read.value);
    // When the header does not read as a map but the whole text reads as a system file, the
    // message says so instead of giving the JSON problem.
    if (parsesystem(text).system) refuse("it is an Orrinth system, not a map");
    refuse(std::move(problem));
}

const Json& field(const Json& header, const char* key) {
    const auto it = header.find(key);
    // Every field that is read through here is required. A missing one refuses the file.
    if (it == header.end()) refuse(std::string("the header has no field ") + key);
    return *it;
}

std::uint64_t whole(const Json& header, const char* key) {
    const Json& v = field(header, key);
    // A value counts as unsigned only when it is a whole number from 0 upward. Negative numbers
    // and fractions fail.
    if (!v.is_number_unsigned())
        refuse(std::string("the field ") + key + " should be a whole number from 0");
    return v.get<std::uint64_t>();
}

void checkformat(const Json& header) {
    // parseheader() already made sure this key exists.
    const Json& v = header["mapformat"];
    if (!v.is_number_integer() || v.get<std::int64_t>() < 1)
        refuse("the field mapformat should be a version number from 1");
    // Versions from 1 up to kMapFormat are read. A higher version gets its own message, naming
    // both the version in the file and the version read.
    if (v.get<std::int64_t>() > kMapFormat)
        refuse("it was written by a newer Orrinth (map format " +
               std::to_string(v.get<std::int64_t>()) + "); this version reads map format " +
               std::to_string(kMapFormat));
}

void checkkeys(const Json& header) {
    // Any key that is neither in kHeaderKeys nor a flag's key refuses the file, so a misspelt
    // field is caught instead of being ignored.
    for (const auto& item : header.items()) {
        const std::string& key = item.key();
        const bool known =
            std::find(kHeaderKeys.begin(), kHeaderKeys.end(), key) != kHeaderKeys.end() ||
            std::any_of(kRegionFlags.begin(), kRegionFlags.end(),
                        [&](const RegionFlagNames& f) { return f.key == key; });
        if (!known)
            refuse("the header holds a field " + key + ", which no map format " +
                   std::to_string(kMapFormat) + " has");
    }
}

// Every flag must be present and be a boolean. No default is taken for a missing one.
MapRequest requestof(const Json& header) {
    MapRequest request;
    const Json& size = field(header, "map");
    const auto named = size.is_string() ? mapsizenamed(size.get<std::string>()) : std::nullopt;
    if (!named) refuse("the field map should be subsector or sector");
    request.size = *named;
    const Json& seed = field(header, "seed");
    if (!seed.is_number_unsigned())
        refuse("the field seed should be a whole number from 0 to 18446744073709551615");
    request.seed = seed.get<std::uint64_t>();
    const Json& density = field(header, "density");
    const auto dense =
        density.is_string() ? densitynamed(density.get<std::string>()) : std::nullopt;
    if (!dense) refuse("the field density should be rift, sparse, scattered, standard or dense");
    request.density = *dense;
    for (const RegionFlagNames& f : kRegionFlags) {
        const Json& v = field(header, std::string(f.key).c_str());
        if (!v.is_boolean()) refuse("the field " + std::string(f.key) + " should be true or false");
        request.flags.*f.member = v.get<bool>();
    }
    return request;
}

// For example "map seed 42 at standard density".
std::string densityphrase(const MapRequest& request) {
    return "map seed " + std::to_string(request.seed) + " at " +
           std::string(densityinfo(request.density).name) + " density";
}

// The shape, chance and count the header states against those of its request.
void checkstated(const Json& header, const RegionMap& map) {
    // The columns and rows are compared as unsigned, so a negative value fails in whole() before
    // the comparison.
    const MapShape& shape = mapshape(map.request.size);
    if (whole(header, "columns") != static_cast<std::uint64_t>(shape.columns) ||
        whole(header, "rows") != static_cast<std::uint64_t>(shape.rows))
        refuse("the header's columns and rows are not a " + std::string(shape.name) + "'s (" +
               std::to_string(shape.columns) + " by " + std::to_string(shape.rows) + ")");
    const DensityInfo& d = densityinfo(map.request.density);
    const Json& chance = field(header, "chance");
    // The comparison is exact: the stated double must equal the same division that appendrequest()
    // writes.
    if (!chance.is_number() || chance.get<double>() != static_cast<double>(d.numerator) /
                                                           static_cast<double>(d.denominator))
        refuse("the field chance is not " + std::string(d.name) + " density's (" +
               std::string(d.chance) + ")");
    const std::uint64_t systems = whole(header, "systems");
    // The count must equal the number of hexes that the request draws, not just be any plausible
    // number.
    if (systems != map.hexes.size())
        refuse("the header counts " + std::to_string(systems) + " systems, but " +
               densityphrase(map.request) + " has " + std::to_string(map.hexes.size()));
}

// "0206" at the front of a hex line, {"hex":"0206",...
constexpr std::string_view kHexStart = "{\"hex\":\"";
// A hex code is two digits of column and then two digits of row: "0206" is column 2, row 6.
constexpr std::size_t kHexDigits = 4;
// 8 + 4 + 2 = 14 characters, as in {"hex":"0206", so the system's members start at offset 14.
constexpr std::size_t kHexPrefix = kHexStart.size() + kHexDigits + 2;  // the quote and comma

Hex hexat(std::string_view line, const MapShape& shape) {
    // The line must be longer than the prefix, so at least one character follows the comma.
    const bool framed = line.size() > kHexPrefix && line.starts_with(kHexStart) &&
                        line.substr(kHexStart.size() + kHexDigits, 2) == "\",";
    const std::string_view code = framed ? line.substr(kHexStart.size(), kHexDigits) : "";
    const bool digits = framed && std::all_of(code.begin(), code.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) refuse("it does not start with its hex, as {\"hex\":\"0101\",");
    const Hex hex{(code[0] - '0') * 10 + (code[1] - '0'), (code[2] - '0') * 10 + (code[3] - '0')};
    // Columns and rows start at 1. "0000", or a column past the shape's width, is refused.
    if (hex.column < 1 || hex.column > shape.columns || hex.row < 1 || hex.row > shape.rows)
        refuse("hex " + std::string(code) + " lies outside a " + std::string(shape.name) + " (" +
               std::to_string(shape.columns) + " columns, " + std::to_string(shape.rows) +
               " rows)");
    return hex;
}

// Where hex `i` of the map should be, why `hex` cannot be.
void checkplace(Hex hex, std::size_t i, const RegionMap& map) {
    const auto& hexes = map.hexes;
    if (i < hexes.size() && hexes[i].site.hex == hex) return;
    const auto it = std::find_if(hexes.begin(), hexes.end(),
                                 [&](const HexSummary& h) { return h.site.hex == hex; });
    if (it == hexes.end())
        refuse("hex " + hexcode(hex) + " holds no system on " + densityphrase(map.request));
    if (static_cast<std::size_t>(it - hexes.begin()) < i)
        refuse("hex " + hexcode(hex) + " comes again, or out of the order of the hex numbers");
    refuse("hex " + hexcode(hex) + " comes where hex " + hexcode(hexes[i].site.hex) +
           " should: hex " + hexcode(hexes[i].site.hex) + " is missing");
}

// The system of a hex line whose hex is `site`'s, made as the map makes it.
Generation hexsystem(std::string_view line, const HexSite& site, const MapRequest& request) {
    // Swaps the {"hex":"0206", prefix for a lone "{", so the rest of the line parses as a system
    // object.
    std::string system = "{";
    system.append(line.substr(kHexPrefix));
    SystemRead read = parsesystem(system);
    if (!read.system) refuse(read.error);
    Generation& g = read.system->generation;
    // A system with no origin, with another seed, or with a nonzero again value is not the one
    // this hex draws.
    if (!g.origin || g.origin->seed != site.seed || g.origin->again != 0)
        refuse("its system's seed is not the hex's, " + std::to_string(site.seed) +
               " on map seed " + std::to_string(request.seed));
    if (g.starname != site.name)
        refuse("its star's name is not the hex's, " + site.name + " on map seed " +
               std::to_string(request.seed));
    if (g.flags != request.flags) refuse("its system's boxes are not the header's");
    return std::move(g);
}

MapRead readlines(std::string_view text) {
    if (blank(text)) refuse("the file is empty");
    if (text.size() > kMaxMapBytes)
        refuse("it is larger than any Orrinth map (over " + std::to_string(kMaxMapBytes >> 20) +
               " MB)");
    // With no line end, end is npos and the whole text is the header.
    const std::size_t end = text.find('\n');
    const Json header = parseheader(text, text.substr(0, end));
    const std::string_view rest = end == std::string_view::npos ? "" : text.substr(end + 1);
    checkformat(header);
    checkkeys(header);
    MapRead read;
    // The hexes are redrawn from the seed here. Every check that follows compares the file against
    // this redrawn list.
    read.map = regionmap(requestof(header));
    RegionMap& map = *read.map;
    checkstated(header, map);
    if (std::string problem = readnamesandmarks(header, map); !problem.empty())
        refuse("the header: " + problem);
    // Counted before any is held: a text of a million short lines is no map.
    const std::size_t hexlines =
        static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) +
        (rest.empty() || rest.back() == '\n' ? 0 : 1);
    // Refused before linesof() builds its vector, so an oversized file is never split up.
    if (hexlines > map.hexes.size())
        refuse("it holds " + std::to_string(hexlines) + " hex lines for the " +
               std::to_string(map.hexes.size()) + " systems of " + densityphrase(map.request));
    const std::vector<std::string_view> lines = linesof(rest);
    const MapShape& shape = mapshape(map.request.size);
    read.systems.reserve(hexlines);
    for (std::size_t i = 0; i < hexlines; ++i) {
        std::string where = "line " + std::to_string(i + 2);
        try {
            const Hex hex = hexat(lines[i], shape);
            where += " (hex " + hexcode(hex) + ")";
            checkplace(hex, i, map);
            HexSummary& summary = map.hexes[i];
            read.systems.push_back(hexsystem(lines[i], summary.site, map.request));
            const Generation& g = read.systems.back();
            // The summary is rebuilt from the site together with the parsed system and its passes,
            // replacing the one drawn from the seed alone.
            summary = summarisehex(HexSite(summary.site), g.sys, g.passes);
        } catch (const Refusal& refusal) {
            // Throws again with the line and, once it is known, the hex before the message.
            refuse(where + ": " + refusal.message);
        }
    }
    // Too many lines were refused earlier. Here the first missing hex is hexes[hexlines].
    if (hexlines < map.hexes.size())
        refuse("it ends after " + std::to_string(hexlines) + " of the map's " +
               std::to_string(map.hexes.size()) + " systems: hex " +
               hexcode(map.hexes[hexlines].site.hex) + " is missing; the file is cut short");
    return read;
}

}  // namespace

// Every failure becomes an empty map with an error message. Out of memory is reported apart from
// other library exceptions, so it is caught before them.
MapRead readmap(std::string_view text) {
    try {
        return readlines(text);
    } catch (const Refusal& refusal) {
        return {std::nullopt, {}, refusal.message};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, {}, "there is not enough memory to read it"};
    } catch (const std::exception& e) {
        return {std::nullopt, {}, std::string("it could not be read: ") + e.what()};
    }
}

}  // namespace orrinth
