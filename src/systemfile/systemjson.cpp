/*
 * Builds a system or a star as an nlohmann ordered_json document by passing visitor objects to the
 * describe functions of starfields.h and systemfields.h, so members appear in the order those
 * functions visit them. FieldTree writes each visited member into one object and recurses into
 * list entries through tree. SystemTree adds the shell's own kinds and, when saved, the format, a
 * null seed and the generated texts. jsonline then dumps any of these documents as one compact
 * line.
 */
#include "systemfile/systemjson.h"

#include <algorithm>
#include <array>

#include "readout/terraintext.h"
#include "stars/geometry.h"
#include "systemfile/savedsystem.h"
#include "systemfile/starfields.h"
#include "systemfile/systemfields.h"

namespace orrinth {

namespace {

using Json = nlohmann::ordered_json;

// A record as a document, its members as its description lists them.
class FieldTree {
  public:
    explicit FieldTree(Json& out) : out_(out) {}

    // The since-version is ignored: writing always produces every member of the current format.
    void text(int, const char* key, const std::string& value) { out_[key] = value; }
    void flag(int, const char* key, bool value) { out_[key] = value; }
    // Any range bounds are ignored here; only the value is written.
    template <typename... Range>
    void whole(int, const char* key, int value, Range...) {
        out_[key] = value;
    }
    void whole(int, const char* key, std::int64_t value) { out_[key] = value; }
    void real(int, const char* key, long double value) { out_[key] = static_cast<double>(value); }
    void reals(int, const char* key, const ZoneLimits& limits, const char*) {
        // Entry 0 of the limits is left out; entries 1 to the end form the array.
        out_[key] = Json(std::vector<double>(limits.begin() + 1, limits.end()));
    }
    void cloud(int, const char* key, OortCloud value) { out_[key] = oortcloudtext(value); }
    void readout(int since, const char* key, const std::string& value) { text(since, key, value); }
    void exactreal(int since, const char* key, long double value) { real(since, key, value); }
    void terrain(int, const char* key, const Terrain& value, BodyKind kind) {
        out_[key] = terraintext(value, kind);
    }
    // The used entries 1..count of a 1-based list, never past its end.
    template <typename T>
    void list(int, const char* key, const std::vector<T>& items, const char*, int count) {
        Json entries = Json::array();
        const int n = lastslot(count, items);
        // Each entry becomes its own object through tree, so nested lists recurse through
        // describe.
        for (int i = 1; i <= n; ++i) entries.push_back(tree(items[static_cast<std::size_t>(i)]));
        out_[key] = std::move(entries);
    }

    template <typename Record>
    static Json tree(const Record& r) {
        Json out = Json::object();
        FieldTree fields(out);
        describe(r, fields);
        return out;
    }

  protected:
    // This is a reference: each visitor writes into a Json its caller owns and must not outlive
    // it.
    Json& out_;
};

Json box(const std::string& label, const std::string& text) {
    return Json{{"label", label}, {"text", text}};
}

Json boxes(const std::array<std::string, 4>& labels, const std::array<std::string, 4>& texts) {
    Json out = Json::array();
    for (std::size_t n = 0; n < texts.size(); ++n) out.push_back(box(labels[n], texts[n]));
    return out;
}

// The system's own members; `saved` adds what only a saved file holds.
class SystemTree : public FieldTree {
  public:
    SystemTree(Json& out, bool saved) : FieldTree(out), saved_(saved) {}

    void format(int, const char* key) {
        if (saved_) out_[key] = kSystemFormat;
    }
    // There are three cases: an origin writes its seed; without one, a saved file writes null and
    // a line writes 0.
    void seed(int, const char* key, const std::optional<SystemSeed>& origin) {
        if (origin) {
            out_[key] = origin->seed;
        } else if (saved_) {
            out_[key] = nullptr;
        } else {
            out_[key] = 0;
        }
    }
    void again(int, const char* key, const std::optional<SystemSeed>& origin) {
        // The member is left out when there is no origin or its count is 0.
        if (origin && origin->again > 0) out_[key] = origin->again;
    }
    void name(int since, const char* key, const std::string& value) { text(since, key, value); }
    void regionflags(int, const RegionFlags& flags) {
        // One member is written per row of kRegionFlags, keyed by the row and read through its
        // member pointer.
        for (const RegionFlagNames& row : kRegionFlags)
            out_[std::string(row.key)] = flags.*row.member;
    }
    void geometry(int since, const char* key, const StarSystem& sys) {
        whole(since, key, sys.geometry);
    }
    void separations(int, const char* key, const StarSystem& sys) {
        Json out = Json::object();
        for (const PairInfo& pair : kStarPairs) {
            // Only pairs that pairexists allows for the star count get a member.
            if (pairexists(pair, sys.numstars))
                out[std::string(pair.key)] = sys.separation(pair.pair);
        }
        out_[key] = std::move(out);
    }
    void texts(int, const char* key, const std::array<std::string, 4>& values, const char*) {
        out_[key] = values;
    }
    void stars(int, const char* key, const std::array<starrec, 5>& stars,
               const std::vector<StarPass>& passes, const std::array<std::string, 5>& planettexts,
               const char*, int) {
        Json out = Json::array();
        // stars and planettexts are indexed from 1 and passes from 0, with at most four stars
        // written: with two passes, star 1 pairs with passes[0] and star 2 with passes[1].
        for (std::size_t k = 1; k <= std::min<std::size_t>(passes.size(), 4); ++k)
            out.push_back(starjson(stars[k], passes[k - 1], planettexts[k]));
        out_[key] = std::move(out);
    }
    void box(int, const char* key, const std::string& label, const std::string& text) {
        out_[key] = orrinth::box(label, text);
    }
    void boxes(int, const char* key, const std::array<std::string, 4>& labels,
               const std::array<std::string, 4>& texts) {
        out_[key] = orrinth::boxes(labels, texts);
    }
    void generated(int, const char* key, const ResultsTexts& texts) {
        // Only a saved file keeps the texts as generated, beside the ones shown.
        if (!saved_) return;
        out_[key] = Json{{"stellar", orrinth::box(texts.label1, texts.systemdetails)},
                         {"boxes", orrinth::boxes(texts.labels, texts.boxes)}};
    }

  private:
    bool saved_;
};

}  // namespace

Json starjson(const starrec& star, const StarPass& pass, const std::string& planettext) {
    return FieldTree::tree(ConstStarFields{star, pass, planettext});
}

Json systemjson(const Generation& g, const ResultsTexts& texts, bool saved) {
    Json out = Json::object();
    SystemTree fields(out, saved);
    describe(ConstSystemFields{g, texts}, fields);
    return out;
}

std::string jsonline(const Json& value) {
    // Indent -1 gives one line without breaks, and false keeps non-ASCII as UTF-8 rather than
    // escapes.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace orrinth
