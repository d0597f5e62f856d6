#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/session.h"

namespace orrinth {

// A saved system: the generator's JSON for the session with `stellar` and `boxes`
// holding the texts as edited, `generated` holding them as generated, and the
// `format` version. `seed` is null for a system rolled on the clock's dice.
nlohmann::ordered_json savedsystemjson(const Session& s, const ResultsTexts& edited,
                                       const ResultsTexts& generated,
                                       std::optional<std::uint64_t> seed = std::nullopt);

// The file's bytes: one JSON line.
std::string savedsystemfile(const Session& s, const ResultsTexts& edited,
                            const ResultsTexts& generated,
                            std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace orrinth
