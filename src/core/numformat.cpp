#include "core/numformat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orrinth {

namespace {

constexpr int kGeneralDigits = 15;

// Digits and decimal exponent of |value| rounded to `digits` significant digits.
struct Decimal {
    std::string digits;  // no trailing zeros, at least one digit
    int exponent = 0;    // value = 0.d1d2... no: d1.d2d3... x 10^exponent
};

Decimal decompose(long double magnitude, int digits) {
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

std::string withSeparator(std::string text, const NumFormat& fmt) {
    if (fmt.decimal == ".") return text;
    const auto dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, fmt.decimal);
    return text;
}

}  // namespace

std::string general(long double value, const NumFormat& fmt) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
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
    if (std::fabs(value) >= 1e12L) {
        return scientific(decompose(std::fabs(value), kGeneralDigits), value < 0, fmt);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Lf", decimals, value);
    std::string text = buf;
    // A value that rounds to zero is shown without a sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return withSeparator(std::move(text), fmt);
}

std::string integer(std::int64_t value) { return std::to_string(value); }

}  // namespace orrinth
