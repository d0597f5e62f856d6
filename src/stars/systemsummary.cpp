#include "stars/systemsummary.h"

#include <algorithm>
#include <string_view>

#include "stars/geometry.h"

namespace orrinth {

namespace {

constexpr std::string_view kClose = " in close orbit with a ";
constexpr std::string_view kAnd = " and a ";

// The sentence of the system-type box follows from the shape of the geometry.
// Some sentences show the A-B separation between `before` and `after`.
// The missing spaces, the stray comma and "Quatenary" are kept on purpose:
// saved readouts and the programs that read them rely on these exact texts.
struct Sentence {
    int stars;
    int systems;
    int largest;  // stars in the largest separate system
    std::string_view before;
    bool showsep;
    std::string_view after;
};

// clang-format off
constexpr std::array<Sentence, 11> kSentences = {{
    // stars systems largest
    {1, 1, 1, " is a Single Star System", false, ""},
    {2, 1, 2, " is a Binary Star System: both stars in close orbit of ", true, " AU"},
    {2, 2, 1, " is a Binary Star System: two stars in distant orbit of ", true,
              "AU. Treated as two separate systems."},
    {3, 1, 3, " is a Trinary Star System: all three stars in close orbit with each other",
              false, ""},
    {3, 2, 2, " is a Trinary Star System: two stars in close orbit with each other, and one "
              "star in distant orbit of the other two. This will be treated as two separate "
              "systems,", false, ""},
    {3, 3, 1, " is a Trinary Star System: all three stars in distant orbit with each other."
              "This will be treated as three separate systems", false, ""},
    {4, 1, 4, " is a Quaternary Star System: all four stars in close orbit with each other",
              false, ""},
    {4, 2, 3, " is a Quaternary Star System: three stars in close orbit with each other, and "
              "one star in distant orbit of the other three. This will be treated as two "
              "separate systems", false, ""},
    {4, 2, 2, " is a Quaternary Star System: two pairs of close-orbit stars. Each pair "
              "distantly, orbits the other pair. This will be treated as two separate systems",
              false, ""},
    {4, 4, 1, " is a Quatenary Star System: all four stars in distant orbit with each other."
              "This will be treated as four separate systems", false, ""},
    // Also any code outside 1..23.
    {4, 3, 2, " is a Quaternary Star System: two stars in close orbit with each other, and two "
              "stars in distant orbit with each other and the close-orbit pair. This will be "
              "treated as three separate systems", false, ""},
}};
// clang-format on

const Sentence& sentencefor(const GeometryInfo& info) {
    int largest = 0;
    for (int n = 0; n < info.numsystems; ++n) {
        largest = std::max(largest, info.groups[static_cast<std::size_t>(n)].count);
    }
    for (const Sentence& s : kSentences) {
        if (s.stars == info.numstars && s.systems == info.numsystems && s.largest == largest) {
            return s;
        }
    }
    return kSentences.back();
}

std::string sentence(const std::string& n, const StarSystem& sys) {
    const Sentence& s = sentencefor(geometryinfo(sys.geometry));
    std::string out = n + std::string(s.before);
    if (s.showsep) out += std::to_string(sys.separation(StarPair::AB));
    return out + std::string(s.after);
}

// One box: the descriptions of the group's stars, joined by `join`.
std::string box(const StarSystem& sys, const StarGroup& group, std::string_view join) {
    std::string out;
    for (int m = 0; m < group.count; ++m) {
        if (m > 0) out += join;
        out += sys.stars[static_cast<std::size_t>(group.members[static_cast<std::size_t>(m)])].desc;
    }
    return out;
}

}  // namespace

SystemSummary systemsummary(const std::string& starname, const StarSystem& sys) {
    SystemSummary out;
    out.systype = sentence(starname, sys);
    out.sys = {"None", "None", "None", "None"};
    const GeometryInfo& info = geometryinfo(sys.geometry);
    // Stars of a lone close system are joined by "and a", close companions otherwise.
    const std::string_view join = info.numsystems == 1 ? kAnd : kClose;
    for (int n = 0; n < info.numsystems; ++n) {
        const auto group = static_cast<std::size_t>(info.summaryorder[static_cast<std::size_t>(n)]);
        out.sys[static_cast<std::size_t>(n)] = box(sys, info.groups[group], join);
    }
    return out;
}

}  // namespace orrinth
