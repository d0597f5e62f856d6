/*
 * Formats each star's characteristics line and stores it in that star's details; only the first
 * four stars get one.
 */
#include "readout/stardetails.h"

#include <algorithm>

namespace orrinth {

std::string stardetails(const starrec& star, int k, const NumFormat& fmt) {
    // Age counts units of 10,000 years: an age of 250000 gives 250000 * 10000 / 1000000000 = 2.5
    // billion years.
    const long double years = static_cast<long double>(star.age) * 10000 / 1000000000;
    const std::string sep = k == 4 ? "  " : "\t";
    const std::string lead = k == 4 ? "  " : "";
    return lead + "Colour: " + star.colour + sep + "Brightness: " + general(star.bright, fmt) +
           sep + "Mass: " + general(star.mass, fmt) + sep + "Age: " + general(years, fmt) +
           " billion years";
}

void describestars(StarSystem& sys, const NumFormat& fmt) {
    // Stars past the fourth keep whatever details they had.
    const int count = std::min(sys.numstars, 4);
    for (int k = 1; k <= count; ++k) {
        starrec& star = sys.stars[static_cast<std::size_t>(k)];
        star.details = stardetails(star, k, fmt);
    }
}

}  // namespace orrinth
