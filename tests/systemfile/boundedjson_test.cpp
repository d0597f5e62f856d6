#include "systemfile/boundedjson.h"

#include <gtest/gtest.h>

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
    EXPECT_NE(parsesystem(text).error.find("far more values"), std::string::npos);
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
