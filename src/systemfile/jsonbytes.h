#pragma once

#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Byte tests of the JSON writer that its inline members use too.
namespace orrinth::jsonbytes {

#if defined(__SSE2__)
// Bit i set where s[i] needs more than copying into a JSON string.
inline unsigned specialmask16(const char* s) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    // Signed: bytes from 0x80 up count as below 0x20 too.
    const __m128i special = _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                                      _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
    return static_cast<unsigned>(_mm_movemask_epi8(special));
}
#endif

// The at most 16 bytes of `text` into block[0..16), with fixed-size copies
// (two that may overlap) instead of a call for a variable size.
inline void copyshort(char* block, std::string_view text) {
    const std::size_t n = text.size();
    const char* s = text.data();
    if (n >= 8) {
        std::memcpy(block, s, 8);
        std::memcpy(block + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(block, s, 4);
        std::memcpy(block + n - 4, s + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) block[i] = s[i];
    }
}

// Whether `text` has at most 16 bytes and nothing to escape; if so they are in
// `block`, the rest of it zero.
inline bool plainshort(std::string_view text, char (&block)[16]) {
#if defined(__SSE2__)
    if (text.size() > 16) return false;
    std::memset(block, 0, sizeof block);
    copyshort(block, text);
    return (specialmask16(block) & ((1U << text.size()) - 1)) == 0;
#else
    (void)text;
    (void)block;
    return false;
#endif
}

// Whether `text` has 17 to 32 bytes and nothing to escape ("No Surface
// Liquids"); if so they are in block[0..size), the rest of it unspecified.
inline bool plainmid(std::string_view text, char (&block)[32]) {
#if defined(__SSE2__)
    const std::size_t n = text.size();
    if (n < 17 || n > 32) return false;
    // Two windows of 16 that overlap when the text is shorter than 32.
    std::memcpy(block, text.data(), 16);
    std::memcpy(block + n - 16, text.data() + n - 16, 16);
    return (specialmask16(block) | specialmask16(block + n - 16)) == 0;
#else
    (void)text;
    (void)block;
    return false;
#endif
}

}  // namespace orrinth::jsonbytes
