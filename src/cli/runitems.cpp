#include "cli/runitems.h"

#include <algorithm>
#include <array>

namespace orrinth {

namespace {

struct SystemSize {
    OutputFormat format;
    std::uint64_t bytes;     // a system with a short name, on average
    std::uint64_t nameuses;  // times its name is written in it, on average
};
// clang-format off
// format,             bytes, name uses
constexpr std::array<SystemSize, 4> kSizes = {{
    {OutputFormat::text,  4800, 13},
    {OutputFormat::rtf,   5600, 13},
    {OutputFormat::json, 21000, 29},
    {OutputFormat::svg,  13500,  7},
}};
// clang-format on

constexpr std::uint64_t kGeneratedName = 8;  // bytes of a typical generated name

}  // namespace

SystemRange RunItems::systems(std::uint64_t item) const {
    const std::uint64_t first = item * peritem;
    return {first, first + std::min(peritem, count - first)};
}

RunItems runitems(const GenOptions& opts) {
    const auto* size = std::find_if(kSizes.begin(), kSizes.end(),
                                    [&](const SystemSize& s) { return s.format == opts.format; });
    const std::uint64_t name = opts.name ? opts.name->size() : kGeneratedName;
    const std::uint64_t system = size->bytes + size->nameuses * name;
    return {opts.count,
            std::clamp<std::uint64_t>(RunItems::kItemBytes / system, 1, RunItems::kMostSystems)};
}

}  // namespace orrinth
