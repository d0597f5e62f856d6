#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/generation.h"

namespace orrinth {

// One star: its record, its planet count and Oort cloud roll, its readout and
// every planet slot with moons and gases.
nlohmann::ordered_json starjson(const starrec& star, const StarPass& pass,
                                const std::string& planettext);

// The whole system, with `texts` as the results window's texts: `seed` is the
// generation's own, 0 when it has none. `saved` makes it a saved file's: with
// its `format`, a null seed for none, and the texts as `generated`.
nlohmann::ordered_json systemjson(const Generation& g, const ResultsTexts& texts,
                                  bool saved = false);

// Compact UTF-8; bytes that are not valid UTF-8 become U+FFFD.
std::string jsonline(const nlohmann::ordered_json& value);

class JsonNumberCache;

// jsonline(systemjson(g, g.texts)) appended to `out` without building the
// document: the generator writes a line per system this way. A cache kept
// from one system to the next spares the digit search of repeated numbers.
void appendsystemjson(std::string& out, const Generation& g, JsonNumberCache* numbers = nullptr);

// jsonline(systemjson(g, shown, true)) appended to `out` the same way: a saved
// file's line.
void appendsavedsystemjson(std::string& out, const Generation& g, const ResultsTexts& shown);

}  // namespace orrinth
