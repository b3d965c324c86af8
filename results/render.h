#pragma once

#include <cstdint>

#include "engine/engine_host.h"
#include "engine/text.h"
#include "results/colour.h"

// Every number the calculator shows as a result becomes text here. No exponent notation anywhere:
// huge and tiny values are written out in full.
namespace corvala {

enum class NumberBase { Decimal, Hexadecimal, Binary };

inline constexpr int kMinPrecision = 1;
inline constexpr int kMaxPrecision = 20;
inline constexpr int kDefaultPrecision = 3;

// Passed to each call rather than looked up, so the owner of the settings stays the only copy.
struct DisplaySettings {
    int precision = kDefaultPrecision;  // decimal places, 1..20
    NumberBase numberBase = NumberBase::Decimal;
};

// The result form in the given base. Decimal: a plain integer when the value lies within
// 1/10^(precision+3) of one that fits in 64 signed bits, else fixed-point with `precision` places
// ("inf", "-inf" and "nan" for the non-finite values). Hexadecimal and binary: the 64-bit pattern of
// the value, or a fixed English limit text at 2^64 and above (+inf included).
// A precision outside 1..20 is taken as the nearer bound.
Text RenderResult(double value, const DisplaySettings& settings);
// RenderResult written onto the end of out.
void AppendResult(double value, const DisplaySettings& settings, Text& out);
// RenderResult written at out, which has room for kMostResultCharacters; returns the end.
char16_t* WriteResult(double value, const DisplaySettings& settings, char16_t* out);

// The short form for register labels: the result form cut to 5 characters plus "..." when longer.
Text RenderLabel(double value, const DisplaySettings& settings);

// Fixed-point text with exactly `places` decimals (clamped to 1..20), correctly rounded, no grouping.
Text RenderFixed(double value, int places);

// "0x" and the upper-case hexadecimal digits without leading zeros ("0x0" for 0).
Text RenderHex(std::uint64_t bits);

// The hexadecimal digits of the value as groups of four binary digits joined by blanks; 0 gives
// "0000 0000".
Text RenderBinary(std::uint64_t bits);

// "0x" and at least `digits` (clamped to 1..16) upper-case hexadecimal digits, zero-padded on the left.
Text RenderHexWidth(std::uint64_t bits, int digits);

// The 64-bit pattern shown in hexadecimal and binary: from 2^63 up to below 2^64 the value truncated
// as unsigned, otherwise truncated as signed and taken in two's complement (-1.9 gives all ones).
// Values with neither form (NaN, below -2^63, 2^64 and above) give 0x8000000000000000, the pattern an
// x86 processor produces for an out-of-range conversion.
std::uint64_t BitPattern(double value);

// "decimal", "hexadecimal" or "binary", in both languages.
TextView BaseWord(NumberBase base);

// The face colour of the dec/hex/bin button while that base is shown.
Rgb BaseColour(NumberBase base);

// Decimal, then hexadecimal, then binary, then decimal again.
NumberBase NextBase(NumberBase base);

}  // namespace corvala
