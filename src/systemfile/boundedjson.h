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

// The longest string of a JSON text as written, escapes and all, fed a piece
// at a time: a scan from quote to quote, far quicker than a parse, which a
// reader can run as it reads. A string's text is at least a sixth as long, as
// an escape such as \u0041 writes one byte in six. A string still open counts
// with what it holds so far.
class StringRun {
  public:
    void feed(std::string_view piece);
    std::size_t longest() const { return longest_; }

  private:
    bool open_ = false;        // inside a string
    std::size_t run_ = 0;      // the open string's bytes so far
    std::size_t slashes_ = 0;  // backslashes that end what was fed
    std::size_t longest_ = 0;
};

// The document a text holds, built with constant work per event; a text over
// 1 MB is counted first, so one past a bound is refused before anything is
// built, and one with a string over six times the text bound as written is
// refused before it is parsed. A list or a text past its bound stops the parse where it grew past
// it. Bad JSON throws nlohmann's parse_error, a number past a double its
// out_of_range.
BoundedJson parsebounded(std::string_view text, const JsonBounds& bounds);

}  // namespace orrinth
