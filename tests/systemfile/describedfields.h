#pragma once

// Test visitors of the record descriptions in core/records.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "core/records.h"
#include "systemfile/starfields.h"

namespace orrinth {

// One of the constants an exactly compared real is stored from.
inline bool isexactconstant(long double v) {
    for (const long double constant :
         {kLockedDay, kDensity02, kDensity03, kDensity05, kDensity066, kDensity1, kDensity15}) {
        if (v == constant) return true;
    }
    return false;
}

// The values a JSON round trip must give back, field by field with its path
// ("moons[2].gases[1].percent"): the used entries 1..count of each list, reals
// as the doubles JSON holds, and an exactly compared real that is one of its
// constants as that constant.
class RoundTripFields {
  public:
    using Value = std::variant<std::string, bool, int, double, long double, Terrain>;
    std::vector<std::pair<std::string, Value>> fields;

    void text(int, const char* key, const std::string& v) { add(key, v); }
    void terrain(int, const char* key, const Terrain& v, BodyKind) { add(key, v); }
    void flag(int, const char* key, bool v) { add(key, v); }
    template <typename... Range>
    void whole(int, const char* key, int v, Range...) {
        add(key, v);
    }
    void real(int, const char* key, long double v) { add(key, static_cast<double>(v)); }
    void exactreal(int, const char* key, long double v) {
        if (isexactconstant(v)) return add(key, v);
        add(key, static_cast<double>(v));
    }
    template <typename T>
    void list(int, const char* key, const std::vector<T>& items, const char*, int count) {
        const std::string outer = prefix_;
        for (int i = 1; i <= lastslot(count, items); ++i) {
            prefix_ = outer + key + "[" + std::to_string(i) + "].";
            describe(items[static_cast<std::size_t>(i)], *this);
        }
        prefix_ = outer;
    }

  private:
    void add(const char* key, Value v) { fields.emplace_back(prefix_ + key, std::move(v)); }
    std::string prefix_;
};

template <typename Record>
std::vector<std::pair<std::string, RoundTripFields::Value>> roundtripfields(const Record& r) {
    RoundTripFields out;
    describe(r, out);
    return out.fields;
}

// A record cut down in place to what its readers read: of each list, entry 0
// fresh and entries 1..count, each cut down in turn, and nothing past the count
// (storage a batch lends, which no reader reaches). With `asjson`, its reals
// become what the JSON keeps as well: doubles, and an exactly compared real
// that is one of its constants that constant.
class ReadersView {
  public:
    explicit ReadersView(bool asjson) : asjson_(asjson) {}

    void text(int, const char*, std::string&) {}
    void terrain(int, const char*, Terrain&, BodyKind) {}
    void flag(int, const char*, bool&) {}
    template <typename... Range>
    void whole(int, const char*, int&, Range...) {}
    void real(int, const char*, long double& v) {
        if (asjson_) v = static_cast<double>(v);
    }
    void exactreal(int, const char*, long double& v) {
        if (asjson_ && !isexactconstant(v)) v = static_cast<double>(v);
    }
    template <typename T>
    void list(int, const char*, std::vector<T>& items, const char*, int count) {
        items.resize(static_cast<std::size_t>(lastslot(count, items)) + 1);
        items[0] = T{};
        for (std::size_t i = 1; i < items.size(); ++i) describe(items[i], *this);
    }

  private:
    bool asjson_;
};

// A star's slots 1..numorbits as ReadersView cuts them down.
inline void cuttoreaders(PlanetList& slots, int numorbits, bool asjson = false) {
    ReadersView view(asjson);
    view.list(1, "slots", slots, "numorbits", numorbits);
}

// Every described value of a record in order, lists whole (entry 0 and entries
// past the count too), and a fresh record filled from them: it equals the
// original only if the description holds every member.
class DescribedValues {
  public:
    using Value = std::variant<std::string, bool, int, long double, std::size_t, Terrain,
                               std::int64_t, double, ZoneLimits, OortCloud>;

    // Recording.
    void text(int, const char*, const std::string& v) { values_.emplace_back(v); }
    void terrain(int, const char*, const Terrain& v, BodyKind) { values_.emplace_back(v); }
    void flag(int, const char*, const bool& v) { values_.emplace_back(v); }
    template <typename... Range>
    void whole(int, const char*, const int& v, Range...) {
        values_.emplace_back(v);
    }
    void whole(int, const char*, const std::int64_t& v) { values_.emplace_back(v); }
    void real(int, const char*, const long double& v) { values_.emplace_back(v); }
    void real(int, const char*, const double& v) { values_.emplace_back(v); }
    void exactreal(int, const char*, const long double& v) { values_.emplace_back(v); }
    void reals(int, const char*, const ZoneLimits& v, const char*) { values_.emplace_back(v); }
    void cloud(int, const char*, const OortCloud& v) { values_.emplace_back(v); }
    void readout(int, const char*, const std::string& v) { values_.emplace_back(v); }
    template <typename T>
    void list(int, const char*, const std::vector<T>& items, const char*, const int&) {
        values_.emplace_back(items.size());
        for (const T& item : items) describe(item, *this);
    }

    // Filling, in the same order.
    void text(int, const char*, std::string& v) { v = next<std::string>(); }
    void terrain(int, const char*, Terrain& v, BodyKind) { v = next<Terrain>(); }
    void flag(int, const char*, bool& v) { v = next<bool>(); }
    template <typename... Range>
    void whole(int, const char*, int& v, Range...) {
        v = next<int>();
    }
    void whole(int, const char*, std::int64_t& v) { v = next<std::int64_t>(); }
    void real(int, const char*, long double& v) { v = next<long double>(); }
    void real(int, const char*, double& v) { v = next<double>(); }
    void exactreal(int, const char*, long double& v) { v = next<long double>(); }
    void reals(int, const char*, ZoneLimits& v, const char*) { v = next<ZoneLimits>(); }
    void cloud(int, const char*, OortCloud& v) { v = next<OortCloud>(); }
    void readout(int, const char*, std::string& v) { v = next<std::string>(); }
    template <typename T>
    void list(int, const char*, std::vector<T>& items, const char*, int&) {
        items.resize(next<std::size_t>());
        for (T& item : items) describe(item, *this);
    }

    template <typename Record>
    static Record copied(const Record& original) {
        DescribedValues values;
        describe(original, values);
        Record copy;
        describe(copy, values);
        return copy;
    }

    // The same for a star's three parts.
    static std::tuple<starrec, StarPass, std::string> copied(const ConstStarFields& original) {
        DescribedValues values;
        describe(original, values);
        std::tuple<starrec, StarPass, std::string> copy;
        auto& [star, pass, text] = copy;
        describe(StarFields{star, pass, text}, values);
        return copy;
    }

  private:
    template <typename T>
    T next() {
        return std::get<T>(values_.at(read_++));
    }
    std::vector<Value> values_;
    std::size_t read_ = 0;
};

}  // namespace orrinth
