// The CR LF check that lets the generator write a text as it is must agree with
// a plain reading of the rule wherever a break falls against its 16-byte blocks.
#include "readout/plaintext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace orrinth {
namespace {

// Every LF preceded by a CR, and as many CRs as LFs.
bool reference(const std::string& text) {
    std::size_t crs = 0, lfs = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') ++crs;
        if (text[i] == '\n') {
            ++lfs;
            if (i == 0 || text[i - 1] != '\r') return false;
        }
    }
    return crs == lfs;
}

TEST(PlainText, CrLfCheckAgreesWithTheRuleAtEveryOffset) {
    std::mt19937 rng(5);
    const char pool[] = {'a', 'a', 'a', 'a', '\r', '\n', ' ', '\x80'};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof pool - 1);
    std::uniform_int_distribution<int> length(0, 70);
    int crlfs = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int i = length(rng); i > 0; --i) {
            // Mostly whole CR LF pairs, so that the texts that pass are common.
            if (rng() % 4 == 0) {
                text += "\r\n";
            } else {
                text += pool[pick(rng)];
            }
        }
        const bool expected = reference(text);
        crlfs += expected ? 1 : 0;
        ASSERT_EQ(crlfonly(text), expected) << n;
        if (expected) {
            ASSERT_EQ(plaintextdocument(text), text);
        }
    }
    EXPECT_GT(crlfs, 1000);
}

}  // namespace
}  // namespace orrinth
