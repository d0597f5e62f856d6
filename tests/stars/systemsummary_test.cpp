/*
 * Checks systemsummary against tables that cover every geometry from 1 to 23. fourstars gives
 * stars 1 to 4 the descriptions "[A]" to "[D]", so each expected box can be built from those
 * markers. The first test compares the four boxes that list which stars share a system. The second
 * compares the sentence that names the kind of system, which must start with the system's name.
 * The last test pins the sentence's start when the name is empty.
 */
#include "stars/systemsummary.h"

#include <gtest/gtest.h>

namespace orrinth {
namespace {

// Stars are filled from index 1, and the AB separation of 60 is the number the geometry 2 and 3
// sentences must show.
StarSystem fourstars(int geometry, int numstars) {
    StarSystem sys;
    sys.geometry = geometry;
    sys.numstars = numstars;
    sys.separation(StarPair::AB) = 60;
    sys.stars[1].desc = "[A]";
    sys.stars[2].desc = "[B]";
    sys.stars[3].desc = "[C]";
    sys.stars[4].desc = "[D]";
    return sys;
}

// Joins stars that share one box as a close pair or chain, so geometry 10's first box reads "[A]
// in close orbit with a [B] in close orbit with a [C]".
constexpr const char* W = " in close orbit with a ";

TEST(SystemSummary, BoxesForEveryGeometry) {
    // Each row gives the four boxes expected for one geometry, and unused boxes must read "None".
    // For example, geometry 11 puts A with B in box 1 and C with D in box 2, while geometry 22
    // gives every star a box of its own.
    struct Row {
        int geometry;
        int numstars;
        std::array<std::string, 4> boxes;
    };
    const std::string A = "[A]", B = "[B]", C = "[C]", D = "[D]", N = "None";
    // clang-format off
    const Row rows[] = {
        {1, 1, {A, N, N, N}},
        {2, 2, {A + " and a " + B, N, N, N}},
        {3, 2, {A, B, N, N}},
        {4, 3, {A + " and a " + B + " and a " + C, N, N, N}},
        {5, 3, {A + W + C, B, N, N}},
        {6, 3, {A + W + B, C, N, N}},
        {7, 3, {A, B, C, N}},
        {8, 3, {B + W + C, A, N, N}},
        {9, 4, {A + " and a " + B + " and a " + C + " and a " + D, N, N, N}},
        {10, 4, {A + W + B + W + C, D, N, N}},
        {11, 4, {A + W + B, C + W + D, N, N}},
        {12, 4, {B + W + C + W + D, A, N, N}},
        {13, 4, {A + W + C, B + W + D, N, N}},
        {14, 4, {A + W + C + W + D, B, N, N}},
        {15, 4, {A + W + B + W + D, C, N, N}},
        {16, 4, {B + W + C, A + W + D, N, N}},
        {17, 4, {C + W + D, A, B, N}},
        {18, 4, {B + W + D, A, C, N}},
        {19, 4, {B + W + C, A, D, N}},
        {20, 4, {A + W + D, B, C, N}},
        {21, 4, {A + W + C, B, D, N}},
        {22, 4, {A, B, C, D}},
        {23, 4, {A + W + B, C, D, N}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The name plays no part in the boxes, so the same name serves every row.
        const SystemSummary s = systemsummary("Kalora", fourstars(row.geometry, row.numstars));
        // Streaming the geometry names the failing row, since every row runs in one loop.
        EXPECT_EQ(s.sys, row.boxes) << "geometry " << row.geometry;
    }
}

// Geometries that group their stars in the same shape share one expected sentence, so 5, 6 and 8
// (a close pair plus one distant star) must read alike.
TEST(SystemSummary, SentenceForEveryKindOfSystem) {
    const std::string two =
        " is a Trinary Star System: two stars in close orbit with each other, and one star in "
        "distant orbit of the other two. This will be treated as two separate systems,";
    const std::string threeOfFour =
        " is a Quaternary Star System: three stars in close orbit with each other, and one star "
        "in distant orbit of the other three. This will be treated as two separate systems";
    const std::string pairs =
        " is a Quaternary Star System: two pairs of close-orbit stars. Each pair distantly, "
        "orbits the other pair. This will be treated as two separate systems";
    const std::string pairAndTwo =
        " is a Quaternary Star System: two stars in close orbit with each other, and two stars "
        "in distant orbit with each other and the close-orbit pair. This will be treated as "
        "three separate systems";
    struct Row {
        int geometry;
        std::string sentence;
    };
    // clang-format off
    const Row rows[] = {
        {1, " is a Single Star System"},
        {2, " is a Binary Star System: both stars in close orbit of 60 AU"},
        {3, " is a Binary Star System: two stars in distant orbit of 60AU. Treated as two "
            "separate systems."},
        {4, " is a Trinary Star System: all three stars in close orbit with each other"},
        {5, two}, {6, two}, {8, two},
        {7, " is a Trinary Star System: all three stars in distant orbit with each other.This "
            "will be treated as three separate systems"},
        {9, " is a Quaternary Star System: all four stars in close orbit with each other"},
        {10, threeOfFour}, {12, threeOfFour}, {14, threeOfFour}, {15, threeOfFour},
        {11, pairs}, {13, pairs}, {16, pairs},
        {17, pairAndTwo}, {18, pairAndTwo}, {19, pairAndTwo}, {20, pairAndTwo},
        {21, pairAndTwo}, {23, pairAndTwo},
        {22, " is a Quatenary Star System: all four stars in distant orbit with each other.This "
             "will be treated as four separate systems"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // numstars is held at 4 for every row, even for geometry 1, so the sentence must be chosen
        // by the geometry alone.
        EXPECT_EQ(systemsummary("Kalora", fourstars(row.geometry, 4)).systype,
                  "Kalora" + row.sentence)
            << "geometry " << row.geometry;
    }
}

TEST(SystemSummary, AnEmptyNameLeavesTheSentenceStartingAfterIt) {
    // With no name, the sentence begins directly with " is a".
    EXPECT_EQ(systemsummary("", fourstars(1, 1)).systype, " is a Single Star System");
}

}  // namespace
}  // namespace orrinth
