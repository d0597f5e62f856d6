/*
 * Writes the first line of a map's JSON Lines, the header, in two forms: a plain map's, and a kept
 * map's with its names and marks added. appendrequest() opens one JSON object and writes the
 * request's members, from the format to the count of systems, but leaves the object open. Each
 * public overload then adds whatever it needs and closes the object and the line itself.
 */
#include "mapfile/mapjson.h"

#include "mapfile/namesandmarks.h"
#include "region/density.h"
#include "region/hexgrid.h"
#include "systemfile/jsonout.h"

namespace orrinth {

namespace {

// The header's members of the request, its object left open.
void appendrequest(std::string& out, const MapRequest& map, std::size_t systems) {
    const MapShape& shape = mapshape(map.size);
    const DensityInfo& density = densityinfo(map.density);
    {
        JsonOut json(out);
        json.beginobject();
        json.member("mapformat", std::int64_t{kMapFormat});
        json.member("map", shape.name);
        json.member("columns", std::int64_t{shape.columns});
        json.member("rows", std::int64_t{shape.rows});
        // The seed is written as unsigned, so seeds above the signed 64-bit range keep their
        // value.
        json.key("seed");
        json.unsignedinteger(map.seed);
        json.member("density", density.name);
        // The chance is the density's ratio as a double: a numerator of 1 over a denominator of 2
        // is written as 0.5.
        json.member("chance", static_cast<double>(density.numerator) /
                                  static_cast<double>(density.denominator));
        // Each flag's key is written in the table's order, its value read through the table's
        // member pointer.
        for (const RegionFlagNames& f : kRegionFlags) {
            json.key(f.key);
            json.boolean(map.flags.*f.member);
        }
        json.member("systems", static_cast<std::int64_t>(systems));
        json.finish();
    }
}

}  // namespace

void appendmapheader(std::string& out, const MapRequest& map, std::size_t systems) {
    appendrequest(out, map, systems);
    // Closes the object that appendrequest() left open, and ends the line.
    out += "}\n";
}

void appendmapheader(std::string& out, const RegionMap& map) {
    appendrequest(out, map.request, map.hexes.size());
    // The names and marks go after "systems", inside the still-open object, before it is closed.
    appendnamesandmarks(out, map);
    out += "}\n";
}

}  // namespace orrinth
