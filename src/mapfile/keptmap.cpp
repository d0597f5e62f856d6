/*
 * Writes and reads the kept map file. The file is pretty-printed JSON holding the map's size,
 * seed, density and flags, its names, only the hexes that differ from what the seed draws, and the
 * non-blank marks. Reading parses within fixed bounds, then checks the format, the top-level keys,
 * the request, the names, the hexes and the marks in that order. Each check throws a Refusal whose
 * message readkeptmap returns in place of a map. The hexes are rebuilt by drawing the seed's sites
 * again and applying each edit. appendnamesandmarks and readnamesandmarks do the same for the
 * names and marks inside a JSON Lines object.
 */
#include "mapfile/keptmap.h"

#include <algorithm>
#include <array>
#include <new>
#include <span>
#include <utility>

#include "core/namelimit.h"
#include "core/utf8.h"
#include "flow/systemmaker.h"
#include "mapfile/mapread.h"
#include "mapfile/namesandmarks.h"
#include "systemfile/boundedjson.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemread.h"

namespace orrinth {

namespace {

using Json = nlohmann::json;

// clang-format off
// zone,             word in the file
constexpr std::array<std::pair<TravelZone, std::string_view>, 3> kZoneWords = {{
    {TravelZone::none,  "none"},
    {TravelZone::amber, "amber"},
    {TravelZone::red,   "red"},
}};
// clang-format on

std::string_view zoneword(TravelZone zone) {
    // A zone missing from the table is written as none.
    for (const auto& [z, word] : kZoneWords)
        if (z == zone) return word;
    return "none";
}

// ---- writing ----

void line(std::string& out, int depth, std::string_view key) {
    // Two spaces for each depth, then the quoted key and ": ": depth 1 and "seed" give `  "seed":
    // `.
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    appendjsonstring(out, key);
    out += ": ";
}

// The hexes whose site is not the one the seed draws, each as one line.
std::vector<std::string> hexedits(const RegionMap& map) {
    const MapRequest& r = map.request;
    const std::vector<HexSite> drawn = occupiedhexes(r.seed, r.size, r.density);
    std::vector<std::string> edits;
    auto d = drawn.begin();
    auto c = map.hexes.begin();
    while (d != drawn.end() || c != map.hexes.end()) {
        // With drawn at 0102 and current at 0101, hexbefore(0101, 0102) holds, so only the current
        // hex is taken and written as a placed system.
        const bool takedrawn =
            c == map.hexes.end() || (d != drawn.end() && !hexbefore(c->site.hex, d->hex));
        const bool takecurrent =
            d == drawn.end() || (c != map.hexes.end() && !hexbefore(d->hex, c->site.hex));
        std::string edit = "{\"hex\": \"" + hexcode(takedrawn ? d->hex : c->site.hex) + "\"";
        // Cases: a drawn hex with no current one is emptied; a current hex that was not drawn, or
        // whose seed differs, gets its seed and name; the same seed under another name gets its
        // name only.
        if (!takecurrent) {
            edit += ", \"empty\": true";
        } else if (!takedrawn || c->site.seed != d->seed) {
            edit += ", \"seed\": " + std::to_string(c->site.seed) + ", \"name\": ";
            appendjsonstring(edit, c->site.name);
        } else if (c->site.name != d->name) {
            edit += ", \"name\": ";
            appendjsonstring(edit, c->site.name);
        } else {
            // An unchanged hex writes no line.
            edit.clear();
        }
        if (!edit.empty()) edits.push_back(edit + "}");
        if (takedrawn) ++d;
        if (takecurrent) ++c;
    }
    return edits;
}

// One hex's marks as an object on one line; `compact` as JSON Lines write.
std::string marksline(const HexMarks& marks, bool compact = false) {
    // The compact form drops the spaces after colons and commas: {"hex":"0101","visited":true}
    // instead of {"hex": "0101", "visited": true}.
    const std::string_view colon = compact ? "\":" : "\": ";
    const std::string_view comma = compact ? ",\"" : ", \"";
    std::string text = "{\"hex" + std::string(colon) + "\"" + hexcode(marks.hex) + "\"";
    const auto member = [&](std::string_view key) {
        text += comma;
        text += key;
        text += colon;
    };
    // Only members that differ from a blank mark are written; readmarks restores the defaults for
    // those left out.
    if (!marks.note.empty()) {
        member("note");
        appendjsonstring(text, marks.note);
    }
    if (marks.zone != TravelZone::none) {
        member("zone");
        appendjsonstring(text, zoneword(marks.zone));
    }
    if (marks.visited) {
        member("visited");
        text += "true";
    }
    return text + "}";
}

void appendlist(std::string& out, std::string_view key, const std::vector<std::string>& items) {
    // An empty list writes no key at all, and the reader treats a missing list as no entries.
    if (items.empty()) return;
    out += ",\n";
    line(out, 1, key);
    out += "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items are indented four spaces and the closing bracket two, with a comma after every
        // item but the last.
        out += "    " + items[i];
        out += i + 1 < items.size() ? ",\n" : "\n";
    }
    out += "  ]";
}

void appendnames(std::string& out, const RegionMap& map) {
    // The sector name is written only when set, and subsectornames only for lettered subsectors
    // that have names; a map with no names writes neither.
    if (!map.names.sector.empty()) {
        out += ",\n";
        line(out, 1, "sectorname");
        appendjsonstring(out, map.names.sector);
    }
    std::vector<std::string> letters;
    for (char letter = 'A'; letter < 'A' + kSubsectorLetters; ++letter) {
        const std::string& name = map.names.subsector(letter);
        if (name.empty()) continue;
        std::string entry;
        line(entry, 2, std::string(1, letter));
        appendjsonstring(entry, name);
        letters.push_back(std::move(entry));
    }
    if (letters.empty()) return;
    out += ",\n";
    line(out, 1, "subsectornames");
    out += "{\n";
    for (std::size_t i = 0; i < letters.size(); ++i)
        out += letters[i] + (i + 1 < letters.size() ? ",\n" : "\n");
    out += "  }";
}

// ---- reading ----

struct Refusal {
    // The message shown to the user, thrown by every check and caught by readkeptmap,
    // readnamesandmarks, and eachentry, which prefixes it.
    std::string message;
};

[[noreturn]] void refuse(std::string message) {
    throw Refusal{std::move(message)};
}

// checkkeys also accepts each region flag's key, at the top level only.
constexpr std::array kTopKeys{"orrinthmap",     "map",   "seed", "density", "sectorname",
                              "subsectornames", "hexes", "marks"};

// 32 times 40, 1280 hexes: each list may hold that many entries.
constexpr std::size_t kMaxHexes = 32 * 40;
constexpr std::array kLists{ListBound{"hexes", kMaxHexes, "hexes"},
                            ListBound{"marks", kMaxHexes, "marked hexes"}};
// Two lists of a sector's every hex, each entry a handful of members.
constexpr JsonBounds kBounds{.depth = 3,
                             .events = 65536,
                             .lists = kLists,
                             .otherlists = 0,
                             .texts = {.bytes = kMaxHexNoteBytes}};

std::string where(Hex hex) {
    return "hex " + hexcode(hex);
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

Json parsefile(std::string_view text) {
    // Cheap checks come before parsing: blank text, then size, shown in MB by shifting right 20
    // bits.
    if (blank(text)) refuse("the file is empty");
    if (text.size() > kMaxKeptMapBytes)
        refuse("it is larger than any Orrinth map file (over " +
               std::to_string(kMaxKeptMapBytes >> 20) + " MB)");
    BoundedJson read;
    std::string problem;
    try {
        read = parsebounded(text, kBounds);
        // A limit hit while a key was being read is reported as far too much for a map; any other
        // limit as not a map file.
        if (read.exceeded == JsonExceeded::textbytes)
            problem = "a text of the file is longer than " +
                      std::to_string(kMaxHexNoteBytes >> 10) + " KB, more than a note holds";
        else if (read.exceeded != JsonExceeded::nothing && !read.key.empty())
            problem = "it holds far more than an Orrinth map file";
        else if (read.exceeded != JsonExceeded::nothing)
            problem = "it is JSON, but not an Orrinth map file";
        else if (!read.value.is_object() || !read.value.contains("orrinthmap"))
            problem = "it is JSON, but not an Orrinth map file";
    } catch (const Json::parse_error&) {
        problem = "it is not JSON: not an Orrinth map file";
    } catch (const Json::out_of_range&) {
        problem = "it holds a number too large to read";
    }
    if (problem.empty()) return std::move(read.value);
    // Only on failure is the text tried as a system file, so a misplaced system gets its own
    // message.
    if (parsesystem(text).system) refuse("it is an Orrinth system, not a map");
    refuse(std::move(problem));
}

void checkformat(const Json& file) {
    const Json& v = file["orrinthmap"];
    // The format must be an integer of at least 1; a later format than kKeptMapFormat is refused
    // with both numbers.
    if (!v.is_number_integer() || v.get<std::int64_t>() < 1)
        refuse("the field orrinthmap should be a format number from 1");
    if (v.get<std::int64_t>() > kKeptMapFormat)
        refuse("a map file of a later Orrinth (format " + std::to_string(v.get<std::int64_t>()) +
               "); this one reads format " + std::to_string(kKeptMapFormat));
}

bool knownkey(std::string_view key, std::span<const char* const> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

void checkkeys(const Json& object, std::span<const char* const> keys, const std::string& owner) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        // Region flag keys are allowed only when owner is empty, which marks the top level.
        const bool flag =
            owner.empty() && std::any_of(kRegionFlags.begin(), kRegionFlags.end(),
                                         [&](const RegionFlagNames& f) { return f.key == key; });
        if (!flag && !knownkey(key, keys))
            refuse((owner.empty() ? "the file" : owner) + " holds a field " + key +
                   ", which no map file of format " + std::to_string(kKeptMapFormat) + " has");
    }
}

const Json& field(const Json& object, const std::string& key) {
    const auto it = object.find(key);
    if (it == object.end()) refuse("the file has no field " + key);
    return *it;
}

std::uint64_t seedof(const Json& v, const std::string& subject) {
    // Negative, fractional and non-numeric values are all refused, since nlohmann holds only
    // non-negative integers as unsigned.
    if (!v.is_number_unsigned())
        refuse(subject + " should be a whole number from 0 to 18446744073709551615");
    return v.get<std::uint64_t>();
}

MapRequest requestof(const Json& file) {
    MapRequest request;
    const Json& size = field(file, "map");
    const auto named = size.is_string() ? mapsizenamed(size.get<std::string>()) : std::nullopt;
    if (!named) refuse("the field map should be subsector or sector");
    request.size = *named;
    request.seed = seedof(field(file, "seed"), "the field seed");
    const Json& density = field(file, "density");
    const auto dense =
        density.is_string() ? densitynamed(density.get<std::string>()) : std::nullopt;
    if (!dense) refuse("the field density should be rift, sparse, scattered, standard or dense");
    request.density = *dense;
    // Every region flag must be present and a boolean; field refuses a missing one.
    for (const RegionFlagNames& f : kRegionFlags) {
        const Json& v = field(file, std::string(f.key));
        if (!v.is_boolean()) refuse("the field " + std::string(f.key) + " should be true or false");
        // Sets the RegionFlags member that the table's pointer to member names.
        request.flags.*f.member = v.get<bool>();
    }
    return request;
}

std::string text(const Json& v, const std::string& subject) {
    if (!v.is_string()) refuse(subject + " should be a text");
    return v.get<std::string>();
}

std::string mapname(const Json& v, const std::string& subject) {
    std::string name = text(v, subject);
    if (std::string problem = mapnameproblem(name, subject); !problem.empty()) refuse(problem);
    return name;
}

void readnames(const Json& file, RegionMap& map) {
    const bool sector = map.request.size == MapSize::sector;
    if (const auto it = file.find("sectorname"); it != file.end()) {
        if (!sector) refuse("a subsector map has no sector name: name its subsector A");
        map.names.sector = mapname(*it, "the sector's name");
    }
    const auto it = file.find("subsectornames");
    if (it == file.end()) return;
    if (!it->is_object()) refuse("the field subsectornames should map letters to names");
    // A subsector map accepts only letter A, a sector A to P.
    const char last = sector ? 'P' : 'A';
    for (const auto& item : it->items()) {
        const std::string& letter = item.key();
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] > last)
            refuse("subsectornames holds " + letter + ", not a subsector letter of a " +
                   std::string(mapshape(map.request.size).name) +
                   (sector ? " (A to P)" : " (only A)"));
        map.names.subsector(letter[0]) = mapname(item.value(), "subsector " + letter + "'s name");
    }
}

