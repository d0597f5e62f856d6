#pragma once

#include <string>
#include <string_view>

namespace orrinth {

// Text from the rolls or from outside (a star name is any text) as Markdown
// shows it literally, in a paragraph, a heading or a table cell: every
// character that starts emphasis, code, a link, an HTML tag or entity, math,
// a citation, a heading attribute, a table cell, an Obsidian tag, highlight or
// comment is escaped with a backslash, which CommonMark, pandoc and Obsidian all
// honour. Control characters become spaces, so a line stays one line; bytes
// that are not UTF-8 become U+FFFD.
void appendmarkdown(std::string& out, std::string_view text);
std::string markdowntext(std::string_view text);

// The same for text that starts a paragraph line, where more would start a
// block: leading spaces (code) go, and a leading list marker ("-", "+", "1.",
// "a)", "(i)") or definition (":") is escaped too.
void appendmarkdownline(std::string& out, std::string_view text);

// A file name as the destination of a relative Markdown link: every byte but
// letters, digits and - . _ ~ percent-encoded ("0104 Iiefc.md" is
// "0104%20Iiefc.md"), which notes apps and pandoc read back as the name.
std::string linktarget(std::string_view filename);

}  // namespace orrinth
