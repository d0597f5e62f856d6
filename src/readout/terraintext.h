#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/numformat.h"
#include "core/records.h"

namespace orrinth {

// The terrain as the readout shows it, in the planet's or the moon's wording,
// the shares with `fmt`'s decimal separator.
void appendterrain(std::string& out, const Terrain& terrain, BodyKind kind,
                   const NumFormat& fmt = {});
std::string terraintext(const Terrain& terrain, BodyKind kind, const NumFormat& fmt = {});

// The same with '.' into `buf`, for a writer that must not allocate per body.
using TerrainBuffer = std::array<char, 256>;
std::string_view terrainview(const Terrain& terrain, BodyKind kind, TerrainBuffer& buf);

// The terrain a text of that body's wording shows (either separator, as files
// saved under any locale hold it); none for any other text.
std::optional<Terrain> parseterrain(std::string_view text, BodyKind kind);

}  // namespace orrinth
