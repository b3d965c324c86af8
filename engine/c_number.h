#pragma once

#include <array>
#include <cstddef>

#include "engine/text.h"

// Number text that never depends on the process locale: a German desktop must not turn "2.5" into 2
// or print "2,500".
namespace corvala {

// What atof() gives in the "C" locale: leading white space skipped, the longest valid prefix read
// (decimal with e/E exponent, hexadecimal floating point, inf, nan), 0 when there is none.
double AtofC(TextView text);

// The leading integer after optional white space: an optional sign and decimal digits, 0 when there
// are none; saturates at the 64-bit limits instead of overflowing.
long long LeadingInteger(TextView text);

// 10^k for k = 0..22, each exactly a double: a multiplication or division by one of them rounds once.
inline constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// printf("%.*f", places, value) in the "C" locale: exact, correctly rounded, no grouping or exponent.
// Infinities and NaN come out as "inf", "-inf" and "nan".
Text FormatFixed(double value, int places);
// FormatFixed written onto the end of out.
void AppendFixed(double value, int places, Text& out);
// The characters FormatFixed writes at most besides the places: the sign, the 309 whole digits of the
// largest double and the point.
inline constexpr std::size_t kMostWholeCharacters = 311;
// FormatFixed written at out, which has room for kMostWholeCharacters and the places; returns the end.
char16_t* WriteFixed(double value, int places, char16_t* out);

// printf("%lli").
Text FormatInteger(long long value);

}  // namespace corvala
