#include "readout/plaintext.h"

#include <algorithm>
#include <cstring>

namespace orrinth {

namespace {

std::size_t countof(std::string_view text, char c) {
    std::size_t n = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while ((p = static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p))))) {
        ++n;
        ++p;
    }
    return n;
}

}  // namespace

// Generated texts are CRLF throughout; only a user's edits bring lone breaks.
// Every LF after a CR, and as many CRs as LFs, means every break is CR LF.
bool crlfonly(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    std::size_t lfs = 0;
    for (const char* p = begin; p < end; ++p, ++lfs) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (p == nullptr) break;
        if (p == begin || p[-1] != '\r') return false;
    }
    return countof(text, '\r') == lfs;
}

std::string plaintextdocument(std::string_view text) {
    if (crlfonly(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t brk = pos;
        while (brk < text.size() && text[brk] != '\r' && text[brk] != '\n') ++brk;
        out.append(text, pos, brk - pos);
        if (brk == text.size()) break;
        out += "\r\n";
        pos = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
    }
    return out;
}

}  // namespace orrinth
