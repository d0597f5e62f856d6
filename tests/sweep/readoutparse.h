#pragma once

#include <string>
#include <vector>

namespace orrinth::testing {

// A star's planet readout read back into its blocks: each planet or moon block is
// its lines as "label" -> "value" pairs; a belt line is a block of one pair.
struct ReadoutBlock {
    enum class Kind { planet, moon, belt } kind = Kind::planet;
    std::string name;  // the body's name line (moon) or "Planet Name" value (planet)
    std::vector<std::pair<std::string, std::string>> fields;

    const std::string& get(const std::string& label) const;
};

// Returns false (with the reason in `error`) when the text does not have the
// readout's shape: CRLF lines, blocks ended by an empty line.
bool parsereadout(const std::string& text, std::vector<ReadoutBlock>& blocks, std::string& error);

// The number at the start of `text` ("12.50% ...", "-210 degrees C"), with '.' as separator.
long double leadingnumber(const std::string& text);

}  // namespace orrinth::testing
