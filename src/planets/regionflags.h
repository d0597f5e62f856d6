#pragma once

namespace orrinth {

// The three check boxes of the system-type window.
struct RegionFlags {
    bool coreregion = false;
    bool darkregion = false;
    bool nearnova = false;

    bool operator==(const RegionFlags&) const = default;
};

}  // namespace orrinth
