#include "systemfile/systemread.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/namelimit.h"
#include "readout/terraintext.h"
#include "stars/geometry.h"
#include "systemfile/boundedjson.h"
#include "systemfile/fieldreader.h"
#include "systemfile/savedtext.h"
#include "systemfile/starfields.h"
#include "systemfile/systemfields.h"

namespace orrinth {

namespace {

using Json = nlohmann::json;
using fieldread::FieldReader;
using fieldread::Node;
using fieldread::Refusal;
using fieldread::refuse;

// The schema nests nine levels deep (a moon's gas's share); far deeper input is
// another kind of file, refused before it fills memory with empty lists.
constexpr int kMaxDepth = 16;
// A saved system holds some tens of thousands of values.
constexpr std::size_t kMaxValues = 2'000'000;

// The longest lists a generation makes, so a longer one is refused before its
// entries are built. Orbits: an M red giant's 3d6 + 1 with core and nova's +3.
// Moons: a class J planet's 2d6 - 3 D moons and 1d6 - 5 each of F, G and K,
// each count +6 for a mass above 500 and over 12 planets. Gases: up to 39
// major ones (shares of at least 10, 12, 2, then 1 each, until 60 percent),
// then trace gases of at least 0.01 percent each until 100.
// clang-format off
constexpr std::array kLists{
    //         key         entries  what
    ListBound{"stars",     4,       "stars"},
    ListBound{"slots",     22,      "orbits for one star"},
    ListBound{"moons",     36,      "moons for one planet"},
    ListBound{"gases",     4100,    "gases for one body"},
    ListBound{"boxes",     4,       "boxes"},
    ListBound{"sysboxes",  4,       "system-type texts"},
    ListBound{"limits",    5,       "zone limits"},
};
// clang-format on

constexpr JsonBounds kSystemBounds{kMaxDepth, kMaxValues, kLists, 4100, kSavedText};

// The "N at L, column C" of a byte offset into the text.
std::string position(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "it holds a text of more than 1 MB (a field text)": the first words, the bound, where.
std::string overtext(const std::string& bound, const std::string& key) {
    return "it holds a text of more than " + bound + (key.empty() ? "" : " (a field " + key + ")");
}

[[noreturn]] void refuseovertext(JsonExceeded bound, const std::string& key) {
    const std::string past = bound == JsonExceeded::textbytes
                                 ? std::to_string(kSavedText.bytes >> 20) + " MB"
                             : bound == JsonExceeded::textlines
                                 ? std::to_string(kSavedText.lines) + " lines"
                                 : std::to_string(kSavedText.linebytes >> 10) + " KB on one line";
    refuse(overtext(past, key) + ", far more than an Orrinth readout or a person's notes");
}

[[noreturn]] void refuselist(const BoundedJson& read) {
    if (read.list)
        refuse("it lists more than " + std::to_string(read.list->entries) + " " + read.list->what +
               ", more than Orrinth ever makes");
    refuse(read.key.empty()
               ? std::string("it holds a list longer than any in an Orrinth system")
               : "the field " + read.key + " holds a list longer than any in an Orrinth system");
}

Json parsestrict(std::string_view text) {
    BoundedJson read = parsebounded(text, kSystemBounds);
    switch (read.exceeded) {
        case JsonExceeded::depth:
            refuse("it is nested far deeper than an Orrinth system");
        case JsonExceeded::events:
            refuse("it holds far more values than an Orrinth system");
        case JsonExceeded::list:
            refuselist(read);
        case JsonExceeded::textbytes:
        case JsonExceeded::textlines:
        case JsonExceeded::linebytes:
            refuseovertext(read.exceeded, read.key);
        case JsonExceeded::nothing:
            break;
    }
    return std::move(read.value);
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A text in UTF-16 or UTF-32 by its byte-order mark, or by the zero bytes
// around its first character (JSON begins with ASCII): its name, or none.
const char* wideencoding(std::string_view text) {
    const auto starts = [&](std::string_view head) { return text.substr(0, head.size()) == head; };
    using namespace std::string_view_literals;
    if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv)) return "UTF-32";
    if (starts("\xFF\xFE"sv) || starts("\xFE\xFF"sv)) return "UTF-16";
    if (text.size() >= 4 && ((text[1] == 0 && text[2] == 0 && text[3] == 0) ||
                             (text[0] == 0 && text[1] == 0 && text[2] == 0)))
        return "UTF-32";
    if (text.size() >= 2 && (text[0] == 0) != (text[1] == 0)) return "UTF-16";
    return nullptr;
}

// The whole text as one JSON value, or, for JSON Lines, its first line; `more`
// tells which.
Json parsefirst(std::string_view text, bool& more) {
    if (blank(text)) refuse("the file is empty");
    if (const char* wide = wideencoding(text))
        refuse(std::string("it is written in ") + wide +
               ", and Orrinth reads UTF-8 only: save it again as UTF-8");
    try {
        return parsestrict(text);
    } catch (const Json::parse_error& whole) {
        const std::size_t newline = text.find('\n');
        const std::string_view first = text.substr(0, newline);
        if (newline != std::string_view::npos && !blank(first) && !blank(text.substr(newline))) {
            try {
                Json line = parsestrict(first);
                more = true;
                return line;
            } catch (const Json::parse_error&) {
                // the whole text's error is the one to report
            }
        }
        if (whole.byte >= text.size())
            refuse("it ends in the middle of its JSON: the file is cut short");
        // Not even the start of JSON: text of another kind.
        if (whole.byte - 1 <= text.find_first_not_of(" \t\r\n"))
            refuse("it is not valid JSON (" + position(text, whole.byte - 1) +
                   "): not an Orrinth system");
        refuse("it is not valid JSON (" + position(text, whole.byte - 1) + ")");
    } catch (const Json::out_of_range&) {
        refuse("it holds a number too large to read");
    }
}

// A control character in a name would end up in window titles and file names.
void checkname(const std::string& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool c1 = byte == 0xC2 && i + 1 < name.size() &&
                        static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) refuse("the star name holds a control character");
    }
    if (auto problem = namelengthproblem(name, "the star name")) refuse(std::move(*problem));
}

