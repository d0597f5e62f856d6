/*
 * Maps a travel zone to its word and draws a zone's ring as a circle of fixed width in amber or
 * red.
 */
#include "region/zonering.h"

namespace orrinth {

namespace {

constexpr Colour kAmber{0xE0A000};
constexpr Colour kRed{0xD0202A};
constexpr double kRingWidth = 2.2;

}  // namespace

std::string_view zoneword(TravelZone zone) {
    switch (zone) {
        case TravelZone::amber:
            return "amber";
        case TravelZone::red:
            return "red";
        case TravelZone::none:
            break;
    }
    return {};
}

Shape zonering(TravelZone zone, double x, double y, double r) {
    // Any zone but red gets amber ink, including none.
    const Colour ink = zone == TravelZone::red ? kRed : kAmber;
    return Circle{x, y, r, {{}, ink, kRingWidth, 1, false}};
}

}  // namespace orrinth
