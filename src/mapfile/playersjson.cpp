/*
 * Writes JSON Lines for the players' version of a map. The header comes from the players' map,
 * with its seed dropped and an audience member added. A hex whose system showswhole allows gets
 * its full system line, minus the seed, with the hex as its first member. Any other hex gets only
 * its hex, star name, `visited: false` and, when there are stars, the description and colour of
 * `stars[1]`.
 */
#include "mapfile/playersjson.h"

#include "mapfile/mapjson.h"
#include "region/playersmap.h"
#include "systemfile/systemjson.h"

namespace orrinth {

namespace {

// The object's member `key` with its plain (number) value, comma and all.
void dropmember(std::string& line, std::string_view key) {
    const std::string quoted = "\"" + std::string(key) + "\":";
    const std::size_t at = line.find(quoted);
    // Only the first occurrence of the key is removed. The value ends at the next ',' or '}', and
    // a trailing comma goes with it. For example, {"seed":123,"x":1} becomes {"x":1}.
    if (at == std::string::npos) return;
    std::size_t end = line.find_first_of(",}", at);
    if (end != std::string::npos && line[end] == ',') ++end;
    line.erase(at, end - at);
}

}  // namespace

void appendplayersheader(std::string& out, const RegionMap& map) {
    std::string line;
    appendmapheader(line, playersmap(map));
    // Keys are written before any name, so the first "seed": is the header's own.
    dropmember(line, "seed");
    // The audience member goes in just after the opening brace at index 0.
    line.insert(1, "\"audience\":\"players\",");
    out += line;
}

void appendplayershex(std::string& out, const RegionMap& map, std::size_t i, const Generation& g,
                      JsonNumberCache* numbers) {
    const HexSite& site = map.hexes[i].site;
    // This prefix carries its own opening brace, so the system line is appended from index 1 to
    // skip the system's brace.
    const std::string hex = "{\"hex\":\"" + hexcode(site.hex) + "\",";
    if (showswhole(map, site.hex)) {
        std::string line;
        appendsystemjson(line, g, numbers);
        dropmember(line, "seed");  // the system's first member
        out += hex;
        out.append(line, 1);
        out += '\n';
        return;
    }
    {
        // The JsonOut lives in its own scope, so it is finished and gone before the newline is
        // appended.
        JsonOut json(out);
        json.beginobject();
        json.member("hex", std::string_view(hexcode(site.hex)));
        json.member("starname", std::string_view(site.name));
        json.member("visited", false);
        if (g.sys.numstars > 0) {
            const starrec& primary = g.sys.stars[1];
            json.key("primary");
            json.beginobject();
            json.member("desc", std::string_view(primary.desc));
            json.member("colour", std::string_view(primary.colour));
            json.endobject();
        }
        json.endobject();
        json.finish();
    }
    out += '\n';
}

}  // namespace orrinth
