// The streaming JSON writer against nlohmann's document for the same system:
// every byte must agree, whatever the names hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "flow/generation.h"
#include "systemfile/jsonout.h"
#include "systemfile/systemjson.h"
#include "systemfile/systemsave.h"

namespace orrinth {
namespace {

using Json = nlohmann::ordered_json;

std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Both writers over one generated system; empty when they agree.
void expectsamebytes(std::uint64_t seed, std::optional<std::string> name, RegionFlags flags,
                     JsonNumberCache* numbers = nullptr) {
    const Generation g = generate({seed, 0, std::move(name), flags, {}});
    std::string streamed = "prefix";
    appendsystemjson(streamed, g, numbers);
    ASSERT_EQ(streamed, "prefix" + jsonline(systemjson(g, g.texts)));
}

TEST(JsonStream, SameBytesAsTheDocumentOverManySeeds) {
    JsonNumberCache numbers;  // shared by every other system, as a batch shares it
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RegionFlags flags{(seed & 1) != 0, (seed & 2) != 0, (seed & 4) != 0};
        expectsamebytes(seed * 7919 + 3, std::nullopt, flags, seed % 2 ? &numbers : nullptr);
    }
}

// A saved file, streamed, against its document: with and without a seed, after
// "Continue", with boxes typed into (some left as generated, whose readouts the
// stream repeats) and texts no readout holds.
TEST(JsonStream, SavedFilesHaveTheDocumentsBytes) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generation g = generate({seed, seed % 3, std::nullopt, {seed % 2 == 0, false, true}, {}});
        if (seed % 4 == 0) g.origin.reset();
        ResultsTexts shown = g.texts;
        if (seed % 5 != 0) {
            shown.systemdetails += "\r\nSurveyed \"twice\"\t\\ \xC3\xA9";
            shown.boxes[seed % 4] = "note\r\n\x01\xFF";
            shown.labels[0] = "";
        }
        EXPECT_EQ(savedsystemfile(g, shown), dumped(savedsystemjson(g, shown)) + "\n");
    }
}

TEST(JsonStream, SameBytesForAdversarialNames) {
    std::string controls;
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    // name, what it tries
    const std::pair<std::string, const char*> names[] = {
        {"", "empty"},
        {controls + "\x7f", "every control character and DEL"},
        {"\"quoted\" \\back\\slash\\", "quotes and backslashes"},
        {"Ωμέγα 中文 🌟 é", "two-, three- and four-byte sequences"},
        {"\x80 lone continuation", "a continuation byte alone"},
        {"cut \xE2\x82", "a sequence cut by the end"},
        {"cut \xF0\x9F\x8C", "a four-byte sequence cut by the end"},
        {"\xE2\x82 cut inside", "a sequence cut by an ASCII byte"},
        {"\xC0\x80 \xC1\xBF overlong", "overlong two-byte forms"},
        {"\xE0\x80\x80 \xF0\x80\x80\x80 overlong", "overlong three- and four-byte forms"},
        {"\xED\xA0\x80 \xED\xBF\xBF surrogates", "encoded surrogates"},
        {"\xF4\x90\x80\x80 \xF5\x80\x80\x80 \xFF\xFE", "past U+10FFFF and never-valid bytes"},
        {"\xE2\x82\xAC\xE2\x82 \xC3\xA9\xC3", "valid and broken sequences mixed"},
        {std::string("nul\0inside", 10), "a NUL byte"},
        {std::string(300, '\xC3'), "a long run of lead bytes"},
    };
    for (const auto& [name, what] : names) {
        SCOPED_TRACE(what);
        expectsamebytes(11, name, {});
        expectsamebytes(12, name, {true, false, true});
    }
}

TEST(JsonStream, StringsMatchNlohmannForRandomBytes) {
    // Bytes around every boundary of the escapes and of UTF-8.
    const unsigned char pool[] = {0x00, 0x08, 0x0A, 0x0D, 0x1F, 0x20, '"',  '\\', 'a',  0x7F, 0x80,
                                  0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1,
                                  0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 rng(2024);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof pool - 1);
    std::uniform_int_distribution<int> length(0, 20);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int i = length(rng); i > 0; --i) text += static_cast<char>(pool[pick(rng)]);
        std::string out;
        appendjsonstring(out, text);
        ASSERT_EQ(out, dumped(Json(text))) << "case " << n;
    }
}

// Long texts go through the writer in pieces and blocks of 16 and 32 bytes: a
// line break may fall across any of their edges.
TEST(JsonStream, LongTextsMatchNlohmannWhereverTheirBreaksFall) {
    for (std::size_t line = 1; line < 120; ++line) {
        std::string text;
        while (text.size() < 12000) text += std::string(line, 'a') + "\r\n";
        text += "\t\"\xC3\xA9\r";
        std::string streamed;
        {
            JsonOut j(streamed);
            j.string(text);
        }
        ASSERT_EQ(streamed, dumped(Json(text))) << "lines of " << line;
    }
}

// Gases go out as two-member objects in one step; any text that is not a short
// plain name takes the ordinary road.
TEST(JsonStream, PairObjectsMatchNlohmann) {
    // Lengths around the 16- and 32-byte fast paths, plain and not.
    const std::string texts[] = {"Nitrogen",
                                 "",
                                 std::string(16, 'n'),
                                 std::string(17, 'n'),
                                 std::string(32, 'n'),
                                 std::string(33, 'n'),
                                 "No Surface \"Liquids\"",
                                 std::string(31, 'n') + "\x01",
                                 "Fl\"ou\\rine",
                                 "\xC3\xA9ther",
                                 "tab\there",
                                 "bad \xFF byte"};
    std::string streamed;
    Json expected = Json::array();
    {
        JsonOut j(streamed);
        j.beginarray();
        for (const std::string& text : texts) {
            j.pairobject("gas", text, "percent", 12.5);
            expected.push_back(Json{{"gas", text}, {"percent", 12.5}});
        }
        j.endarray();
    }
    EXPECT_EQ(streamed, dumped(expected));
}

TEST(JsonStream, NumbersMatchNlohmann) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  0.66,
                                  1.5,
                                  1e-5,
                                  1.5e-6,
                                  123456789012345.0,
                                  1e15,
                                  1e16,
                                  1e300,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 rng(7);
    for (int n = 0; n < 20000; ++n) {
        std::uint64_t bits = rng();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(std::ldexp(static_cast<double>(bits % 100000), -static_cast<int>(n % 20)));
    }
    for (std::int64_t n = -1000; n <= 2000000; n += (n < 5000 ? 1 : 997)) {
        values.push_back(static_cast<double>(n));
    }
    for (const double v : values) {
        std::string out;
        appendjsonnumber(out, v);
        ASSERT_EQ(out, dumped(Json(v))) << v;
    }
    // Through a cache small enough to collide, every value twice.
    JsonNumberCache numbers;
    std::string cached, direct;
    for (int pass = 0; pass < 2; ++pass) {
        JsonOut j(cached, &numbers);
        j.beginarray();
        for (const double v : values) j.number(v);
        j.endarray();
    }
    for (int pass = 0; pass < 2; ++pass) direct += dumped(Json(values));
    EXPECT_EQ(cached, direct);
}

}  // namespace
}  // namespace orrinth
