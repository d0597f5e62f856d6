#include "cli/hexsystem.h"

namespace orrinth {

HexSummary makehex(const HexSite& site, const RegionFlags& flags, SystemScratch& scratch,
                   std::string* json) {
    const SystemRequest request{
        .seed = site.seed, .name = site.name, .flags = flags, .withcombined = false};
    if (json) {
        const std::size_t start = json->size();
        appendjsonline(request, scratch, *json);
        // The line is the system's own object: the hex goes in after its brace.
        json->insert(start + 1, "\"hex\":\"" + hexcode(site.hex) + "\",");
    } else {
        generatesystem(request, scratch);
    }
    return summarisehex(site, scratch.session.sys, scratch.session.passes);
}

}  // namespace orrinth
