#include "planets/exactpow.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orrinth {

namespace {

constexpr long double kExactCubeLimit = 2097152.0L;  // 2^21

// The sums NdM can roll.
template <typename F>
void eachsum(int dice, F&& f) {
    for (int s = dice; s <= 6 * dice; ++s) f(s);
}

// Every mass the planetary and moon steps can give a body, computed by the
// same expressions: the mass rules of each class, a giant's five formulas, the
// 1 that replaces a mass of 0, and a moon held to half its planet's mass.
std::vector<long double> masses() {
    std::vector<long double> out{1.0L};
    // rolled d6 count, added, factor
    struct Formula {
        int dice;
        int add;
        long double factor;
    };
    // clang-format off
    static constexpr Formula kFormulas[] = {
        {3, 0, 0.0005L}, {3, 0, 0.005L}, {3, 0, 0.01L}, {3, 0, 0.1L}, {2, 0, 0.5L},
        {2, 0, 0.1L},    {2, 0, 0.25L},  {2, 5, 0.1L},
    };
    // clang-format on
    for (const Formula& f : kFormulas) {
        eachsum(f.dice, [&](int s) { out.push_back((s + f.add) * f.factor); });
    }
    eachsum(3, [&](int s) { out.push_back(static_cast<long double>(s + 10)); });
    eachsum(3, [&](int s) { out.push_back(s * 20.0L); });
    eachsum(2, [&](int s) { out.push_back((s - 1) * 300.0L); });
    eachsum(2, [&](int s) { out.push_back(s * 1500.0L); });
    eachsum(1, [&](int s) { out.push_back((s + 2) * 3000.0L); });
    const std::size_t planets = out.size();
    for (std::size_t i = 0; i < planets; ++i) out.push_back(out[i] / 2);
    return out;
}

// An open-addressed table of the quotients, under half full, so that a lookup
// costs a hash and a probe or two instead of a binary search.
constexpr int kTableBits = 13;
constexpr std::size_t kTableSize = std::size_t{1} << kTableBits;

struct Slot {
    long double q = 0;
    long double root = 0;
    bool used = false;
};

std::size_t hashof(long double q) {
    // The 64-bit mantissa and the sign and exponent of the x87 format; elsewhere
    // a part of the value, which only makes the hash weaker.
    std::uint64_t mantissa = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&mantissa, &q, sizeof mantissa);
    if constexpr (sizeof(long double) > sizeof mantissa) {
        std::memcpy(&exponent, reinterpret_cast<const char*>(&q) + sizeof mantissa,
                    sizeof exponent);
    }
    return static_cast<std::size_t>(((mantissa ^ exponent) * 0x9E3779B97F4A7C15ULL) >>
                                    (64 - kTableBits));
}

std::vector<Slot> roottable() {
    static constexpr long double kDensities[] = {0.2L, 0.3L, 0.5L, 0.66L, 1.0L, 1.5L};
    std::vector<Slot> table(kTableSize);
    for (const long double mass : masses()) {
        for (const long double density : kDensities) {
            const long double q = mass / density;
            std::size_t i = hashof(q);
            while (table[i].used && table[i].q != q) i = (i + 1) % kTableSize;
            // Two of every three quotients repeat one already in: one pow each.
            if (!table[i].used) table[i] = {q, std::pow(q, 1.0L / 3), true};
        }
    }
    return table;
}

// Built once, read-only afterwards: safe to share between threads.
const std::vector<Slot>& roots() {
    static const std::vector<Slot> table = roottable();
    return table;
}

const Slot* find(long double q) {
    const std::vector<Slot>& table = roots();
    for (std::size_t i = hashof(q);; i = (i + 1) % kTableSize) {
        const Slot& slot = table[i];
        if (!slot.used) return nullptr;
        if (slot.q == q) return &slot;
    }
}

}  // namespace

long double cube(long double x) {
    if (std::fabs(x) <= kExactCubeLimit && x == std::floor(x)) return x * x * x;
    return std::pow(x, 3.0L);
}

long double cuberoot(long double q) {
    if (const Slot* r = find(q)) return r->root;
    return std::pow(q, 1.0L / 3);
}

bool cuberoottabled(long double q) {
    return find(q) != nullptr;
}

}  // namespace orrinth
