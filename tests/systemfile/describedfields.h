#pragma once

// Test visitors of the record descriptions in core/records.h.

#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/records.h"

namespace orrinth {

// The values a JSON round trip must give back, field by field with its path
// ("moons[2].gases[1].percent"): the used entries 1..count of each list, reals
// as the doubles JSON holds, and an exactly compared real that is one of its
// constants as that constant.
class RoundTripFields {
  public:
    using Value = std::variant<std::string, bool, int, double, long double>;
    std::vector<std::pair<std::string, Value>> fields;

    void text(const char* key, const std::string& v) { add(key, v); }
    void flag(const char* key, bool v) { add(key, v); }
    template <typename... Range>
    void whole(const char* key, int v, Range...) {
        add(key, v);
    }
    void real(const char* key, long double v) { add(key, static_cast<double>(v)); }
    void exactreal(const char* key, long double v) {
        for (const long double constant :
             {kLockedDay, kDensity02, kDensity03, kDensity05, kDensity066, kDensity1, kDensity15}) {
            if (v == constant) return add(key, v);
        }
        add(key, static_cast<double>(v));
    }
    template <typename T>
    void list(const char* key, const std::vector<T>& items, const char*, int count) {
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

// Every described value of a record in order, lists whole (entry 0 and entries
// past the count too), and a fresh record filled from them: it equals the
// original only if the description holds every member.
class DescribedValues {
  public:
    using Value = std::variant<std::string, bool, int, long double, std::size_t>;

    // Recording.
    void text(const char*, const std::string& v) { values_.emplace_back(v); }
    void flag(const char*, const bool& v) { values_.emplace_back(v); }
    template <typename... Range>
    void whole(const char*, const int& v, Range...) {
        values_.emplace_back(v);
    }
    void real(const char*, const long double& v) { values_.emplace_back(v); }
    void exactreal(const char*, const long double& v) { values_.emplace_back(v); }
    template <typename T>
    void list(const char*, const std::vector<T>& items, const char*, const int&) {
        values_.emplace_back(items.size());
        for (const T& item : items) describe(item, *this);
    }

    // Filling, in the same order.
    void text(const char*, std::string& v) { v = next<std::string>(); }
    void flag(const char*, bool& v) { v = next<bool>(); }
    template <typename... Range>
    void whole(const char*, int& v, Range...) {
        v = next<int>();
    }
    void real(const char*, long double& v) { v = next<long double>(); }
    void exactreal(const char*, long double& v) { v = next<long double>(); }
    template <typename T>
    void list(const char*, std::vector<T>& items, const char*, int&) {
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

  private:
    template <typename T>
    T next() {
        return std::get<T>(values_.at(read_++));
    }
    std::vector<Value> values_;
    std::size_t read_ = 0;
};

}  // namespace orrinth