Hex hexof(const Json& entry, const MapShape& shape) {
    if (!entry.is_object()) refuse("each entry should be an object with its hex");
    const auto it = entry.find("hex");
    const std::string code = it != entry.end() && it->is_string() ? it->get<std::string>() : "";
    if (code.size() != 4 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        refuse("each entry should start with its hex, as \"hex\": \"0101\"");
    // The first two digits give the column and the last two the row: "0312" is column 3, row 12.
    const Hex hex{(code[0] - '0') * 10 + (code[1] - '0'), (code[2] - '0') * 10 + (code[3] - '0')};
    if (hex.column < 1 || hex.column > shape.columns || hex.row < 1 || hex.row > shape.rows)
        refuse(where(hex) + " lies outside a " + std::string(shape.name) + " (" +
               std::to_string(shape.columns) + " columns, " + std::to_string(shape.rows) +
               " rows)");
    return hex;
}

// A star's name, as orrinth-gen --name takes it.
std::string starname(const Json& v, const std::string& subject) {
    // Non-empty, with no C0 or C1 control code point or DEL, and within namelengthproblem's limit.
    std::string name = text(v, subject);
    if (name.empty()) refuse(subject + " is empty");
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t cp = nextcodepoint(name, pos);
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) refuse(subject + " holds a control character");
    }
    if (auto problem = namelengthproblem(name, subject)) refuse(*problem);
    return name;
}