std::string counted(int n, const char* thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// A diagram draws the panels the geometry gives, the readout the stars numstars
// counts: where they disagree it would show one panel for four stars.
void checkgeometry(const StarSystem& sys) {
    const GeometryInfo& info = geometryinfo(sys.geometry);
    if (info.numstars == sys.numstars && info.numsystems == sys.numsystems) return;
    refuse("the field geometry is " + std::to_string(sys.geometry) + ", " +
           counted(info.numstars, "star") + " in " + counted(info.numsystems, "separate system") +
           ", but numstars is " + std::to_string(sys.numstars) + " and numsystems is " +
           std::to_string(sys.numsystems));
}

// The file's format; a line of orrinth-gen, which names none, is of the format
// this version writes.
int checkkind(const Json& root) {
    // A map's first line: its hexes' systems follow it, one a line.
    if (root.is_object() && root.contains("mapformat"))
        refuse("it is an Orrinth map, not a system");
    if (!root.is_object() ||
        !(root.contains("format") || root.contains("starname") || root.contains("stars")))
        refuse("it is JSON, but not an Orrinth system");
    if (!root.contains("format")) return kSystemFormat;
    const Json& format = root["format"];
    if (!format.is_number_integer() || format.get<std::int64_t>() < 1)
        refuse("the field format should be a version number from 1");
    if (format.get<std::int64_t>() > kSystemFormat)
        refuse("it was saved by a newer Orrinth (format " +
               std::to_string(format.get<std::int64_t>()) + "); this version reads format " +
               std::to_string(kSystemFormat));
    return static_cast<int>(format.get<std::int64_t>());
}

// The system's own members: the records' kinds, and the shell's.
class SystemReader : public FieldReader {
  public:
    using FieldReader::FieldReader;

    void format(int, const char*) {}  // read before the rest: it says which fields to expect
    void seed(int since, const char* key, std::optional<SystemSeed>& origin) {
        if (!held(since) || !n_.has(key) || n_.at(key).is_null()) return;
        origin = SystemSeed{unsignedwhole(key), 0, false};
    }
    void again(int since, const char* key, std::optional<SystemSeed>& origin) {
        if (!held(since) || !n_.has(key)) return;
        const std::uint64_t again = unsignedwhole(key);
        if (origin) origin->again = again;
    }
    void name(int since, const char* key, std::string& value) {
        text(since, key, value);
        checkname(value);
    }
    void regionflags(int since, RegionFlags& flags) {
        if (!held(since)) return;
        for (const RegionFlagNames& row : kRegionFlags)
            flags.*row.member = n_.flag(std::string(row.key).c_str());
    }
    void geometry(int since, const char* key, StarSystem& sys) {
        whole(since, key, sys.geometry, 1, 23);
        if (held(since)) checkgeometry(sys);
    }
    void separations(int since, const char* key, StarSystem& sys) {
        if (!held(since)) return;
        const Node separations = n_.object(key);
        for (const PairInfo& pair : kStarPairs) {
            if (pairexists(pair, sys.numstars))
                sys.separation(pair.pair) = separations.integer(std::string(pair.key).c_str(), 0);
        }
    }
    void texts(int since, const char* key, std::array<std::string, 4>& values, const char* what) {
        if (!held(since)) return;
        const std::vector<Node> entries = n_.fixedlist(key, values.size(), what);
        for (std::size_t i = 0; i < entries.size(); ++i) values[i] = entries[i].astext();
    }
    void stars(int since, const char* key, std::array<starrec, 5>& stars,
               std::vector<StarPass>& passes, std::array<std::string, 5>& planettexts,
               const char* countkey, int count) {
        if (!held(since)) return;
        const std::vector<Node> entries = n_.list(key, static_cast<std::size_t>(count), countkey);
        passes.resize(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            FieldReader fields(entries[k].asobject(), format_);
            describe(StarFields{stars[k + 1], passes[k], planettexts[k + 1]}, fields);
        }
    }
    void box(int since, const char* key, std::string& label, std::string& text) {
        if (!held(since)) return;
        const Node box = n_.object(key);
        label = box.text("label");
        text = box.text("text");
    }
    void boxes(int since, const char* key, std::array<std::string, 4>& labels,
               std::array<std::string, 4>& texts) {
        if (!held(since)) return;
        const std::vector<Node> boxes = n_.fixedlist(key, texts.size(), "4 boxes");
        for (std::size_t n = 0; n < boxes.size(); ++n) {
            const Node& box = boxes[n].asobject();
            labels[n] = box.text("label");
            texts[n] = box.text("text");
        }
    }
    // Read after the shown texts: a line of orrinth-gen shows them as generated.
    void generated(int since, const char* key, ResultsTexts& texts) {
        if (!held(since) || !n_.has(key)) {
            texts = *shown_;
            return;
        }
        const Node generated = n_.object(key);
        SystemReader fields(generated, format_);
        fields.box(since, "stellar", texts.label1, texts.systemdetails);
        fields.boxes(since, "boxes", texts.labels, texts.boxes);
    }

    SystemReader(const Node& n, int format, const ResultsTexts& shown)
        : FieldReader(n, format), shown_(&shown) {}

  private:
    std::uint64_t unsignedwhole(const char* key) const {
        const Json& v = n_.at(key);
        if (!v.is_number_unsigned())
            refuse("the field " + n_.path(key) + " should be a whole number from 0");
        return v.get<std::uint64_t>();
    }

    const ResultsTexts* shown_ = nullptr;
};

SavedSystem readsystem(const Json& root) {
    const int format = checkkind(root);
    SavedSystem saved;
    const Node n(root, "");
    SystemReader fields(n, format, saved.texts);
    describe(SystemFields{saved.generation, saved.texts}, fields);
    return saved;
}

}  // namespace

