#include "planets/exactpow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orrinth {

namespace {

constexpr long double kExactCubeLimit = 2097152.0L;  // 2^21

struct Root {
    long double q;
    long double root;
};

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

std::vector<Root> roottable() {
    static constexpr long double kDensities[] = {0.2L, 0.3L, 0.5L, 0.66L, 1.0L, 1.5L};
    std::vector<Root> table;
    for (const long double mass : masses()) {
        for (const long double density : kDensities) {
            const long double q = mass / density;
            table.push_back({q, std::pow(q, 1.0L / 3)});
        }
    }
    std::sort(table.begin(), table.end(), [](const Root& a, const Root& b) { return a.q < b.q; });
    table.erase(std::unique(table.begin(), table.end(),
                            [](const Root& a, const Root& b) { return a.q == b.q; }),
                table.end());
    return table;
}

// Built once, read-only afterwards: safe to share between threads.
const std::vector<Root>& roots() {
    static const std::vector<Root> table = roottable();
    return table;
}

const Root* find(long double q) {
    const std::vector<Root>& table = roots();
    const auto it = std::lower_bound(table.begin(), table.end(), q,
                                     [](const Root& r, long double v) { return r.q < v; });
    return (it != table.end() && it->q == q) ? &*it : nullptr;
}

}  // namespace

long double cube(long double x) {
    if (std::fabs(x) <= kExactCubeLimit && x == std::floor(x)) return x * x * x;
    return std::pow(x, 3.0L);
}

long double cuberoot(long double q) {
    if (const Root* r = find(q)) return r->root;
    return std::pow(q, 1.0L / 3);
}

bool cuberoottabled(long double q) {
    return find(q) != nullptr;
}

}  // namespace orrinth