std::vector<HexSite>::iterator siteat(std::vector<HexSite>& sites, Hex hex) {
    // Relies on `sites` being in hexbefore order; returns the site at `hex` or the place where one
    // would be inserted.
    return std::lower_bound(sites.begin(), sites.end(), hex,
                            [](const HexSite& s, Hex h) { return hexbefore(s.hex, h); });
}

// Entries of a list, each with its hex, in hex order; a hex twice is refused.
template <typename Read>
void eachentry(const Json& file, const char* key, const MapShape& shape, Read read) {
    const auto it = file.find(key);
    if (it == file.end()) return;
    if (!it->is_array()) refuse(std::string("the field ") + key + " should be a list");
    std::vector<Hex> seen;
    for (const Json& entry : *it) {
        const Hex hex = hexof(entry, shape);
        // Duplicates are refused before the entry is read.
        if (std::find(seen.begin(), seen.end(), hex) != seen.end())
            refuse(std::string(key) + " holds " + where(hex) + " twice");
        seen.push_back(hex);
        try {
            read(hex, entry);
        } catch (const Refusal& r) {
            // Rethrows with the list and the hex in front, as "hexes, hex 0101: the star's name is
            // empty".
            refuse(std::string(key) + ", " + where(hex) + ": " + r.message);
        }
    }
}

