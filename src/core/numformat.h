#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orrinth {

// How numbers are written into the readout. The GUI passes the user's locale
// separator; the generator and the tests use '.'.
struct NumFormat {
    std::string decimal = ".";
};

// Shortest form with at most 15 significant digits, no trailing zeros;
// scientific ("1.5E-6") only below 0.00001 or with more than 15 integer digits.
std::string general(long double value, const NumFormat& fmt = {});
// Exactly `decimals` places, rounded to nearest; scientific beyond 12 integer digits.
std::string fixed(long double value, int decimals, const NumFormat& fmt = {});
std::string integer(std::int64_t value);

// fixed() appended to `out`: the readout writes a hundred numbers per system, and
// building each in place saves a string per number.
void appendfixed(std::string& out, long double value, int decimals, const NumFormat& fmt = {});
// The fast form of fixed() written so that it ends at `end`, with room for
// kFixedRoom bytes before it; returns its first character, or nullptr when the
// value needs fixed() itself.
inline constexpr std::size_t kFixedRoom = 64;
char* fixedbefore(char* end, long double value, int decimals, const NumFormat& fmt = {});
// value x 10^decimals rounded exactly as fixed() rounds it, for |value| below
// 10^12 and up to 9 decimals: a step keeps the number the readout will show,
// and appendscaled() writes it as fixed() would have written the value.
std::int64_t roundscaled(long double value, int decimals);
void appendscaled(std::string& out, std::int64_t scaled, int decimals, const NumFormat& fmt = {});
// general() and integer() appended to `out`.
void appendgeneral(std::string& out, long double value, const NumFormat& fmt = {});
void appendinteger(std::string& out, std::int64_t value);

}  // namespace orrinth
