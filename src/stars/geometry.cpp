/*
 * Holds a table of the 23 star geometries. Each entry gives the star count, the number of separate
 * systems, the stars (A to D as 1 to 4) that each system holds, and the window order. geometryinfo
 * looks up an entry by its code, and sharegroup uses groupof to find whether two stars lie in one
 * system. pairof maps an unordered pair of stars to its StarPair.
 */
#include "stars/geometry.h"

namespace orrinth {

namespace {

// The g overloads pack the member stars into a StarGroup with their count, and unused slots stay
// zero.
constexpr StarGroup g(int a) {
    return {1, {a, 0, 0, 0}};
}
constexpr StarGroup g(int a, int b) {
    return {2, {a, b, 0, 0}};
}
constexpr StarGroup g(int a, int b, int c) {
    return {3, {a, b, c, 0}};
}
constexpr StarGroup g(int a, int b, int c, int d) {
    return {4, {a, b, c, d}};
}

// Stars are numbered from 1, so the zero in an unused slot never matches a real star.
constexpr int A = 1, B = 2, C = 3, D = 4;

// clang-format off
constexpr std::array<GeometryInfo, 24> kGeometries = {{
    // stars, separate systems: each system's stars  system-type
    // in the order the results window numbers them  window order   code
    {0, 0, {},                                       {}},
    {1, 1, {g(A)},                                   {0}},          // 1
    {2, 1, {g(A, B)},                                {0}},          // 2
    {2, 2, {g(A), g(B)},                             {0, 1}},       // 3
    {3, 1, {g(A, B, C)},                             {0}},          // 4
    {3, 2, {g(A, C), g(B)},                          {0, 1}},       // 5
    {3, 2, {g(A, B), g(C)},                          {0, 1}},       // 6
    {3, 3, {g(A), g(B), g(C)},                       {0, 1, 2}},    // 7
    {3, 2, {g(A), g(B, C)},                          {1, 0}},       // 8
    {4, 1, {g(A, B, C, D)},                          {0}},          // 9
    {4, 2, {g(A, B, C), g(D)},                       {0, 1}},       // 10
    {4, 2, {g(A, B), g(C, D)},                       {0, 1}},       // 11
    {4, 2, {g(A), g(B, C, D)},                       {1, 0}},       // 12
    {4, 2, {g(A, C), g(B, D)},                       {0, 1}},       // 13
    {4, 2, {g(A, C, D), g(B)},                       {0, 1}},       // 14
    {4, 2, {g(A, B, D), g(C)},                       {0, 1}},       // 15
    {4, 2, {g(A, D), g(B, C)},                       {1, 0}},       // 16
    {4, 3, {g(A), g(B), g(C, D)},                    {2, 0, 1}},    // 17
    {4, 3, {g(A), g(B, D), g(C)},                    {1, 0, 2}},    // 18
    {4, 3, {g(A), g(B, C), g(D)},                    {1, 0, 2}},    // 19
    {4, 3, {g(A, D), g(B), g(C)},                    {0, 1, 2}},    // 20
    {4, 3, {g(A, C), g(B), g(D)},                    {0, 1, 2}},    // 21
    {4, 4, {g(A), g(B), g(C), g(D)},                 {0, 1, 2, 3}}, // 22
    {4, 3, {g(A, B), g(C), g(D)},                    {0, 1, 2}},    // 23
}};
// clang-format on

int groupof(const GeometryInfo& info, int star) {
    // Only the first numsystems groups are scanned. The result is the group's index, or -1 when
    // the star is in none.
    for (int n = 0; n < info.numsystems; ++n) {
        const StarGroup& grp = info.groups[static_cast<std::size_t>(n)];
        for (int m = 0; m < grp.count; ++m) {
            if (grp.members[static_cast<std::size_t>(m)] == star) return n;
        }
    }
    return -1;
}

}  // namespace

const GeometryInfo& geometryinfo(int geometry) {
    // A code outside 1..23 gets entry 0, which has no systems, so every star's group is -1.
    if (geometry < 1 || geometry > 23) return kGeometries[0];
    return kGeometries[static_cast<std::size_t>(geometry)];
}

bool sharegroup(int geometry, int a, int b) {
    const GeometryInfo& info = geometryinfo(geometry);
    const int ga = groupof(info, a);
    // For geometry 5, with groups {A,C} and {B}, the pair (1,3) gives true and (1,2) gives false.
    // The ga >= 0 test keeps two stars found in no group (both -1) from counting as sharing one.
    return ga >= 0 && ga == groupof(info, b);
}

StarPair pairof(int a, int b) {
    for (const PairInfo& pair : kStarPairs) {
        // The match ignores order, and a pair not in kStarPairs falls back to StarPair::CD.
        if ((pair.a == a && pair.b == b) || (pair.a == b && pair.b == a)) return pair.pair;
    }
    return StarPair::CD;
}

}  // namespace orrinth
