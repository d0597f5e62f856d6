#include "stars/systemsummary.h"

#include <string_view>

namespace orrinth {

namespace {

constexpr std::string_view kClose = " in close orbit with a ";
constexpr std::string_view kAnd = " and a ";

std::string sentence(const std::string& n, const StarSystem& sys) {
    const std::string s = std::to_string(sys.sepAB);
    switch (sys.geometry) {
        case 1:
            return n + " is a Single Star System";
        case 2:
            return n + " is a Binary Star System: both stars in close orbit of " + s + " AU";
        case 3:
            return n + " is a Binary Star System: two stars in distant orbit of " + s +
                   "AU. Treated as two separate systems.";
        case 4:
            return n + " is a Trinary Star System: all three stars in close orbit with each other";
        case 5:
        case 6:
        case 8:
            return n +
                   " is a Trinary Star System: two stars in close orbit with each other, "
                   "and one star in distant orbit of the other two. This will be treated as "
                   "two separate systems,";
        case 7:
            return n +
                   " is a Trinary Star System: all three stars in distant orbit with each "
                   "other.This will be treated as three separate systems";
        case 9:
            return n +
                   " is a Quaternary Star System: all four stars in close orbit with each other";
        case 10:
        case 12:
        case 14:
        case 15:
            return n +
                   " is a Quaternary Star System: three stars in close orbit with each other, "
                   "and one star in distant orbit of the other three. This will be treated as "
                   "two separate systems";
        case 11:
        case 13:
        case 16:
            return n +
                   " is a Quaternary Star System: two pairs of close-orbit stars. Each pair "
                   "distantly, orbits the other pair. This will be treated as two separate "
                   "systems";
        case 22:
            return n +
                   " is a Quatenary Star System: all four stars in distant orbit with each "
                   "other.This will be treated as four separate systems";
        default:  // 17..21, 23
            return n +
                   " is a Quaternary Star System: two stars in close orbit with each other, "
                   "and two stars in distant orbit with each other and the close-orbit pair. "
                   "This will be treated as three separate systems";
    }
}

// One box: the descriptions of the listed stars, joined by `join`.
std::string box(const StarSystem& sys, std::initializer_list<int> stars, std::string_view join) {
    std::string out;
    for (int k : stars) {
        if (!out.empty()) out += join;
        out += sys.stars[static_cast<std::size_t>(k)].desc;
    }
    return out;
}

}  // namespace

SystemSummary systemsummary(const std::string& starname, const StarSystem& sys) {
    constexpr int A = 1, B = 2, C = 3, D = 4;
    SystemSummary out;
    out.systype = sentence(starname, sys);
    out.sys = {"None", "None", "None", "None"};
    auto set = [&](std::size_t i, std::initializer_list<int> stars,
                   std::string_view join = kClose) { out.sys[i] = box(sys, stars, join); };
    // clang-format off
    switch (sys.geometry) {
        case 1: set(0, {A}); break;
        case 2: set(0, {A, B}, kAnd); break;
        case 3: set(0, {A}); set(1, {B}); break;
        case 4: set(0, {A, B, C}, kAnd); break;
        case 5: set(0, {A, C}); set(1, {B}); break;
        case 6: set(0, {A, B}); set(1, {C}); break;
        case 7: set(0, {A}); set(1, {B}); set(2, {C}); break;
        case 8: set(0, {B, C}); set(1, {A}); break;
        case 9: set(0, {A, B, C, D}, kAnd); break;
        case 10: set(0, {A, B, C}); set(1, {D}); break;
        case 11: set(0, {A, B}); set(1, {C, D}); break;
        case 12: set(0, {B, C, D}); set(1, {A}); break;
        case 13: set(0, {A, C}); set(1, {B, D}); break;
        case 14: set(0, {A, C, D}); set(1, {B}); break;
        case 15: set(0, {A, B, D}); set(1, {C}); break;
        case 16: set(0, {B, C}); set(1, {A, D}); break;
        case 17: set(0, {C, D}); set(1, {A}); set(2, {B}); break;
        case 18: set(0, {B, D}); set(1, {A}); set(2, {C}); break;
        case 19: set(0, {B, C}); set(1, {A}); set(2, {D}); break;
        case 20: set(0, {A, D}); set(1, {B}); set(2, {C}); break;
        case 21: set(0, {A, C}); set(1, {B}); set(2, {D}); break;
        case 22: set(0, {A}); set(1, {B}); set(2, {C}); set(3, {D}); break;
        case 23: set(0, {A, B}); set(1, {C}); set(2, {D}); break;
        default: break;
    }
    // clang-format on
    return out;
}

}  // namespace orrinth
