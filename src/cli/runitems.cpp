#include "cli/runitems.h"

#include "cli/formats.h"

#include <algorithm>
#include <array>

namespace orrinth {

namespace {

constexpr std::uint64_t kGeneratedName = 8;  // bytes of a typical generated name

}  // namespace

SystemRange RunItems::systems(std::uint64_t item) const {
    const std::uint64_t first = item * peritem;
    return {first, first + std::min(peritem, count - first)};
}

RunItems runitems(const GenOptions& opts) {
    const FormatInfo& format = formatinfo(opts.format);
    const std::uint64_t name = opts.name ? opts.name->size() : kGeneratedName;
    const std::uint64_t system = format.systembytes + format.nameuses * name;
    return {opts.count,
            std::clamp<std::uint64_t>(RunItems::kItemBytes / system, 1, RunItems::kMostSystems)};
}

}  // namespace orrinth
