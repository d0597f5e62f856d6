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
#include "systemfile/savedtext.h"
#include "systemfile/starfields.h"

namespace orrinth {

namespace {

using Json = nlohmann::json;

// Why a file holds no system; thrown inside the reader, returned as a value.
struct Refusal {
    std::string message;
};

[[noreturn]] void refuse(std::string message) {
    throw Refusal{std::move(message)};
}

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

// One JSON object of the file and its place in it, so a message names the field
// ("stars[2].slots[3].mass") with the lists numbered as the readout numbers them.
class Node {
  public:
    Node(const Json& value, std::string where) : value_(value), where_(std::move(where)) {}

    bool has(const char* key) const { return value_.contains(key); }

    const Json& at(const char* key) const {
        const auto it = value_.find(key);
        if (it == value_.end()) refuse("the field " + path(key) + " is missing");
        return *it;
    }

    int integer(const char* key, int lo = std::numeric_limits<int>::min(),
                int hi = std::numeric_limits<int>::max()) const {
        const std::int64_t v = int64(key);
        if (v < lo || v > hi)
            refuse("the field " + path(key) + " should be between " + std::to_string(lo) + " and " +
                   std::to_string(hi));
        return static_cast<int>(v);
    }

    std::int64_t int64(const char* key) const {
        const Json& v = at(key);
        if (v.is_number_unsigned() &&
            v.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            wrongtype(key, "a smaller whole number");
        if (!v.is_number_integer()) wrongtype(key, "a whole number");
        return v.get<std::int64_t>();
    }

    double real(const char* key) const {
        const Json& v = at(key);
        if (!v.is_number()) wrongtype(key, "a number");
        return v.get<double>();
    }

    bool flag(const char* key) const {
        const Json& v = at(key);
        if (!v.is_boolean()) wrongtype(key, "true or false");
        return v.get<bool>();
    }

    std::string text(const char* key) const {
        const Json& v = at(key);
        if (!v.is_string()) wrongtype(key, "a text");
        return v.get<std::string>();
    }

    OortCloud oortcloud(const char* key) const {
        const std::string word = text(key);
        for (const OortCloud cloud : {OortCloud::standard, OortCloud::thin, OortCloud::thick}) {
            if (word == oortcloudtext(cloud)) return cloud;
        }
        wrongtype(key, "\"Standard\", \"Thin\" or \"Thick\"");
    }

    Node object(const char* key) const {
        const Json& v = at(key);
        if (!v.is_object()) wrongtype(key, "an object");
        return {v, path(key)};
    }

    // The entries of a list whose length a count field gives, numbered from 1
    // in messages. The length is checked first: a list of a million entries
    // where four belong costs no million paths.
    std::vector<Node> list(const char* key, std::size_t count, const char* countkey) const {
        const Json& v = array(key);
        if (v.size() != count)
            refuse("the field " + path(countkey) + " is " + std::to_string(count) + " but " +
                   path(key) + " holds " + std::to_string(v.size()));
        return entries(key, v);
    }

    // A list of a fixed length: `what` says it ("5 zone limits").
    std::vector<Node> fixedlist(const char* key, std::size_t count, const char* what) const {
        const Json& v = array(key);
        if (v.size() != count) refuse("the field " + path(key) + " should hold " + what);
        return entries(key, v);
    }

    // This node as an object, or as the value a list entry should be.
    const Node& asobject() const {
        if (!value_.is_object()) refuse("the field " + where_ + " should be an object");
        return *this;
    }
    double asreal() const {
        if (!value_.is_number()) refuse("the field " + where_ + " should be a number");
        return value_.get<double>();
    }
    std::string astext() const {
        if (!value_.is_string()) refuse("the field " + where_ + " should be a text");
        return value_.get<std::string>();
    }

    std::string path(const char* key) const { return where_.empty() ? key : where_ + "." + key; }

  private:
    const Json& array(const char* key) const {
        const Json& v = at(key);
        if (!v.is_array()) wrongtype(key, "a list");
        return v;
    }

    std::vector<Node> entries(const char* key, const Json& v) const {
        std::vector<Node> out;
        out.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            out.emplace_back(v[i], path(key) + "[" + std::to_string(i + 1) + "]");
        return out;
    }

    [[noreturn]] void wrongtype(const char* key, const char* what) const {
        refuse("the field " + path(key) + " should be " + what);
    }

    const Json& value_;
    std::string where_;
};

// Values later steps compare exactly (a day of 10000, densities 0.5, 0.66, 1.5):
// read back as the very constants they were stored from, not their doubles.
constexpr std::array kExactValues{kLockedDay,  kDensity02, kDensity03, kDensity05,
                                  kDensity066, kDensity1,  kDensity15};

long double exact(double value) {
    for (const long double constant : kExactValues)
        if (static_cast<double>(constant) == value) return constant;
    return value;
}

// A record's fields from its object, as its description lists them.
class FieldReader {
  public:
    explicit FieldReader(const Node& n) : n_(n) {}

