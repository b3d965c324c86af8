#include "engine/c_number.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace corvala {

namespace {

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

double AtofC(TextView text) {
    // Only ASCII can belong to a number; the first other character ends the prefix.
    std::string ascii;
    ascii.reserve(text.size());
    for (char16_t c : text) {
        if (c == 0 || c > 0x7F) {
            break;
        }
        ascii.push_back(static_cast<char>(c));
    }
    return strtod_l(ascii.c_str(), nullptr, CLocale());
}

long long LeadingInteger(TextView text) {
    const TextView rest = TrimLeft(text);
    size_t i = 0;
    bool negative = false;
    if (i < rest.size() && (rest[i] == u'+' || rest[i] == u'-')) {
        negative = rest[i] == u'-';
        ++i;
    }
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long value = 0;
    for (; i < rest.size() && rest[i] >= u'0' && rest[i] <= u'9'; ++i) {
        const int digit = rest[i] - u'0';
        if (value > (kMax - digit) / 10) {
            return negative ? std::numeric_limits<long long>::min() : kMax;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

namespace {

// The digits of a value scaled by 10^places, with the point before the last places of them and the
// sign in front, written at out. Up to 20 digits (2^64) are written once, from the end of a buffer,
// with zeros before them up to one whole digit; the whole part then moves one place to the front for
// the point. Every step line shows its values this way.
char16_t* WriteScaledDigits(unsigned long long digits, int places, bool negative, char16_t* out) {
    constexpr std::size_t kMaxWholeDigits = 20;
    // A move of the whole part by copies of a fixed length, which the compiler writes as a few loads
    // and stores; one of the whole part's own length is a library call. What they take along in front
    // of the digits is not read.
    constexpr std::size_t kMovedCharacters = 24;
    std::array<char16_t, kMovedCharacters + 1 + kExactPowersOfTen.size() + 2> buffer;
    char16_t* const end = buffer.data() + buffer.size();
    char16_t* first = WriteDigitsBefore(end, digits);
    if (places > 0) {
        char16_t* const fractionStart = end - places;
        while (first >= fractionStart) {
            *--first = u'0';
        }
        static_assert(kMovedCharacters >= kMaxWholeDigits);
        char16_t moved[kMovedCharacters];
        std::memcpy(moved, fractionStart - kMovedCharacters, sizeof moved);
        std::memcpy(fractionStart - kMovedCharacters - 1, moved, sizeof moved);
        --first;
        fractionStart[-1] = u'.';
    }
    if (negative) {
        *--first = u'-';
    }
    return std::copy(first, end, out);
}

// The digits of a value whose places, taken as one whole number, stay below 2^52: that number is the
// product with the power of ten, rounded to nearest with ties to even as printf rounds the exact binary
// value. The product's double and its exact rest (by a fused multiply-add, exact as the power of ten is
// a double) decide it: below 2^52 the double's fraction is a multiple of its last place of at most
// one half, so only a fraction of exactly one half needs the rest. Finite values only.
std::optional<unsigned long long> ScaledDigits(double value, int places) {
    constexpr double kTwoPow52 = 4503599627370496.0;
    if (places < 0 || places >= static_cast<int>(kExactPowersOfTen.size())) {
        return std::nullopt;
    }
    const double magnitude = std::fabs(value);
    const double scale = kExactPowersOfTen[static_cast<std::size_t>(places)];
    const double product = magnitude * scale;
    if (!(product < kTwoPow52)) {
        return std::nullopt;
    }
    const double rest = std::fma(magnitude, scale, -product);
    // The product is below 2^52 and not negative, so its integer conversion is its floor: one
    // instruction, where floor is a library call on the baseline target.
    auto digits = static_cast<unsigned long long>(static_cast<long long>(product));
    const double fraction = product - static_cast<double>(digits);
    if (fraction > 0.5 || (fraction == 0.5 && (rest > 0.0 || (rest == 0.0 && digits % 2 != 0)))) {
        ++digits;
    }
    return digits;
}

__extension__ using UInt128 = unsigned __int128;

// 10^k for k = 0..22 as whole numbers: 10^22 is below 2^74.
constexpr auto kWidePowersOfTen = [] {
    std::array<UInt128, kExactPowersOfTen.size()> powers{};
    UInt128 power = 1;
    for (UInt128& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The digits of a value below 2^53 whose places, taken as one whole number, stay below 2^64, such as
// the five places of a value of some trillions. A value is its 53-bit significand times a power of
// two; with the power of ten the significand makes at most 127 bits, exactly, and the power of two
// moves the point. What falls off decides the rounding, ties to even as printf rounds. Finite values
// only.
std::optional<unsigned long long> WideScaledDigits(double value, int places) {
    constexpr int kSignificandBits = 52;
    constexpr int kExponentBias = 1075;
    if (places < 0 || places >= static_cast<int>(kWidePowersOfTen.size())) {
        return std::nullopt;
    }
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> kSignificandBits) & 0x7FF);
    const std::uint64_t fractionBits = bits & ((std::uint64_t{1} << kSignificandBits) - 1);
    const std::uint64_t significand = biased == 0 ? fractionBits : fractionBits | std::uint64_t{1} << kSignificandBits;
    const int shift = kExponentBias - std::max(biased, 1);
    if (shift <= 0 || shift >= 128) {
        return std::nullopt;
    }
    const UInt128 scaled = UInt128{significand} * kWidePowersOfTen[static_cast<std::size_t>(places)];
    const UInt128 quotient = scaled >> shift;
    if (quotient >> 64 != 0) {
        return std::nullopt;
    }
    const UInt128 remainder = scaled - (quotient << shift);
    const UInt128 half = UInt128{1} << (shift - 1);
    auto digits = static_cast<unsigned long long>(quotient);
    if (remainder > half || (remainder == half && digits % 2 != 0)) {
        if (digits == std::numeric_limits<unsigned long long>::max()) {
            return std::nullopt;
        }
        ++digits;
    }
    return digits;
}

// A whole number with the point and its places as zeros, written at out: the value lists of the
// sub-expression lines show every value this way.
char16_t* WriteWholeFixed(long long whole, int places, char16_t* out) {
    char16_t* const point = WriteInteger(whole, out);
    if (places == 0) {
        return point;
    }
    *point = u'.';
    return std::fill_n(point + 1, places, u'0');
}

// A finite value that is no whole number below 2^53, written at out.
char16_t* WriteFiniteFixed(double value, int places, char16_t* out) {
    std::optional<unsigned long long> digits = ScaledDigits(value, places);
    if (!digits) {
        digits = WideScaledDigits(value, places);
    }
    if (digits) {
        return WriteScaledDigits(*digits, places, std::signbit(value), out);
    }
    // 1e308 written out in full needs 309 digits, plus sign, point and up to 20 places.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    return std::transform(buffer, result.ptr, out, [](char c) { return static_cast<char16_t>(c); });
}

}  // namespace

Text FormatFixed(double value, int places) {
    Text text;
    AppendFixed(value, places, text);
    return text;
}

void AppendFixed(double value, int places, Text& out) {
    // Room on the stack for the places the calculator shows; more are written into the text itself.
    constexpr int kPlacesOnStack = 24;
    if (places <= kPlacesOnStack) {
        std::array<char16_t, kMostWholeCharacters + kPlacesOnStack> buffer;
        out.append(buffer.data(), static_cast<std::size_t>(WriteFixed(value, places, buffer.data()) - buffer.data()));
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + kMostWholeCharacters + static_cast<std::size_t>(places));
    out.resize(static_cast<std::size_t>(WriteFixed(value, places, out.data() + start) - out.data()));
}

char16_t* WriteFixed(double value, int places, char16_t* out) {
    if (std::isnan(value)) {
        return std::copy_n(u"nan", 3, out);
    }
    if (std::isinf(value)) {
        return value < 0 ? std::copy_n(u"-inf", 4, out) : std::copy_n(u"inf", 3, out);
    }
    // A whole number that a 64-bit integer holds exactly is its digits and a run of zeros; this spares
    // the general conversion for the commonest values. Negative zero keeps its sign the general way.
    if (std::fabs(value) < 9007199254740992.0 && static_cast<double>(static_cast<long long>(value)) == value &&
        !(value == 0.0 && std::signbit(value))) {
        return WriteWholeFixed(static_cast<long long>(value), places, out);
    }
    return WriteFiniteFixed(value, places, out);
}

Text FormatInteger(long long value) {
    std::array<char16_t, 20> buffer;
    return Text(buffer.data(), WriteInteger(value, buffer.data()));
}

}  // namespace corvala
