#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orrinth {

// A note's YAML front matter, between its "---" lines, one key a line in the
// order written. Every string is a double-quoted scalar with every character
// YAML could misread escaped, so any name (`Kalora: "x" #1`, a lone quote, a
// backslash) reads back as it is; lists are flow sequences, which notes apps
// show as lists. Keys are the writer's own plain words.
class FrontMatter {
  public:
    explicit FrontMatter(std::string& out);
    void text(std::string_view key, std::string_view value);
    void number(std::string_view key, std::uint64_t value);
    void list(std::string_view key, const std::vector<std::string>& values);
    // The "tags" list, each word under "orrinth/" ("life/plants" as
    // "orrinth/life/plants"), so no tag of ours meets one a game master made.
    void tags(const std::vector<std::string>& words);
    void end();  // the closing "---" and an empty line

  private:
    std::string& out_;
};

// `text` as a YAML double-quoted scalar: \ and " escaped, characters YAML does
// not allow in a document (controls, U+FFFE, U+FFFF) and those that editors
// treat as line breaks or hide (U+2028, U+2029, U+FEFF) as \u escapes, bytes
// that are not UTF-8 as U+FFFD.
std::string yamlquoted(std::string_view text);

}  // namespace orrinth