SystemRead parsesystem(std::string_view text) {
    SystemRead read;
    try {
        read.system = readsystem(parsefirst(text, read.more));
    } catch (const Refusal& refusal) {
        read.error = refusal.message;
    } catch (const std::bad_alloc&) {
        read.error = "there is not enough memory to read it";
    } catch (const std::exception& e) {
        read.error = std::string("it could not be read: ") + e.what();
    }
    if (!read.system) read.more = false;
    return read;
}

namespace {

// What failed, with the system's reason when it gave one.
std::string oserror(const char* what) {
    return errno != 0 ? std::string(what) + ": " + std::strerror(errno) : what;
}

// A FIFO or a device would block or never end: what it is, for a person.
std::string notafile(std::filesystem::file_type type) {
    using Type = std::filesystem::file_type;
    switch (type) {
        case Type::directory:
            return "it is a folder, not a file";
        case Type::fifo:
            return "it is a FIFO (a named pipe), not a regular file";
        case Type::character:
        case Type::block:
            return "it is a device, not a regular file";
        case Type::socket:
            return "it is a socket, not a regular file";
        default:
            return "it is not a regular file";
    }
}

// Up to `most` more bytes of the file onto `text`; false once the file ended.
bool readpiece(std::ifstream& in, std::string& text, std::size_t most) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const std::size_t before = text.size();
    text.resize(before + std::min(kPiece, most));
    errno = 0;
    in.read(text.data() + before, static_cast<std::streamsize>(text.size() - before));
    text.resize(before + static_cast<std::size_t>(in.gcount()));
    if (in.bad()) refuse(oserror("it could not be read"));
    return !in.eof();
}

