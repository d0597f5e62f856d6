/*
 * Writes the same documents as systemjson.cpp straight onto a string through JsonOut, by passing
 * writer visitors to the same describe functions. FieldWriter writes each member as it is visited,
 * and writelist and writeentry recurse into list entries. For records of just a text then a real,
 * TextThenReal picks the one-step PairWriter while the program compiles. StarWriter notes the byte
 * range each star's readout took in the output, and SystemWriter's boxes hand JsonOut that range
 * in place of a text equal to it; this works because describe visits the stars before the boxes.
 * systemobject opens the outer object, runs the description, closes it and calls finish.
 */
#include <algorithm>
#include <array>

#include "readout/terraintext.h"
#include "stars/geometry.h"
#include "systemfile/jsonout.h"
#include "systemfile/savedsystem.h"
#include "systemfile/starfields.h"
#include "systemfile/systemfields.h"
#include "systemfile/systemjson.h"

// The document of systemjson.cpp, member for member in the same order.
namespace orrinth {

namespace {

// A record of each kind whose members only the checks below look at, never
// their values: constant expressions may name them without making a record.
template <typename Record>
const Record kShapeOf{};

// Whether a record is described as a text and then a real, found while the
// program compiles.
class TextThenReal {
  public:
    // Each visit adds a letter: t for a text, r for a real, and - for any other member.
    constexpr void text(int, const char*, const std::string&) { add('t'); }
    constexpr void real(int, const char*, const long double&) { add('r'); }
    constexpr void flag(int, const char*, const bool&) { add('-'); }
    template <typename... Range>
    constexpr void whole(int, const char*, const int&, Range...) {
        add('-');
    }
    constexpr void exactreal(int, const char*, const long double&) { add('-'); }
    template <typename T>
    constexpr void list(int, const char*, const std::vector<T>&, const char*, const int&) {
        add('-');
    }
    constexpr void terrain(int, const char*, const Terrain&, BodyKind) { add('-'); }

    template <typename Record>
    static constexpr bool of() {
        TextThenReal kinds;
        describe(kShapeOf<Record>, kinds);
        return kinds.n_ == 2 && kinds.kinds_[0] == 't' && kinds.kinds_[1] == 'r';
    }

  private:
    constexpr void add(char kind) {
        // Only the first two kinds are kept, but every member is counted, so a longer record still
        // fails the test.
        if (n_ < 2) kinds_[n_] = kind;
        ++n_;
    }
    char kinds_[2] = {};
    int n_ = 0;
};

// Such a record (a gas and its share) written in one step.
class PairWriter {
  public:
    explicit PairWriter(JsonOut& j) : j_(j) {}
    template <std::size_t N>
    void text(int, const char (&key)[N], const std::string& value) {
        // N - 1 drops the literal's terminating NUL. The key and text are held as views until the
        // real that follows writes the pair.
        textkey_ = {key, N - 1};
        text_ = value;
    }
    template <std::size_t N>
    void real(int, const char (&key)[N], long double value) {
        // The real ends the pair: both members go out together in one call, with no separate begin
        // and end of the object.
        j_.pairobject(textkey_, text_, {key, N - 1}, static_cast<double>(value));
    }

  private:
    JsonOut& j_;
    std::string_view textkey_;
    std::string_view text_;
};

// Declared ahead because FieldWriter::list calls it while writelist, through writeentry, uses
// FieldWriter: slots hold moons, and moons hold gases.
template <std::size_t N, typename T>
void writelist(JsonOut& j, const char (&key)[N], const std::vector<T>& items, int count);

// A record's members, written as its description lists them. The writers are
// short-lived locals that hold only the JsonOut: kept in a register, not read
// again from memory after every byte stored.
class FieldWriter {
  public:
    explicit FieldWriter(JsonOut& j) : j_(j) {}

