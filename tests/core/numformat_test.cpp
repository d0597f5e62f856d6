/*
 * Tests general, fixed, appendfixed and integer against literal expected strings, including
 * negative, tiny, huge and rounding-boundary values, and the decimal separator taken from a
 * NumFormat.
 */
#include "core/numformat.h"

#include <gtest/gtest.h>

namespace orrinth {
namespace {

struct Case {
    long double value;
    const char* expected;
};

TEST(NumFormat, GeneralIsShortestWithoutExponentInTheUsualRange) {
    // The cases mark the switch to exponent form: 0.00001 stays plain but 0.0000015 becomes
    // 1.5E-6, and 123456789012345 stays plain but 1e15 becomes 1E15. The results of 0.1 + 0.2 and
    // 1/3 show output cut to 15 significant digits.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {13000, "13000"},
        {2.5L, "2.5"},
        {0.001L, "0.001"},
        {0.00005L, "0.00005"},
        {0.00001L, "0.00001"},
        {0.1L + 0.2L, "0.3"},
        {-3.5L, "-3.5"},
        {1.0L / 3, "0.333333333333333"},
        {123456789012345.0L, "123456789012345"},
        {0.0000015L, "1.5E-6"},
        {1e15L, "1E15"},
        {static_cast<double>(0.3), "0.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(general(c.value), c.expected) << c.expected;
}

TEST(NumFormat, FixedRoundsToItsDecimals) {
    struct FixedCase {
        long double value;
        int decimals;
        const char* expected;
    };
    // -0.04 at one decimal prints 0.0 with no minus sign, 0.05 and 9.96 round up to 0.1 and 10.0,
    // and 1e13 falls back to exponent form even in fixed.
    const FixedCase cases[] = {
        {365, 1, "365.0"},  {0.06L, 1, "0.1"},  {83.3333L, 1, "83.3"}, {16.6667L, 1, "16.7"},
        {-0.04L, 1, "0.0"}, {78, 2, "78.00"},   {5.1299L, 2, "5.13"},  {0.0015L, 3, "0.002"},
        {0.05L, 1, "0.1"},  {9.96L, 1, "10.0"}, {0.04L, 0, "0"},       {-210.25L, 1, "-210.3"},
        {1e13L, 1, "1E13"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(fixed(c.value, c.decimals), c.expected) << c.expected;
    }
}

TEST(NumFormat, AppendFixedAppendsWhatFixedReturns) {
    const NumFormat comma{","};
    // appendfixed must add exactly what fixed returns after the text already in out, so each value
    // and decimal count is checked against a string that begins with x.
    for (const long double v : {0.0L, 365.0L, -0.04L, 0.0015L, 1.0L / 3, 999999999.96L, 1e13L}) {
        for (int decimals : {0, 1, 3}) {
            std::string out = "x";
            appendfixed(out, v, decimals, comma);
            EXPECT_EQ(out, "x" + fixed(v, decimals, comma)) << static_cast<double>(v);
        }
    }
}

TEST(NumFormat, UsesTheGivenDecimalSeparator) {
    const NumFormat comma{","};
    EXPECT_EQ(general(2.5L, comma), "2,5");
    EXPECT_EQ(general(0.0000015L, comma), "1,5E-6");
    EXPECT_EQ(fixed(1.5L, 2, comma), "1,50");
    EXPECT_EQ(general(13000, comma), "13000");
    // The separator is a whole string, so a multi-byte one replaces the point intact; -1.25 giving
    // -1.3 shows a half rounding away from zero.
    const NumFormat arabic{"\u066B"};  // a separator of more than one byte
    EXPECT_EQ(fixed(-1.25L, 1, arabic), "-1\u066B3");
    EXPECT_EQ(fixed(0.5L, 3, arabic), "0\u066B500");
    EXPECT_EQ(general(0.25L, arabic), "0\u066B25");
}

TEST(NumFormat, IntegerIsPlainDecimal) {
    // The argument is a long long, so values past 32 bits such as 9000000000 print in full.
    EXPECT_EQ(integer(-210), "-210");
    EXPECT_EQ(integer(0), "0");
    EXPECT_EQ(integer(9000000000LL), "9000000000");
}

}  // namespace
}  // namespace orrinth
