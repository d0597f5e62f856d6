#include "systemfile/boundedjson.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "systemfile/systemread.h"

namespace orrinth {
namespace {

constexpr JsonBounds kSystemBounds{16, 2'000'000};

// A list of `count` copies of `item`, under a key a system has.
std::string flatlist(std::size_t count, const std::string& item) {
    std::string text = R"({"format":1,"stars":[)";
    text.reserve(text.size() + count * (item.size() + 1) + 2);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += item;
    }
    return text + "]}";
}

std::string repeated(std::size_t count, const std::string& piece) {
    std::string text;
    text.reserve(count * piece.size());
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// Members "t0".. of `lines` lines of 99 bytes (100 as written).
std::string texts(std::size_t count, std::size_t lines) {
    const std::string text = repeated(lines, std::string(98, 'x') + "\\n");
    std::string members;
    for (std::size_t i = 0; i < count; ++i)
        members += (i > 0 ? ",\"t" : "\"t") + std::to_string(i) + "\":\"" + text + "\"";
    return members;
}

// `count` short lines in a JSON string, 8 bytes each.
std::string lines(std::size_t count) {
    std::string text;
    text.reserve(count * 8);
    for (std::size_t i = 0; i < count; ++i) text += "abcdef\\n";
    return text;
}

// The guard counts every event it passes on to the document builder, which does
// constant work for each: the count is the parse's work, and it must grow with
// the text. (The callback parser once made 400,000 empty objects take a minute.)
TEST(BoundedJson, AFlatListCostsOneStepPerEvent) {
    struct Case {
        const char* item;
        std::size_t events;  // per item
    };
    const Case cases[] = {{"{}", 2}, {"[]", 2}, {"0", 1}, {R"({"a":[{"b":{}}]})", 10}};
    for (const Case& c : cases) {
        for (const std::size_t count : {1'000, 150'000}) {
            SCOPED_TRACE(std::string(c.item) + " x " + std::to_string(count));
            const BoundedJson read = parsebounded(flatlist(count, c.item), kSystemBounds);
            ASSERT_EQ(read.exceeded, JsonExceeded::nothing);
            EXPECT_EQ(read.value["stars"].size(), count);
            EXPECT_EQ(read.events, c.events * count + 7);  // the object, its fields, the list
        }
    }
}

TEST(BoundedJson, AMillionEmptyObjectsStopAtTheBound) {
    const std::string text = flatlist(1'000'000, "{}");  // 3 MB
    const BoundedJson read = parsebounded(text, kSystemBounds);
    EXPECT_EQ(read.exceeded, JsonExceeded::events);
    EXPECT_EQ(read.events, kSystemBounds.events + 1);
    EXPECT_TRUE(read.value.is_null());
    // The reader's own bounds stop it sooner, at the fifth star.
    EXPECT_NE(parsesystem(text).error.find("more than 4 stars"), std::string::npos);
}

// A list past its bound stops the parse at its first entry too many, a text at
// its own end: nothing after it is looked at, and nothing is built. (A list of
// 980,000 empty slots once took two seconds and 142 MB to refuse.)
TEST(BoundedJson, AListOrTextPastItsBoundStopsTheParseThere) {
    static constexpr std::array kLists{ListBound{"slots", 22, "orbits"}};
    const JsonBounds bounds{16, 2'000'000, kLists, 100, {1 << 20, 20'000, 8 << 10}};
    // 11 events up to and with the text: the object, its members, the lists.
    const std::string opening = R"({"format":1,"stars":[{"boxes":[{"text":")";
    const std::string closing = R"("}]}]})";
    const auto zeros = [](std::size_t count) { return flatlist(count, "0").substr(21); };
    struct Case {
        const char* name;
        std::string text;
        JsonExceeded exceeded;
        const char* key;
        bool named;          // the list has a row of its own among the bounds
        std::size_t events;  // all the parse saw
    };
    const Case cases[] = {
        {"980,000 empty slots (3 MB)",
         R"({"stars":[{"slots":[)" + flatlist(980'000, "{}").substr(21), JsonExceeded::list,
         "slots", true, 6 + 22 * 2 + 1},
        {"a list under another key", R"({"limits":[)" + zeros(101), JsonExceeded::list, "limits",
         false, 3 + 101},
        {"a list in a list", R"({"slots":[[)" + zeros(101), JsonExceeded::list, "slots", false,
         4 + 101},
        {"3 MB on one line", opening + std::string(3 << 20, 'x') + closing, JsonExceeded::textbytes,
         "text", false, 11},
        {"400,000 short lines (3 MB)", opening + lines(400'000) + closing, JsonExceeded::textbytes,
         "text", false, 11},
        // Past six times the bound as written, refused before the parse.
        {"7 MB on one line", opening + std::string(7 << 20, 'x') + closing, JsonExceeded::textbytes,
         "", false, 0},
        {"7 MB of escaped quotes", opening + repeated(7 << 19, "\\\"") + closing,
         JsonExceeded::textbytes, "", false, 0},
        {"14 texts of 500 KB", "{" + texts(14, 5'000) + "}", JsonExceeded::nothing, "", false,
         1 + 14 * 2 + 1},
        {"30,000 short lines (240 KB)", opening + lines(30'000) + closing, JsonExceeded::textlines,
         "text", false, 11},
        {"a line of 9 KB", opening + std::string(9 << 10, 'x') + "\\n" + closing,
         JsonExceeded::linebytes, "text", false, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedJson read = parsebounded(c.text, bounds);
        EXPECT_EQ(read.exceeded, c.exceeded);
        EXPECT_EQ(read.key, c.key);
        EXPECT_EQ(read.list, c.named ? &kLists[0] : nullptr);
        EXPECT_EQ(read.events, c.events);
        EXPECT_EQ(read.value.is_null(), c.exceeded != JsonExceeded::nothing);
    }
}

TEST(BoundedJson, DepthCountsTheContainersAroundAValue) {
    struct Case {
        const char* text;
        JsonExceeded exceeded;
    };
    const Case cases[] = {
        {"[[1]]", JsonExceeded::nothing},
        {"[[[]]]", JsonExceeded::nothing},
        {"[[[1]]]", JsonExceeded::depth},
        {"[[[[]]]]", JsonExceeded::depth},
        {R"({"a":{"b":1}})", JsonExceeded::nothing},
        {R"({"a":{"b":{"c":1}}})", JsonExceeded::depth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsebounded(c.text, {2, 100}).exceeded, c.exceeded);
    }
}

}  // namespace
}  // namespace orrinth
