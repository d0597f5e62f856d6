/*
 * Makes a hex's system: the maker takes the hex name, then seed.
 */
#include "cli/hexsystem.h"

namespace orrinth {

const Generation& makehex(const HexSite& site, SystemMaker& maker) {
    maker.setname(site.name);
    return maker.make(site.seed);
}

}  // namespace orrinth