void readhexes(const Json& file, RegionMap& map) {
    const MapRequest& r = map.request;
    // Starts from the sites the seed draws; the entries only edit them.
    std::vector<HexSite> sites = occupiedhexes(r.seed, r.size, r.density);
    const std::string drawnon = " on map seed " + std::to_string(r.seed) + " at " +
                                std::string(densityinfo(r.density).name) + " density";
    constexpr std::array kHexKeys{"hex", "empty", "seed", "name"};
    eachentry(file, "hexes", mapshape(r.size), [&](Hex hex, const Json& entry) {
        checkkeys(entry, kHexKeys, "the entry");
        const auto site = siteat(sites, hex);
        const bool drawn = site != sites.end() && site->hex == hex;
        if (entry.contains("empty")) {
            // size 2 allows only the hex and empty, and empty must be exactly true.
            if (entry.size() != 2 || entry["empty"] != true)
                refuse("an emptied hex holds \"empty\": true and nothing else");
            if (!drawn) refuse("it is emptied, but holds no system" + drawnon);
            // Erasing keeps the order, so later lower_bound lookups stay valid.
            sites.erase(site);
            return;
        }
        if (!entry.contains("name")) refuse("a renamed or placed system needs its name");
        std::string name = starname(entry["name"], "the star's name");
        if (entry.contains("seed")) {
            const std::uint64_t seed = seedof(entry["seed"], "the seed");
            // A hex with a seed replaces the drawn site or, when none was drawn, is inserted at
            // its sorted place.
            if (drawn) {
                *site = HexSite{hex, seed, std::move(name)};
            } else {
                sites.insert(site, HexSite{hex, seed, std::move(name)});
            }
            return;
        }
        // A name without a seed only renames a drawn site.
        if (!drawn)
            refuse("it is renamed, but holds no system" + drawnon +
                   "; a placed system needs its "
                   "seed");
        site->name = std::move(name);
    });
    // The hexes are rebuilt from the edited sites with empty summaries; summarisemap fills them.
    map.hexes.clear();
    map.hexes.reserve(sites.size());
    for (HexSite& site : sites) map.hexes.emplace_back().site = std::move(site);
}

