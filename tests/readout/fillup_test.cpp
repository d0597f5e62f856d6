/*
 * Tests that fillup writes a star system's stellar readout and its per-system labels and boxes
 * into a ResultsTexts, and that combinedtext joins those texts. The helpers build a StarSystem
 * with four described stars, one readout text per star, and a ResultsTexts preset to "old" values,
 * so each test can see which fields fillup overwrites and which it leaves alone. A table covers
 * geometries 1 to 23, checking the four labels and which star's readout lands in each box.
 */
#include "readout/fillup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace orrinth {
namespace {

// Star k's readout at k.
std::array<std::string, 5> planettexts() {
    // texts[0] stays empty so that index k matches star k; an expected box of "planets of 3"
    // therefore means star 3's readout.
    std::array<std::string, 5> texts;
    for (std::size_t k = 1; k <= 4; ++k) texts[k] = "planets of " + std::to_string(k);
    return texts;
}

StarSystem system(int numstars, int numsystems, int geometry) {
    StarSystem sys;
    sys.numstars = numstars;
    sys.numsystems = numsystems;
    sys.geometry = geometry;
    sys.systemtype = "Kalora is a Binary Star System";
    sys.oortcloud = OortCloud::thin;
    // desc[0] is empty so that the indices match the 1-based star slots, and stars[0] is never
    // touched.
    const std::array<const char*, 5> desc = {"", "Type G2 V Main Sequence Dwarf",
                                             "Type M4 V Main Sequence Dwarf", "Type A giant",
                                             "Type D white dwarf"};
    for (std::size_t k = 1; k <= 4; ++k) {
        sys.stars[k].desc = desc[k];
        sys.stars[k].details = "details " + std::to_string(k);
    }
    return sys;
}

// Every output field starts as a marker, so any field that fillup does not write still shows "old"
// afterwards.
ResultsTexts stale() {
    ResultsTexts out;
    out.label1 = out.systemdetails = "old";
    out.labels.fill("old label");
    out.boxes.fill("old box");
    return out;
}

TEST(Fillup, StellarBoxOfOneStar) {
    ResultsTexts out = stale();
    fillup("Kalora", planettexts(), system(1, 1, 1), out);
    // With a single star the name appears bare, with no letter, and one space separates "details:"
    // from the details; with four stars each name takes a letter A to D and three spaces appear
    // there instead.
    EXPECT_EQ(out.label1, "Kalora Stellar Data and Geometry");
    EXPECT_EQ(out.systemdetails,
              "Kalora is a Binary Star System\r\nOort Cloud: Thin\r\n\r\n"
              "Kalora, a Type G2 V Main Sequence Dwarf star, details: details 1\r\n");
}

TEST(Fillup, StellarBoxOfFourStars) {
    ResultsTexts out = stale();
    // The systemtype line is copied as it stands, whatever the star count, so the same "Binary"
    // sentence appears with four stars.
    fillup("Kalora", planettexts(), system(4, 4, 22), out);
    EXPECT_EQ(out.systemdetails,
              "Kalora is a Binary Star System\r\nOort Cloud: Thin\r\n\r\n"
              "Kalora A, a Type G2 V Main Sequence Dwarf star, details:   details 1\r\n"
              "Kalora B, a Type M4 V Main Sequence Dwarf star, details:   details 2\r\n"
              "Kalora C, a Type A giant star, details:   details 3\r\n"
              "Kalora D, a Type D white dwarf star, details:   details 4\r\n");
}

TEST(Fillup, BoxesOfEveryGeometry) {
    struct Case {
        int geometry, numstars, numsystems;
        std::array<const char*, 4> labels;
        std::array<int, 4> readout;  // planettext k shown in the box, 0 = empty
    };
    // The label expected for every box beyond numsystems.
    constexpr const char* NA = "N/A";
    // geometry, stars, systems, the four labels, the star whose readout each box shows
    const std::array<Case, 23> cases = {{
        {1, 1, 1, {"Kalora", NA, NA, NA}, {1, 0, 0, 0}},
        {2, 2, 1, {"Kalora A and B", NA, NA, NA}, {1, 0, 0, 0}},
        {3, 2, 2, {"Kalora A", "Kalora B", NA, NA}, {1, 2, 0, 0}},
        {4, 3, 1, {"Kalora A, B and C", NA, NA, NA}, {1, 0, 0, 0}},
        {5, 3, 2, {"Kalora A and C", "Kalora B", NA, NA}, {1, 2, 0, 0}},
        {6, 3, 2, {"Kalora A and B", "Kalora C", NA, NA}, {1, 3, 0, 0}},
        {7, 3, 3, {"Kalora A", "Kalora B", "Kalora C", NA}, {1, 2, 3, 0}},
        {8, 3, 2, {"Kalora A", "Kalora B and C", NA, NA}, {1, 2, 0, 0}},
        {9, 4, 1, {"Kalora A, B, C and D", NA, NA, NA}, {1, 0, 0, 0}},
        {10, 4, 2, {"Kalora A, B and C", "Kalora D", NA, NA}, {1, 4, 0, 0}},
        {11, 4, 2, {"Kalora A and B", "Kalora C and D", NA, NA}, {1, 3, 0, 0}},
        {12, 4, 2, {"Kalora A", "Kalora B, C and D", NA, NA}, {1, 2, 0, 0}},
        {13, 4, 2, {"Kalora A and C", "Kalora B and D", NA, NA}, {1, 2, 0, 0}},
        {14, 4, 2, {"Kalora A, C and D", "Kalora B", NA, NA}, {1, 2, 0, 0}},
        {15, 4, 2, {"Kalora A, B and D", "Kalora C", NA, NA}, {1, 3, 0, 0}},
        {16, 4, 2, {"Kalora A and D", "Kalora B and C", NA, NA}, {1, 2, 0, 0}},
        {17, 4, 3, {"Kalora A", "Kalora B", "Kalora C and D", NA}, {1, 2, 3, 0}},
        {18, 4, 3, {"Kalora A", "Kalora B and D", "Kalora C", NA}, {1, 2, 3, 0}},
        {19, 4, 3, {"Kalora A", "Kalora B and C", "Kalora D", NA}, {1, 2, 4, 0}},
        {20, 4, 3, {"Kalora A and D", "Kalora B", "Kalora C", NA}, {1, 2, 3, 0}},
        {21, 4, 3, {"Kalora A and C", "Kalora B", "Kalora D", NA}, {1, 2, 4, 0}},
        {22, 4, 4, {"Kalora A", "Kalora B", "Kalora C", "Kalora D"}, {1, 2, 3, 4}},
        {23, 4, 3, {"Kalora A and B", "Kalora C", "Kalora D", NA}, {1, 3, 4, 0}},
    }};
    const std::array<std::string, 5> texts = planettexts();
    // Each case starts from stale(), so a box that fillup fails to write shows up as "old box"
    // rather than as a leftover from the previous case.
    for (const Case& c : cases) {
        ResultsTexts out = stale();
        fillup("Kalora", texts, system(c.numstars, c.numsystems, c.geometry), out);
        for (std::size_t n = 0; n < 4; ++n) {
            // Example: geometry 11 has readout {1, 3, 0, 0}, so box 2, labelled "Kalora C and D",
            // must hold "planets of 3", the readout of the first star in that group, while boxes 3
            // and 4 must be empty.
            const std::string box =
                c.readout[n] ? "planets of " + std::to_string(c.readout[n]) : "";
            EXPECT_EQ(out.labels[n], c.labels[n]) << "geometry " << c.geometry << " box " << n + 1;
            EXPECT_EQ(out.boxes[n], box) << "geometry " << c.geometry << " box " << n + 1;
        }
    }
}

// Geometry 0 matches no case. The first two labels and boxes (numsystems is 2) keep their stale
// values, boxes 3 and 4 are still reset to "N/A" and empty, and label1 is still written.
TEST(Fillup, UnknownGeometryLeavesTheSystemBoxes) {
    ResultsTexts out = stale();
    fillup("Kalora", planettexts(), system(2, 2, 0), out);
    EXPECT_EQ(out.labels, (std::array<std::string, 4>{"old label", "old label", "N/A", "N/A"}));
    EXPECT_EQ(out.boxes, (std::array<std::string, 4>{"old box", "old box", "", ""}));
    EXPECT_EQ(out.label1, "Kalora Stellar Data and Geometry");
}

// combinedtext leaves out label1. It starts with systemdetails followed by two CRLFs, then writes
// each label, a CRLF and its box as it stands, with a blank line between groups and nothing after
// the last box.
TEST(CombinedText, GathersTheBoxesAsTheyStand) {
    ResultsTexts texts;
    texts.label1 = "not included";
    texts.systemdetails = "Stars\r\nOort Cloud: Thick\r\n\r\nline\r\n";
    texts.labels = {"Kalora A", "Kalora B", "N/A", "N/A"};
    texts.boxes = {"None", "edited by the user", "", ""};
    EXPECT_EQ(combinedtext(texts),
              "Stars\r\nOort Cloud: Thick\r\n\r\nline\r\n\r\n\r\n"
              "Kalora A\r\nNone\r\n\r\n"
              "Kalora B\r\nedited by the user\r\n\r\n"
              "N/A\r\n\r\n\r\n"
              "N/A\r\n");
}

}  // namespace
}  // namespace orrinth