    template <std::size_t N>
    void text(int, const char (&key)[N], const std::string& value) {
        j_.member(key, std::string_view(value));
    }
    template <std::size_t N>
    void flag(int, const char (&key)[N], bool value) {
        j_.member(key, value);
    }
    template <std::size_t N, typename... Range>
    void whole(int, const char (&key)[N], int value, Range...) {
        // The int is widened to std::int64_t, and range bounds are not written.
        j_.member(key, std::int64_t{value});
    }
    template <std::size_t N>
    void whole(int, const char (&key)[N], std::int64_t value) {
        j_.member(key, value);
    }
    template <std::size_t N>
    void real(int, const char (&key)[N], long double value) {
        j_.member(key, static_cast<double>(value));
    }
    template <std::size_t N>
    void reals(int, const char (&key)[N], const ZoneLimits& limits, const char*) {
        j_.key(key);
        j_.beginarray();
        // As in systemjson.cpp, entry 0 of the limits is skipped.
        for (std::size_t n = 1; n < limits.size(); ++n) j_.number(limits[n]);
        j_.endarray();
    }
    template <std::size_t N>
    void cloud(int, const char (&key)[N], OortCloud value) {
        j_.member(key, std::string_view(oortcloudtext(value)));
    }
    template <std::size_t N>
    void exactreal(int since, const char (&key)[N], long double value) {
        real(since, key, value);
    }
    template <std::size_t N, std::size_t M, typename T>
    void list(int, const char (&key)[N], const std::vector<T>& items, const char (&)[M],
              int count) {
        writelist(j_, key, items, count);
    }
    template <std::size_t N>
    void terrain(int, const char (&key)[N], const Terrain& value, BodyKind kind) {
        // buf lives only for this call, which is long enough for the member write that uses
        // terrainview's result.
        TerrainBuffer buf;
        j_.member(key, terrainview(value, kind, buf));
    }

  protected:
    JsonOut& j_;
};

template <typename Record>
void writeentry(JsonOut& j, const Record& r) {
    // if constexpr picks the writer for each record type: PairWriter writes a text-then-real
    // record in one step, and every other record gets an object of its own members.
    if constexpr (TextThenReal::of<Record>()) {
        PairWriter pair(j);
        describe(r, pair);
    } else {
        j.beginobject();
        FieldWriter fields(j);
        describe(r, fields);
        j.endobject();
    }
}

// The used entries 1..count of a 1-based list, never past its end. A list is a
// function of its own: merged into its record's writer, a slot with its moons
// and gases grows too large for the members' writes to be inlined.
template <std::size_t N, typename T>
[[gnu::noinline]] void writelist(JsonOut& j, const char (&key)[N], const std::vector<T>& items,
                                 int count) {
    // Writes the key and opens the array in one call; entries are indexed from 1, as in the tree
    // version.
    j.beginarray(key);
    const int n = lastslot(count, items);
    for (int i = 1; i <= n; ++i) writeentry(j, items[static_cast<std::size_t>(i)]);
    j.endarray();
}

// Where a star's readout went in the line: the results window's boxes repeat it.
struct Written {
    // The readout string the range came from; null when no star has filled this entry, and box
    // skips those.
    const std::string* text = nullptr;
    std::size_t from = 0;
    std::size_t size = 0;
};

// A star's members, noting where its readout went.
class StarWriter : public FieldWriter {
  public:
    StarWriter(JsonOut& j, Written& readout) : FieldWriter(j), readout_(readout) {}

    template <std::size_t N>
    void readout(int, const char (&key)[N], const std::string& text) {
        j_.key(key);
        readout_.text = &text;
        // Calling written() before and after the string gives the byte range its encoded form
        // took.
        readout_.from = j_.written();
        j_.string(text);
        readout_.size = j_.written() - readout_.from;
    }

  private:
    Written& readout_;
};

void starjson(JsonOut& j, const starrec& star, const StarPass& pass, const std::string& planettext,
              Written& readout) {
    j.beginobject();
    StarWriter fields(j, readout);
    describe(ConstStarFields{star, pass, planettext}, fields);
    j.endobject();
}

void box(JsonOut& j, const std::string& label, const std::string& text,
         const std::array<Written, 4>& readouts = {}) {
    j.beginobject();
    j.member("label", std::string_view(label));
    j.key("text");
    // A box matches a readout by address or by equal contents, and the first match is repeated: a
    // box equal to star 2's readout repeats the bytes written for star 2.
    const auto same = std::find_if(readouts.begin(), readouts.end(), [&](const Written& w) {
        return w.text != nullptr && (w.text == &text || *w.text == text);
    });
    if (same != readouts.end()) {
        j.repeat(same->from, same->size);
    } else {
        j.string(text);
    }
    j.endobject();
}

// The system's own members; `saved` adds what only a saved file holds.
class SystemWriter : public FieldWriter {
  public:
    SystemWriter(JsonOut& j, bool saved) : FieldWriter(j), saved_(saved) {}