TravelZone zoneof(const Json& v) {
    const std::string word = v.is_string() ? v.get<std::string>() : "";
    for (const auto& [zone, name] : kZoneWords)
        if (name == word) return zone;
    // refuse does not return, so no value is needed after the loop.
    refuse("the zone should be none, amber or red");
}

void readmarks(const Json& file, RegionMap& map) {
    constexpr std::array kMarkKeys{"hex", "note", "zone", "visited"};
    eachentry(file, "marks", mapshape(map.request.size), [&](Hex hex, const Json& entry) {
        checkkeys(entry, kMarkKeys, "the entry");
        HexMarks marks{hex, {}, TravelZone::none, false};
        if (const auto it = entry.find("note"); it != entry.end())
            marks.note = text(*it, "the note");
        if (const auto it = entry.find("zone"); it != entry.end()) marks.zone = zoneof(*it);
        if (const auto it = entry.find("visited"); it != entry.end()) {
            if (!it->is_boolean()) refuse("visited should be true or false");
            marks.visited = it->get<bool>();
        }
        // Marks that are blank after reading are dropped, so they never show as entries.
        if (!marks.blank()) map.marks.push_back(std::move(marks));
    });
    // Sorted by hex, whatever order the file lists them in.
    std::sort(map.marks.begin(), map.marks.end(),
              [](const HexMarks& a, const HexMarks& b) { return hexbefore(a.hex, b.hex); });
}

