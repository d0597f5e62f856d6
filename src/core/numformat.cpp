#include "core/numformat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace orrinth {

namespace {

constexpr int kGeneralDigits = 15;

// Digits and decimal exponent of |value| rounded to `digits` significant digits.
struct Decimal {
    std::string digits;  // no trailing zeros, at least one digit
    int exponent = 0;    // value = d1.d2d3... x 10^exponent
};

// Exact powers of ten 10^0..10^26 (5^26 still fits the 64-bit mantissa).
constexpr auto kPowers = [] {
    std::array<long double, 27> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The 15 significant digits without printf, which costs a multi-precision
// conversion per number. Declines values too small or large for the power table
// and values whose rounding lies too close to a tie to decide safely.
bool fastdecompose(long double magnitude, Decimal& out) {
    if (!(magnitude >= 1e-12L && magnitude < 1e15L)) return false;
    int e = static_cast<int>(std::floor(std::log10(magnitude)));
    const auto scaledby = [&](int exp) {
        const int k = kGeneralDigits - 1 - exp;
        return magnitude * kPowers[static_cast<std::size_t>(k)];
    };
    if (scaledby(e) >= 1e15L) ++e;
    if (scaledby(e) < 1e14L) --e;
    if (e < -12 || e > 14) return false;
    const long double scaled = scaledby(e);
    const long double whole = std::floor(scaled);
    const long double frac = scaled - whole;
    if (std::fabs(frac - 0.5L) < 1e-4L) return false;
    auto n = static_cast<std::uint64_t>(whole) + (frac > 0.5L ? 1 : 0);
    if (n >= 1000000000000000ULL) {
        n /= 10;
        ++e;
    }
    out.digits = std::to_string(n);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    out.exponent = e;
    return true;
}

Decimal decompose(long double magnitude, int digits) {
    if (Decimal fast; digits == kGeneralDigits && fastdecompose(magnitude, fast)) return fast;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", digits - 1, magnitude);
    Decimal out;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') out.digits.push_back(*p);
    }
    out.exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

std::string scientific(const Decimal& dec, bool negative, const NumFormat& fmt) {
    std::string out = negative ? "-" : "";
    out += dec.digits.substr(0, 1);
    if (dec.digits.size() > 1) out += fmt.decimal + dec.digits.substr(1);
    out += 'E';
    out += std::to_string(dec.exponent);
    return out;
}

// |value| x 10^decimals rounded, without the digit search, in double precision
// (fast on every FPU). With at most 9 digits kept, the 15-digit form is within
// 5e-7 of the exact value and the double within 2.2e-7 in units of the last
// kept digit: away from a tie all three round the same way.
bool fastscaled(long double magnitude, int decimals, std::uint64_t& n) {
    static constexpr std::array<double, 9> kPow = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (decimals < 0 || decimals > 8) return false;
    const double scaled = static_cast<double>(magnitude) * kPow[static_cast<std::size_t>(decimals)];
    if (!(scaled < 1e9)) return false;
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double frac = scaled - static_cast<double>(whole);
    if (std::fabs(frac - 0.5) <= 1e-6) return false;
    n = whole + (frac > 0.5 ? 1 : 0);
    return true;
}

// "00" "01" .. "99": the digits go out two at a time, halving the divisions.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

char* pairbefore(char* p, std::uint64_t pair) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * pair], 2);
    return p;
}

// The decimal digits of n written back to front ending at `end`.
char* digitsbefore(char* end, std::uint64_t n) {
    char* p = end;
    for (; n >= 100; n /= 100) p = pairbefore(p, n % 100);
    if (n >= 10) return pairbefore(p, n);
    *--p = static_cast<char>('0' + n);
    return p;
}

// n / 10^decimals with `decimals` places, written back to front ending at `end`;
// returns the first character. The buffer holds 24 digits, a sign and the separator.
char* placed(char* end, std::uint64_t n, int decimals, bool negative, std::string_view decimal) {
    char* p = end;
    int places = decimals;
    for (; places >= 2; places -= 2, n /= 100) p = pairbefore(p, n % 100);
    if (places == 1) {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) {
        p -= decimal.size();
        if (decimal.size() == 1) {
            *p = decimal[0];  // the usual '.' or ',' without a copy call
        } else {
            decimal.copy(p, decimal.size());
        }
    }
    p = digitsbefore(p, n);
    if (negative) *--p = '-';
    return p;
}

constexpr std::size_t kMaxSeparator = 16;

static_assert(kFixedRoom >= 48 + kMaxSeparator);

// The fast form of fixed() appended to `out`; false when the value needs the slow path.
bool appendfast(std::string& out, long double value, int decimals, const NumFormat& fmt) {
    char buf[kFixedRoom];
    char* const end = buf + sizeof buf;
    const char* const begin = fixedbefore(end, value, decimals, fmt);
    if (begin == nullptr) return false;
    out.append(begin, static_cast<std::size_t>(end - begin));
    return true;
}

