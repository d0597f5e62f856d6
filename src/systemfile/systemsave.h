#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/generation.h"

namespace orrinth {

// A saved system: the generator's JSON for the generation with `stellar` and
// `boxes` holding the texts as edited, `generated` holding them as generated,
// and the `format` version. `seed` is null for a generation without one (a
// file saved by an older version that rolled on the clock's dice). The document
// is the reference the tests hold the file's streamed bytes to.
nlohmann::ordered_json savedsystemjson(const Generation& g, const ResultsTexts& edited);

// The file's bytes: one JSON line, streamed.
std::string savedsystemfile(const Generation& g, const ResultsTexts& edited);

}  // namespace orrinth