    void text(const char* key, std::string& value) { value = n_.text(key); }
    void flag(const char* key, bool& value) { value = n_.flag(key); }
    void whole(const char* key, int& value, int lo = std::numeric_limits<int>::min(),
               int hi = std::numeric_limits<int>::max()) {
        value = n_.integer(key, lo, hi);
    }
    void whole(const char* key, std::int64_t& value) { value = n_.int64(key); }
    void real(const char* key, long double& value) { value = n_.real(key); }
    void real(const char* key, double& value) { value = n_.real(key); }
    void reals(const char* key, ZoneLimits& values, const char* what) {
        const std::vector<Node> entries = n_.fixedlist(key, values.size() - 1, what);
        for (std::size_t i = 0; i < entries.size(); ++i) values[i + 1] = entries[i].asreal();
    }
    void cloud(const char* key, OortCloud& value) { value = n_.oortcloud(key); }
    void readout(const char* key, std::string& value) { value = n_.text(key); }
    void exactreal(const char* key, long double& value) { value = exact(n_.real(key)); }
    void terrain(const char* key, Terrain& value, BodyKind kind) {
        const std::optional<Terrain> known = parseterrain(n_.text(key), kind);
        if (!known) refuse("the field " + n_.path(key) + " is not a terrain Orrinth writes");
        value = *known;
    }
    template <typename T>
    void list(const char* key, std::vector<T>& items, const char* countkey, int& count) {
        count = n_.integer(countkey, 0);
        const std::vector<Node> entries = n_.list(key, static_cast<std::size_t>(count), countkey);
        items.assign(entries.size() + 1, T{});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            FieldReader fields(entries[i].asobject());
            describe(items[i + 1], fields);
        }
    }

  private:
    const Node& n_;
};

void readstar(const Node& n, starrec& star, StarPass& pass, std::string& planettext) {
    FieldReader fields(n);
    describe(StarFields{star, pass, planettext}, fields);
}

void readtexts(const Node& stellar, const Node& parent, ResultsTexts& texts) {
    texts.label1 = stellar.text("label");
    texts.systemdetails = stellar.text("text");
    const std::vector<Node> boxes = parent.fixedlist("boxes", texts.boxes.size(), "4 boxes");
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        const Node& box = boxes[n].asobject();
        texts.labels[n] = box.text("label");
        texts.boxes[n] = box.text("text");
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

void checkkind(const Json& root) {
    // A map's first line: its hexes' systems follow it, one a line.
    if (root.is_object() && root.contains("mapformat"))
        refuse("it is an Orrinth map, not a system");
    if (!root.is_object() ||
        !(root.contains("format") || root.contains("starname") || root.contains("stars")))
        refuse("it is JSON, but not an Orrinth system");
    if (!root.contains("format")) return;  // a line of orrinth-gen
    const Json& format = root["format"];
    if (!format.is_number_integer() || format.get<std::int64_t>() < 1)
        refuse("the field format should be a version number from 1");
    if (format.get<std::int64_t>() > kSystemFormat)
        refuse("it was saved by a newer Orrinth (format " +
               std::to_string(format.get<std::int64_t>()) + "); this version reads format " +
               std::to_string(kSystemFormat));
}

SavedSystem readsystem(const Json& root) {
    checkkind(root);
    const Node n(root, "");
    SavedSystem saved;
    Generation& out = saved.generation;
    if (n.has("seed") && !root["seed"].is_null()) {
        if (!root["seed"].is_number_unsigned())
            refuse("the field seed should be a whole number from 0");
        out.origin = SystemSeed{root["seed"].get<std::uint64_t>(), 0, false};
    }
    if (n.has("continue")) {
        if (!root["continue"].is_number_unsigned())
            refuse("the field continue should be a whole number from 0");
        const auto again = root["continue"].get<std::uint64_t>();
        if (out.origin) out.origin->again = again;
    }
    out.starname = n.text("starname");
    checkname(out.starname);
    out.flags = {n.flag("coreregion"), n.flag("darkregion"), n.flag("nearnova")};

    StarSystem& sys = out.sys;
    sys.numstars = n.integer("numstars", 1, 4);
    sys.numsystems = n.integer("numsystems", 1, 4);
    sys.geometry = n.integer("geometry", 1, 23);
    checkgeometry(sys);
    const Node separations = n.object("separations");
    for (const PairInfo& pair : kStarPairs) {
        if (pairexists(pair, sys.numstars))
            sys.separation(pair.pair) = separations.integer(std::string(pair.key).c_str(), 0);
    }
    sys.nebula = n.flag("nebula");
    sys.oortcloud = n.oortcloud("oortcloud");
    sys.systemtype = n.text("systemtype");

    out.summary.systype = n.text("systypebox");
    const std::vector<Node> sysboxes = n.fixedlist("sysboxes", out.summary.sys.size(), "4 texts");
    for (std::size_t i = 0; i < sysboxes.size(); ++i) out.summary.sys[i] = sysboxes[i].astext();

    const std::vector<Node> stars =
        n.list("stars", static_cast<std::size_t>(sys.numstars), "numstars");
    out.passes.resize(stars.size());
    for (std::size_t k = 0; k < stars.size(); ++k) {
        readstar(stars[k].asobject(), sys.stars[k + 1], out.passes[k], out.planettexts[k + 1]);
    }

    readtexts(n.object("stellar"), n, saved.texts);
    out.texts = saved.texts;
    if (n.has("generated")) {
        const Node generated = n.object("generated");
        readtexts(generated.object("stellar"), generated, out.texts);
    }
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
