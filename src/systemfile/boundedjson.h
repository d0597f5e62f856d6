#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orrinth {

inline constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

// The longest list a key may hold, with what its entries are, for a message.
struct ListBound {
    std::string_view key;
    std::size_t entries = 0;
    const char* what = "";
};

// How much one text (a string value or a key) may hold.
struct TextBounds {
    std::size_t bytes = kUnbounded;
    std::size_t lines = kUnbounded;      // counted by their line feeds, plus one
    std::size_t linebytes = kUnbounded;  // the longest line
};

// How far a text may go before it is taken for another kind of file.
struct JsonBounds {
    int depth = 0;           // containers open around any value
    std::size_t events = 0;  // values, keys, opening and closing brackets
    std::span<const ListBound> lists = {};
    std::size_t otherlists = kUnbounded;  // a list under any other key, or in a list
    TextBounds texts = {};
};

// What stopped a parse; the last three are a text's bounds.
enum class JsonExceeded { nothing, depth, events, list, textbytes, textlines, linebytes };

struct BoundedJson {
    nlohmann::json value;  // null when a bound was exceeded
    JsonExceeded exceeded = JsonExceeded::nothing;
    std::size_t events = 0;  // what the parse saw before it ended or stopped
    // The list or text past its bound: the key it is under (an entry's is its
    // list's; "" at the top), and a list's row of `lists` when it has one.
    std::string key;
    const ListBound* list = nullptr;
};

// The document a text holds, built with constant work per event; a text over
// 1 MB is counted first, so one past a bound is refused before anything is
// built, and one with a string over six times the text bound as written is
// refused before it is parsed. A list or a text past its bound stops the parse where it grew past
// it. Bad JSON throws nlohmann's parse_error, a number past a double its
// out_of_range.
BoundedJson parsebounded(std::string_view text, const JsonBounds& bounds);

}  // namespace orrinth
