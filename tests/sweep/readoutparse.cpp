/*
 * Reads a star's planet readout back into blocks so the sweep can compare it with the generated
 * data. splitcrlf cuts the text into lines, and parsereadout sorts each block by its first line: a
 * belt line, a "Planet Name: " line, or otherwise a moon name. splitfield turns each later line
 * into a label and a value, which get then looks up. leadingnumber reads the number that starts a
 * value.
 */
#include "readoutparse.h"

#include <cstdlib>
#include <stdexcept>

namespace orrinth::testing {

namespace {

// Every line, including the last, must end in CRLF, so "a\r\nb" is refused. An empty text gives no
// lines and no error.
std::vector<std::string> splitcrlf(const std::string& text, std::string& error) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            error = "text does not end in CRLF";
            return {};
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The labels end in ": " except three that the readout writes differently.
std::pair<std::string, std::string> splitfield(const std::string& line) {
    // "Ringed? Yes" becomes {"Ringed?", "Yes"}, since the eight characters of "Ringed? " are
    // skipped.
    if (line.rfind("Ringed? ", 0) == 0) return {"Ringed?", line.substr(8)};
    // Drops the 21 characters of "Day (in Earth days): ", so the value begins at "N/A" and the
    // label is just "Day".
    if (line.rfind("Day (in Earth days): N/A", 0) == 0) return {"Day", line.substr(21)};
    const std::size_t colon = line.find(": ");
    // A line without ": " becomes a label with an empty value.
    if (colon == std::string::npos) return {line, ""};
    return {line.substr(0, colon), line.substr(colon + 2)};
}

}  // namespace

// Returns the first pair with this label and throws std::out_of_range when there is none.
const std::string& ReadoutBlock::get(const std::string& label) const {
    for (const auto& [key, value] : fields) {
        if (key == label) return value;
    }
    throw std::out_of_range("no field " + label + " in block " + name);
}

bool parsereadout(const std::string& text, std::vector<ReadoutBlock>& blocks, std::string& error) {
    blocks.clear();
    // "None" is read as a star with no bodies, which gives zero blocks.
    if (text == "None") return true;
    const std::vector<std::string> lines = splitcrlf(text, error);
    if (!error.empty()) return false;
    std::size_t i = 0;
    while (i < lines.size()) {
        ReadoutBlock block;
        const std::string& first = lines[i];
        // The 26 characters of "Asteroid Belt in orbit of " are cut, and the rest of the line
        // becomes the belt's one value.
        if (first.rfind("Asteroid Belt in orbit of ", 0) == 0) {
            block.kind = ReadoutBlock::Kind::belt;
            block.fields.emplace_back("Asteroid Belt in orbit of", first.substr(26));
        } else if (first.rfind("Planet Name: ", 0) == 0) {
            block.kind = ReadoutBlock::Kind::planet;
            block.name = first.substr(13);
        } else {
            // Any other first line is taken as a moon's name line, whole.
            block.kind = ReadoutBlock::Kind::moon;
            block.name = first;
        }
        // A belt's single line must be followed directly by the empty line.
        for (++i; i < lines.size() && !lines[i].empty(); ++i) {
            if (block.kind == ReadoutBlock::Kind::belt) {
                error = "belt line followed by text";
                return false;
            }
            block.fields.push_back(splitfield(lines[i]));
        }
        // The last block must also end in an empty line, so a whole readout ends in "\r\n\r\n".
        if (i == lines.size()) {
            error = "block of " + block.name + " not ended by an empty line";
            return false;
        }
        ++i;  // the empty line
        blocks.push_back(std::move(block));
    }
    return true;
}

long double leadingnumber(const std::string& text) {
    // strtold stops at the first character that cannot be part of the number and yields 0 when
    // there is no number. The decimal separator follows the C locale.
    return std::strtold(text.c_str(), nullptr);
}

}  // namespace orrinth::testing