    template <std::size_t N>
    void format(int, const char (&key)[N]) {
        if (!saved_) return;
        j_.key(key);
        j_.integer(kSystemFormat);
    }
    template <std::size_t N>
    void seed(int, const char (&key)[N], const std::optional<SystemSeed>& origin) {
        j_.key(key);
        // These are the same three seed cases as systemjson.cpp: the seed, 0 on a line without an
        // origin, and null in a saved file without one.
        if (origin || !saved_) {
            j_.unsignedinteger(origin ? origin->seed : 0);
        } else {
            j_.null();
        }
    }
    template <std::size_t N>
    void again(int, const char (&key)[N], const std::optional<SystemSeed>& origin) {
        // No member at all is written for an absent origin or a zero count.
        if (!origin || origin->again == 0) return;
        j_.key(key);
        j_.unsignedinteger(origin->again);
    }
    template <std::size_t N>
    void name(int since, const char (&key)[N], const std::string& value) {
        text(since, key, value);
    }
    void regionflags(int, const RegionFlags& flags) {
        for (const RegionFlagNames& row : kRegionFlags) {
            j_.key(row.key);
            j_.boolean(flags.*row.member);
        }
    }
    template <std::size_t N>
    void geometry(int since, const char (&key)[N], const StarSystem& sys) {
        whole(since, key, sys.geometry);
    }
    template <std::size_t N>
    void separations(int, const char (&key)[N], const StarSystem& sys) {
        j_.key(key);
        j_.beginobject();
        for (const PairInfo& pair : kStarPairs) {
            // Pairs the star count lacks are left out, as in the tree version.
            if (!pairexists(pair, sys.numstars)) continue;
            j_.key(pair.key);
            j_.integer(sys.separation(pair.pair));
        }
        j_.endobject();
    }
    template <std::size_t N>
    void texts(int, const char (&key)[N], const std::array<std::string, 4>& values, const char*) {
        j_.key(key);
        j_.beginarray();
        for (const std::string& text : values) j_.string(text);
        j_.endarray();
    }
    template <std::size_t N, std::size_t M>
    void stars(int, const char (&key)[N], const std::array<starrec, 5>& stars,
               const std::vector<StarPass>& passes, const std::array<std::string, 5>& planettexts,
               const char (&)[M], int) {
        j_.key(key);
        j_.beginarray();
        // Each star's readout range lands in readouts_[k - 1], the slot the boxes search later.
        for (std::size_t k = 1; k <= std::min<std::size_t>(passes.size(), 4); ++k)
            starjson(j_, stars[k], passes[k - 1], planettexts[k], readouts_[k - 1]);
        j_.endarray();
    }
    template <std::size_t N>
    void box(int, const char (&key)[N], const std::string& label, const std::string& text) {
        j_.key(key);
        // No readouts are passed, so the stellar box is always written out in full.
        orrinth::box(j_, label, text);
    }
    template <std::size_t N>
    void boxes(int, const char (&key)[N], const std::array<std::string, 4>& labels,
               const std::array<std::string, 4>& texts) {
        j_.key(key);
        j_.beginarray();
        for (std::size_t n = 0; n < texts.size(); ++n)
            orrinth::box(j_, labels[n], texts[n], readouts_);
        j_.endarray();
    }
    template <std::size_t N>
    void generated(int since, const char (&key)[N], const ResultsTexts& texts) {
        if (!saved_) return;
        j_.key(key);
        j_.beginobject();
        // These calls go to the writer's own box and boxes, so the generated boxes also repeat a
        // star's readout where they are equal to it.
        box(since, "stellar", texts.label1, texts.systemdetails);
        boxes(since, "boxes", texts.labels, texts.boxes);
        j_.endobject();
    }

  private:
    bool saved_;
    // Filled by stars() and read by boxes(); entries for stars not written stay null and never
    // match.
    std::array<Written, 4> readouts_{};
};

void systemobject(std::string& out, const Generation& g, const ResultsTexts& shown, bool saved,
                  JsonNumberCache* numbers) {
    JsonOut j(out, numbers);
    j.beginobject();
    SystemWriter fields(j, saved);
    describe(ConstSystemFields{g, shown}, fields);
    j.endobject();
    j.finish();
}

}  // namespace

void appendsystemjson(std::string& out, const Generation& g, JsonNumberCache* numbers) {
    // A line: the generation's own texts are the ones shown, there are no saved-file members, and
    // the caller's number cache is used.
    systemobject(out, g, g.texts, false, numbers);
}

void appendsavedsystemjson(std::string& out, const Generation& g, const ResultsTexts& shown) {
    // A saved file's object with the shown texts, written without a number cache.
    systemobject(out, g, shown, true, nullptr);
}

}  // namespace orrinth
