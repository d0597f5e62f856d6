#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/session.h"

namespace orrinth {

// One star: its record, its planet count and Oort cloud roll, its readout and
// every planet slot with moons and gases.
nlohmann::ordered_json starjson(const starrec& star, const StarPass& pass);

// The whole system after generateplanets, with the results window's texts.
nlohmann::ordered_json systemjson(std::uint64_t seed, const Session& s, const ResultsTexts& texts);

// Compact UTF-8; bytes that are not valid UTF-8 become U+FFFD.
std::string jsonline(const nlohmann::ordered_json& value);

class JsonNumberCache;

// jsonline(systemjson(seed, s, texts)) appended to `out` without building the
// document: the generator writes a line per system this way. A cache kept
// from one system to the next spares the digit search of repeated numbers.
void appendsystemjson(std::string& out, std::uint64_t seed, const Session& s,
                      const ResultsTexts& texts, JsonNumberCache* numbers = nullptr);

// The same with star k's readout read from *startexts[k] instead of the
// session, for a caller whose boxes took the readouts (takeup()).
using StarTexts = std::array<const std::string*, 5>;
void appendsystemjson(std::string& out, std::uint64_t seed, const Session& s,
                      const ResultsTexts& texts, const StarTexts& startexts,
                      JsonNumberCache* numbers);

}  // namespace orrinth
