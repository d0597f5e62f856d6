#pragma once

namespace orrinth {

// std::pow(x, 3.0L) without the library call where the product is exact: a
// whole number of at most 2^21 (every orbital distance but those of slots 21
// and 22), whose cube fits the 64-bit mantissa. Elsewhere std::pow.
long double cube(long double x);

// std::pow(q, 1.0L / 3), bit for bit: looked up for the quotients mass /
// density that the mass and density rolls can produce (each computed once by
// std::pow), computed for any other quotient.
long double cuberoot(long double q);

// Whether cuberoot() has `q` in its table (the tests check that generated
// bodies never miss it).
bool cuberoottabled(long double q);

}  // namespace orrinth
