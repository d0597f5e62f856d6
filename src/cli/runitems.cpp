/*
 * Sizes a run's items from an estimated system size, and makes each item by writing its systems in
 * turn, each seeded from the master seed plus its index.
 */
#include "cli/runitems.h"

#include <algorithm>
#include <array>

namespace orrinth {

namespace {

constexpr std::uint64_t kGeneratedName = 8;  // bytes of a typical generated name

}  // namespace

SystemRange RunItems::systems(std::uint64_t item) const {
    const std::uint64_t first = item * peritem;
    // The last item may be shorter: with count 70 and peritem 32, item 2 covers systems 64 to 70.
    return {first, first + std::min(peritem, count - first)};
}

RunItems runitems(const GenOptions& opts) {
    const FormatInfo& format = formatinfo(opts.format);
    const std::uint64_t name = opts.name ? opts.name->size() : kGeneratedName;
    const std::uint64_t system = format.systembytes + format.nameuses * name;
    // For example, a 20000-byte estimate gives 262144 / 20000 = 13 systems per item; a huge name
    // still gets 1, and a small one at most 32.
    return {opts.count,
            std::clamp<std::uint64_t>(RunItems::kItemBytes / system, 1, RunItems::kMostSystems)};
}

GenerationRequest runrequest(const GenOptions& opts) {
    GenerationRequest request;
    request.name = opts.name;
    request.again = opts.again;
    request.flags = opts.flags;
    request.fmt = numformat(opts);
    return request;
}

void SystemItems::item(std::uint64_t index, std::string& out) {
    const SystemRange range = items_.systems(index);
    for (std::uint64_t i = range.first; i < range.end; ++i)
        writer_->system(maker_.make(master_ + i), i, out);
}

}  // namespace orrinth
