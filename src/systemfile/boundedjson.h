#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orrinth {

// How far a text may go before it is taken for another kind of file.
struct JsonBounds {
    int depth = 0;           // containers open around any value
    std::size_t events = 0;  // values, keys, opening and closing brackets
};

enum class JsonExceeded { nothing, depth, events };

struct BoundedJson {
    nlohmann::json value;  // null when a bound was exceeded
    JsonExceeded exceeded = JsonExceeded::nothing;
    std::size_t events = 0;  // what the parse saw before it ended or stopped
};

// The document a text holds, built with constant work per event; a text over
// 1 MB is counted first, so one past a bound is refused before anything is
// built. Bad JSON throws nlohmann's parse_error, a number past a double its
// out_of_range.
BoundedJson parsebounded(std::string_view text, const JsonBounds& bounds);

}  // namespace orrinth