struct FileText {
    std::string text;
    bool more = false;  // the file goes on past the text
};

// The file's text, or, past kMaxSystemFileBytes, its first line. Read a piece
// at a time up to the bound, whatever size the file claims (a file of /proc
// claims none, a growing one too little); of a file that claims more, reading
// stops at the end of its first line.
FileText contents(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) refuse(ec.message());
    if (!std::filesystem::is_regular_file(status)) refuse(notafile(status.type()));
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) refuse(ec.message());
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse(oserror("it could not be opened for reading"));
    const bool large = size > kMaxSystemFileBytes;
    FileText file;
    file.text.reserve(static_cast<std::size_t>(std::min(size, kMaxSystemFileBytes)) + 1);
    StringRun strings;
    bool going = true;
    while (going && file.text.size() <= kMaxSystemFileBytes) {
        const std::size_t before = file.text.size();
        going = readpiece(in, file.text, kMaxSystemFileBytes + 1 - before);
        // A box of tens of megabytes is refused once it is seen to be one.
        strings.feed(std::string_view(file.text).substr(before));
        if (strings.longest() > 6 * kSavedText.bytes) refuseovertext(JsonExceeded::textbytes, {});
        if (large && file.text.find('\n', before) != std::string::npos) break;
    }
    if (!going && file.text.size() <= kMaxSystemFileBytes) return file;
    const std::size_t newline = file.text.find('\n');
    if (newline > kMaxSystemFileBytes || blank(std::string_view(file.text).substr(0, newline)))
        refuse("it is larger than 64 MB, far larger than any Orrinth system");
    file.text.resize(newline);
    file.more = true;
    return file;
}

}  // namespace

SystemRead readsystemfile(const std::filesystem::path& path) {
    try {
        const FileText file = contents(path);
        SystemRead read = parsesystem(file.text);
        read.more = read.more || (read.system && file.more);
        return read;
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message, false};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("it could not be read: ") + e.what(), false};
    }
}

}  // namespace orrinth
