#include "readout/plaintext.h"

namespace orrinth {

std::string plaintextdocument(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace orrinth