// Each step relies on the ones before: the request must be read before the names and hexes, which
// depend on its size, seed and density.
RegionMap readfile(std::string_view text) {
    const Json file = parsefile(text);
    checkformat(file);
    checkkeys(file, kTopKeys, "");
    RegionMap map;
    map.request = requestof(file);
    readnames(file, map);
    readhexes(file, map);
    readmarks(file, map);
    return map;
}

}  // namespace

std::string keptmapbytes(const RegionMap& map) {
    const MapRequest& r = map.request;
    // Key order: format, map, seed, density, then every flag, then names, hexes and marks, each on
    // its own line, ending in a newline.
    std::string out = "{\n";
    line(out, 1, "orrinthmap");
    out += std::to_string(kKeptMapFormat) + ",\n";
    line(out, 1, "map");
    appendjsonstring(out, mapshape(r.size).name);
    out += ",\n";
    line(out, 1, "seed");
    out += std::to_string(r.seed) + ",\n";
    line(out, 1, "density");
    appendjsonstring(out, densityinfo(r.density).name);
    for (const RegionFlagNames& f : kRegionFlags) {
        out += ",\n";
        line(out, 1, f.key);
        out += r.flags.*f.member ? "true" : "false";
    }
    appendnames(out, map);
    // Recomputes the seed's drawn sites, so only the hexes that differ from them are written.
    appendlist(out, "hexes", hexedits(map));
    std::vector<std::string> marks;
    for (const HexMarks& m : map.marks)
        if (!m.blank()) marks.push_back(marksline(m));
    appendlist(out, "marks", marks);
    out += "\n}\n";
    return out;
}

KeptMapRead readkeptmap(std::string_view text) {
    try {
        return {readfile(text), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "there is not enough memory to read it"};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("it could not be read: ") + e.what()};
    }
}

// Appends members, each with a leading comma, to an object the caller has opened and already put
// at least one member into.
void appendnamesandmarks(std::string& out, const RegionMap& map) {
    if (!map.names.sector.empty()) {
        out += ",\"sectorname\":";
        appendjsonstring(out, map.names.sector);
    }
    bool first = true;
    for (char letter = 'A'; letter < 'A' + kSubsectorLetters; ++letter) {
        const std::string& name = map.names.subsector(letter);
        if (name.empty()) continue;
        // The first named subsector also opens the nested object, which is closed only when one
        // was written.
        out += first ? ",\"subsectornames\":{\"" : ",\"";
        out += letter;
        out += "\":";
        appendjsonstring(out, name);
        first = false;
    }
    if (!first) out += '}';
    first = true;
    for (const HexMarks& m : map.marks) {
        if (m.blank()) continue;
        out += first ? ",\"marks\":[" : ",";
        out += marksline(m, true);
        first = false;
    }
    if (!first) out += ']';
}

// Returns an empty text on success. On a refusal the names or marks read before it stay in the
// map, and exceptions other than Refusal pass through.
std::string readnamesandmarks(const nlohmann::json& object, RegionMap& map) {
    try {
        readnames(object, map);
        readmarks(object, map);
        return {};
    } catch (const Refusal& refusal) {
        return refusal.message;
    }
}

KeptMapRead readanymap(std::string_view text) {
    // The JSON Lines' header opens their first line; a kept map is pretty-printed.
    if (!text.starts_with("{\"mapformat\"")) return readkeptmap(text);
    MapRead read = readmap(text);
    return {std::move(read.map), std::move(read.error)};
}

void summarisemap(RegionMap& map) {
    GenerationRequest request;
    request.flags = map.request.flags;
    // Made with the map's flags and the default NumFormat, so summaries use the same systems
    // orrinth-gen makes without a number format.
    SystemMaker maker(std::move(request));
    for (HexSummary& hex : map.hexes) {
        const Generation& g = maker.make(hex.site.seed, hex.site.name);
        // The site is copied first, because the assignment replaces the whole hex, its site
        // included.
        hex = summarisehex(HexSite(hex.site), g.sys, g.passes);
    }
}

}  // namespace orrinth
