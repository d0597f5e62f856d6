#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/session.h"

namespace orrinth {

// Star k (1..numstars) right after its pass: its record, its planet count and
// Oort cloud roll, its readout and every planet slot with moons and gases.
nlohmann::ordered_json starjson(int k, const Session& s);

// The whole system after the results window is filled; `stars` from starjson.
nlohmann::ordered_json systemjson(std::uint64_t seed, const Session& s,
                                  const SystemSummary& summary, const ResultsTexts& texts,
                                  nlohmann::ordered_json stars);

// Compact UTF-8; bytes that are not valid UTF-8 become U+FFFD.
std::string jsonline(const nlohmann::ordered_json& value);

}  // namespace orrinth
