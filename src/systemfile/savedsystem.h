#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/generation.h"

namespace orrinth {

// The version written into every saved system. A reader refuses a newer one:
// its fields may mean something this version does not know. An older one
// opens, each field newer than it at its default (core/records.h).
inline constexpr int kSystemFormat = 1;

// One finished generation as a file holds it, with the results window's texts
// as the person left them (the generation's own are its `texts`).
struct SavedSystem {
    Generation generation;
    ResultsTexts texts;
};

}  // namespace orrinth