// The digits of |value| x 10^decimals, rounded half up on the value's 15-digit
// decimal form (so 0.0015 shows as 0.002, as a reader expects, whatever its binary
// neighbour is).
std::string roundedDigits(long double magnitude, int decimals) {
    if (magnitude == 0) return "0";
    if (std::uint64_t n = 0; fastscaled(magnitude, decimals, n)) return std::to_string(n);
    const Decimal dec = decompose(magnitude, kGeneralDigits);
    const int keep = dec.exponent + decimals + 1;  // digits left of the cut
    if (keep < 0) return "0";
    std::string digits = dec.digits;
    const bool roundUp =
        static_cast<int>(digits.size()) > keep && digits[static_cast<std::size_t>(keep)] >= '5';
    if (static_cast<int>(digits.size()) > keep) {
        digits.resize(static_cast<std::size_t>(keep));
    } else {
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
    }
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
            digits[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            digits.insert(0, 1, '1');
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace

std::string general(long double value, const NumFormat& fmt) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    // Whole numbers (distances, orbits, masses of the tables) need no digit search.
    if (std::fabs(value) < 1e15L &&
        value == static_cast<long double>(static_cast<std::int64_t>(value))) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    const bool negative = value < 0;
    const Decimal dec = decompose(std::fabs(value), kGeneralDigits);
    if (dec.exponent < -5 || dec.exponent >= kGeneralDigits) {
        return scientific(dec, negative, fmt);
    }
    std::string out = negative ? "-" : "";
    const int digitCount = static_cast<int>(dec.digits.size());
    if (dec.exponent < 0) {
        out += "0" + fmt.decimal + std::string(static_cast<std::size_t>(-dec.exponent - 1), '0') +
               dec.digits;
        return out;
    }
    const int intDigits = dec.exponent + 1;
    if (digitCount <= intDigits) {
        out += dec.digits + std::string(static_cast<std::size_t>(intDigits - digitCount), '0');
    } else {
        out += dec.digits.substr(0, static_cast<std::size_t>(intDigits)) + fmt.decimal +
               dec.digits.substr(static_cast<std::size_t>(intDigits));
    }
    return out;
}

std::string fixed(long double value, int decimals, const NumFormat& fmt) {
    if (std::isnan(value) || std::isinf(value)) return general(value, fmt);
    const bool negative = value < 0;
    if (std::fabs(value) >= 1e12L) {
        return scientific(decompose(std::fabs(value), kGeneralDigits), negative, fmt);
    }
    decimals = std::clamp(decimals, 0, 18);
    if (std::string out; appendfast(out, value, decimals, fmt)) return out;
    const std::string scaled = roundedDigits(std::fabs(value), decimals);
    const auto places = static_cast<std::size_t>(decimals);
    const std::size_t intdigits = scaled.size() > places ? scaled.size() - places : 1;
    // A value that rounds to zero is shown without a sign.
    const bool sign = negative && scaled != "0";
    std::string out;
    out.reserve(intdigits + places + fmt.decimal.size() + 1);
    if (sign) out += '-';
    if (scaled.size() > places) {
        out.append(scaled, 0, intdigits);
    } else {
        out += '0';
    }
    if (places == 0) return out;
    out += fmt.decimal;
    if (scaled.size() < places) out.append(places - scaled.size(), '0');
    out.append(scaled, scaled.size() > places ? intdigits : 0, std::string::npos);
    return out;
}

std::string integer(std::int64_t value) {
    return std::to_string(value);
}

void appendfixed(std::string& out, long double value, int decimals, const NumFormat& fmt) {
    if (!appendfast(out, value, std::clamp(decimals, 0, 18), fmt))
        out += fixed(value, decimals, fmt);
}

char* fixedbefore(char* end, long double value, int decimals, const NumFormat& fmt) {
    std::uint64_t n = 0;
    if (decimals < 0 || decimals > 18 || fmt.decimal.size() > kMaxSeparator || std::isnan(value) ||
        !fastscaled(std::fabs(value), decimals, n)) {
        return nullptr;
    }
    return placed(end, n, decimals, value < 0 && n != 0, fmt.decimal);
}

std::int64_t roundscaled(long double value, int decimals) {
    std::uint64_t n = 0;
    if (!fastscaled(std::fabs(value), decimals, n)) {
        n = std::stoull(roundedDigits(std::fabs(value), decimals));
    }
    const auto magnitude = static_cast<std::int64_t>(n);
    return value < 0 ? -magnitude : magnitude;
}

void appendscaled(std::string& out, std::int64_t scaled, int decimals, const NumFormat& fmt) {
    char buf[kFixedRoom];
    char* const end = buf + sizeof buf;
    const std::uint64_t magnitude =
        scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    const char* const begin = placed(end, magnitude, std::clamp(decimals, 0, 18), scaled < 0,
                                     fmt.decimal.substr(0, kMaxSeparator));
    out.append(begin, static_cast<std::size_t>(end - begin));
}

void appendgeneral(std::string& out, long double value, const NumFormat& fmt) {
    if (std::fabs(value) < 1e15L &&
        value == static_cast<long double>(static_cast<std::int64_t>(value))) {
        appendinteger(out, static_cast<std::int64_t>(value));
    } else {
        out += general(value, fmt);
    }
}

void appendinteger(std::string& out, std::int64_t value) {
    char buf[24];
    char* const end = buf + sizeof buf;
    // The magnitude as unsigned, so that the lowest int64 has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char* p = digitsbefore(end, magnitude);
    if (value < 0) *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

}  // namespace orrinth
