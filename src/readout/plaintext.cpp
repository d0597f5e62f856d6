#include "readout/plaintext.h"

#include <algorithm>
#include <cstring>

#include "readout/lineend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orrinth {

namespace {}  // namespace

// Generated texts are CRLF throughout; only a user's edits bring lone breaks.
// Every CR must be followed by an LF and every LF preceded by a CR; sixteen
// bytes are compared at a time where the processor allows.
bool crlfonly(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool aftercr = false;
#if defined(__SSE2__)
    unsigned carry = 0;  // the previous block ended in a CR
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto cr =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
        const auto lf =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
        if ((((cr << 1) | carry) & 0xFFFFU) != lf) return false;
        carry = cr >> 15;
    }
    aftercr = carry != 0;
#endif
    for (; p < end; ++p) {
        if (aftercr != (*p == '\n')) return false;
        aftercr = *p == '\r';
    }
    return !aftercr;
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
        out += kCrlf;
        pos = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
    }
    return out;
}

}  // namespace orrinth
