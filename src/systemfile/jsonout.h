#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orrinth {

// Compact JSON written straight into a string, byte for byte as nlohmann's
// dump(-1, ' ', false, error_handler_t::replace) writes the same document:
// the same escapes, the same number forms, U+FFFD for bytes that are not UTF-8.
// Keys are the caller's ASCII names and are written as they are.
class JsonOut {
  public:
    explicit JsonOut(std::string& out) : out_(out) {}

    void beginobject() { open('{'); }
    void endobject() { close('}'); }
    void beginarray() { open('['); }
    void endarray() { close(']'); }

    // The next member's name; its value follows.
    void key(std::string_view name);

    void string(std::string_view text);
    void number(double value);
    void integer(std::int64_t value);
    void unsignedinteger(std::uint64_t value);
    void boolean(bool value);

  private:
    void open(char bracket);
    void close(char bracket);
    // The comma before an element or member that is not the first of its level.
    void separate();

    std::string& out_;
    std::size_t depth_ = 0;
    std::array<bool, 32> started_{};  // whether a level already holds an entry
    bool afterkey_ = false;
};

// One JSON string, quoted and escaped, appended to `out`.
void appendjsonstring(std::string& out, std::string_view text);

// A finite double as nlohmann writes it ("0.1", "3.0", "1e+20"); "null" otherwise.
void appendjsonnumber(std::string& out, double value);

}  // namespace orrinth
