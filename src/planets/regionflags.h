#pragma once

#include <array>
#include <string_view>

namespace orrinth {

// The three check boxes of the system-type window.
struct RegionFlags {
    bool coreregion = false;
    bool darkregion = false;
    bool nearnova = false;

    bool operator==(const RegionFlags&) const = default;
};

// How each box is written wherever a flag leaves the generator: a fourth box is
// a member above and a row here. The rows keep the boxes' order, which is the
// order of every line that lists them.
struct RegionFlagNames {
    bool RegionFlags::*member;
    std::string_view key;     // JSON: saved systems, orrinth-gen's lines, a map's header
    std::string_view option;  // orrinth-gen's and orrinth's, and the remake commands'
    std::string_view word;    // the seed line under the readout
    std::string_view tag;     // a note's front-matter flags
    std::string_view label;   // the check box, and the option's line of help
};
// clang-format off
//                  member                    key           option    word    tag     label
inline constexpr std::array kRegionFlags{
    RegionFlagNames{&RegionFlags::coreregion, "coreregion", "--core", "Core", "core", "Core, cluster, or spiral arm interior"},
    RegionFlagNames{&RegionFlags::darkregion, "darkregion", "--dark", "Dark", "dark", "Dark regions"},
    RegionFlagNames{&RegionFlags::nearnova,   "nearnova",   "--nova", "Nova", "nova", "Nearby supernova or planetary nebula"},
};
// clang-format on

}  // namespace orrinth
