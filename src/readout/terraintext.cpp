/*
 * Turns a body's Terrain into its readout text and back. fixedtext gives the whole text of every
 * kind but land; a land terrain is written as each kBefore piece followed by its share in tenths,
 * ending with the body's grass wording. appendterrain uses fmt's separator, terrainview writes '.'
 * into a caller's buffer, and parseterrain reverses either, trying each fixed text before reading
 * the shares back in the same order.
 */
#include "readout/terraintext.h"

#include <array>
#include <cstdint>

namespace orrinth {

namespace {

struct Wording {
    const char* frozen;  // water below 100 percent under -20 degrees
    const char* grass;   // the last piece of the land breakdown
};

// "Grassmland" is misspelt on purpose: saved readouts and their readers rely on
// the moons' terrain text as it has always been written.
constexpr Wording kPlanetWords{"N/A: All hydrosphere is ice cap. All terrain is tundra.",
                               "% Grassland/Marsh"};
constexpr Wording kMoonWords{"N/A: All hydrosphere is ice cap. All land is tundra.",
                             "% Grassmland/Marsh"};

// Any kind other than moon gets the planet wording.
const Wording& wordingof(BodyKind kind) {
    return kind == BodyKind::moon ? kMoonWords : kPlanetWords;
}

// Before each share of the land breakdown, in its order; the last piece is the
// body's grass wording.
// clang-format off
constexpr std::array<std::string_view, kLandShares> kBefore{
    "",
    "% of Hydrosphere is Ice cap. Land features: ",
    "% Desert, ",
    "% Tundra, ",
    "% Mountains, ",
    "% Forest/Jungle, ",
};
// clang-format on

const char* fixedtext(TerrainKind kind, BodyKind body) {
    switch (kind) {
        case TerrainKind::unset:
            return "";
        case TerrainKind::na:
            return "N/A";
        case TerrainKind::noland:
            return "N/A: no land present";
        case TerrainKind::allice:
            return "All hydrosphere is ice cap";
        case TerrainKind::frozen:
            return wordingof(body).frozen;
        case TerrainKind::land:
            break;
    }
    // A null result means land, which tells callers to write the share breakdown.
    return nullptr;
}

// Land is left out: parseterrain tries these texts first, so a text equal to one of them is never
// parsed as shares.
constexpr std::array<TerrainKind, 5> kFixedKinds{TerrainKind::unset, TerrainKind::na,
                                                 TerrainKind::noland, TerrainKind::allice,
                                                 TerrainKind::frozen};

// A share as the breakdown writes it: digits, a separator, one digit.
bool takeshare(std::string_view& text, std::int32_t& tenths) {
    // For "12.5% Desert" this reads whole 12 and tenth 5, stores 125 and leaves the view at "%
    // Desert".
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::int64_t whole = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        whole = whole * 10 + (text[digits] - '0');
        // Capping the whole part keeps whole * 10 + tenth within std::int32_t for the cast below.
        if (whole > 1000000) return false;
    }
    // At least one digit, and room after it for the separator and the tenth digit.
    if (digits == 0 || digits + 2 > text.size()) return false;
    const char separator = text[digits];
    const char tenth = text[digits + 1];
    if ((separator != '.' && separator != ',') || tenth < '0' || tenth > '9') return false;
    // The view advances only on success, apart from a minus sign already taken; parseterrain drops
    // the text on any failure.
    text.remove_prefix(digits + 2);
    const auto magnitude = static_cast<std::int32_t>(whole * 10 + (tenth - '0'));
    tenths = negative ? -magnitude : magnitude;
    return true;
}

bool takeword(std::string_view& text, std::string_view word) {
    // substr clamps to the text's length, so a text shorter than the word just compares unequal.
    if (text.substr(0, word.size()) != word) return false;
    text.remove_prefix(word.size());
    return true;
}

}  // namespace

void appendterrain(std::string& out, const Terrain& terrain, BodyKind kind, const NumFormat& fmt) {
    if (const char* text = fixedtext(terrain.kind, kind)) {
        out += text;
        return;
    }
    for (std::size_t i = 0; i < kLandShares; ++i) {
        out += kBefore[i];
        appendscaled(out, terrain.tenths[i], 1, fmt);
    }
    out += wordingof(kind).grass;
}

std::string terraintext(const Terrain& terrain, BodyKind kind, const NumFormat& fmt) {
    std::string text;
    appendterrain(text, terrain, kind, fmt);
    return text;
}

std::string_view terrainview(const Terrain& terrain, BodyKind kind, TerrainBuffer& buf) {
    // A fixed text is returned as a view of its literal and buf is left alone; otherwise the view
    // points into buf and is valid only while buf is unchanged.
    if (const char* text = fixedtext(terrain.kind, kind)) return text;
    char* p = buf.data();
    const auto put = [&](std::string_view piece) {
        piece.copy(p, piece.size());
        p += piece.size();
    };
    for (std::size_t i = 0; i < kLandShares; ++i) {
        put(kBefore[i]);
        // Within any share a terrain holds, far inside the buffer.
        char digits[24];
        char* const end = digits + sizeof digits;
        const std::int32_t t = terrain.tenths[i];
        // Negating in unsigned arithmetic keeps the most negative share from overflowing.
        const std::uint32_t magnitude =
            t < 0 ? 0U - static_cast<std::uint32_t>(t) : static_cast<std::uint32_t>(t);
        // Digits are written backward from the end: -37 tenths puts "7", ".", "3", then "-",
        // giving "-3.7".
        char* d = end;
        *--d = static_cast<char>('0' + magnitude % 10);
        *--d = '.';
        std::uint32_t whole = magnitude / 10;
        // The loop runs at least once, so 5 tenths still writes the whole part: "0.5".
        do {
            *--d = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole > 0);
        if (t < 0) *--d = '-';
        put(std::string_view(d, static_cast<std::size_t>(end - d)));
    }
    put(wordingof(kind).grass);
    return {buf.data(), static_cast<std::size_t>(p - buf.data())};
}

std::optional<Terrain> parseterrain(std::string_view text, BodyKind kind) {
    for (const TerrainKind fixed : kFixedKinds)
        if (text == fixedtext(fixed, kind)) return Terrain{fixed, {}};
    Terrain terrain{TerrainKind::land, {}};
    for (std::size_t i = 0; i < kLandShares; ++i) {
        // Each prefix and then its share must match in order; a mismatch anywhere rejects the
        // whole text.
        if (!takeword(text, kBefore[i]) || !takeshare(text, terrain.tenths[i])) return std::nullopt;
    }
    // What remains must be exactly the grass wording, with nothing after it.
    if (text != wordingof(kind).grass) return std::nullopt;
    return terrain;
}

}  // namespace orrinth
