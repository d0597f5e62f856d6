#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records.h"
#include "readout/terraintext.h"
#include "stars/starsystem.h"

// A record's fields read back from its JSON object, as its description lists
// them: the reader of saved systems, and of any record a test describes.
namespace orrinth::fieldread {

using Json = nlohmann::json;

// Why a file holds no system; thrown inside the reader, returned as a value.
struct Refusal {
    std::string message;
};

[[noreturn]] inline void refuse(std::string message) {
    throw Refusal{std::move(message)};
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
inline constexpr std::array kExactValues{kLockedDay,  kDensity02, kDensity03, kDensity05,
                                         kDensity066, kDensity1,  kDensity15};

inline long double exact(double value) {
    for (const long double constant : kExactValues)
        if (static_cast<double>(constant) == value) return constant;
    return value;
}

// A record's fields from its object, as its description lists them.
//
// `format` is the file's: a field whose since-version is newer keeps the
// default the record was made with. Such a member present in an older file is
// ignored like any member Orrinth does not write: the format says what the
// members mean, and a name that format does not have means nothing in it (a
// hand edit, another program's note), so the file reads as an Orrinth of its
// own format read it.
class FieldReader {
  public:
    FieldReader(const Node& n, int format) : n_(n), format_(format) {}

    void text(int since, const char* key, std::string& value) {
        if (held(since)) value = n_.text(key);
    }
    void flag(int since, const char* key, bool& value) {
        if (held(since)) value = n_.flag(key);
    }
    void whole(int since, const char* key, int& value, int lo = std::numeric_limits<int>::min(),
               int hi = std::numeric_limits<int>::max()) {
        if (held(since)) value = n_.integer(key, lo, hi);
    }
    void whole(int since, const char* key, std::int64_t& value) {
        if (held(since)) value = n_.int64(key);
    }
    void real(int since, const char* key, long double& value) {
        if (held(since)) value = n_.real(key);
    }
    void real(int since, const char* key, double& value) {
        if (held(since)) value = n_.real(key);
    }
    void reals(int since, const char* key, ZoneLimits& values, const char* what) {
        if (!held(since)) return;
        const std::vector<Node> entries = n_.fixedlist(key, values.size() - 1, what);
        for (std::size_t i = 0; i < entries.size(); ++i) values[i + 1] = entries[i].asreal();
    }
    void cloud(int since, const char* key, OortCloud& value) {
        if (held(since)) value = n_.oortcloud(key);
    }
    void readout(int since, const char* key, std::string& value) { text(since, key, value); }
    void exactreal(int since, const char* key, long double& value) {
        if (held(since)) value = exact(n_.real(key));
    }
    void terrain(int since, const char* key, Terrain& value, BodyKind kind) {
        if (!held(since)) return;
        const std::optional<Terrain> known = parseterrain(n_.text(key), kind);
        if (!known) refuse("the field " + n_.path(key) + " is not a terrain Orrinth writes");
        value = *known;
    }
    template <typename T>
    void list(int since, const char* key, std::vector<T>& items, const char* countkey, int& count) {
        if (!held(since)) return;
        count = n_.integer(countkey, 0);
        const std::vector<Node> entries = n_.list(key, static_cast<std::size_t>(count), countkey);
        items.assign(entries.size() + 1, T{});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            FieldReader fields(entries[i].asobject(), format_);
            describe(items[i + 1], fields);
        }
    }

  protected:
    // Whether a file of this format has the field.
    bool held(int since) const { return since <= format_; }

    const Node& n_;
    int format_;
};

// `record` read from `object` of a file of `format`: the message of the first
// field refused, or empty.
template <typename Record>
std::string readrecord(const Json& object, int format, Record& record) {
    try {
        const Node n(object, "");
        FieldReader fields(n.asobject(), format);
        describe(record, fields);
    } catch (const Refusal& refusal) {
        return refusal.message;
    }
    return {};
}

}  // namespace orrinth::fieldread
