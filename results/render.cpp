/*
 * Turns a double into text in one of three bases. WriteResult is the centre: RenderResult,
 * AppendResult and RenderLabel all go through it, so they show the same characters. Decimal values
 * go to WriteDecimal, which picks the integer or the fixed form; the other bases take the 64-bit
 * pattern from BitPattern and spell it out nibble by nibble. The range checks stand before the
 * casts, as converting a double that does not fit the integer type is undefined.
 */
#include "results/render.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/c_number.h"

namespace corvala {

namespace {

// Powers of two are exact as doubles, while 2^63 - 1 is not, so the upper limits are tested with
// "below" and not with "at most".
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;
// 2^63 and -2^63 have this very pattern as well, so it cannot serve as a test for a value without
// a form.
constexpr std::uint64_t kNoPattern = 0x8000000000000000;

constexpr TextView kHexLimitText = u"Number is bigger than (2 power 64) - 1 => too long for hexadecimal conversion";
constexpr TextView kBinaryLimitText = u"Number is bigger than (2 power 64) - 1 => too long for binary conversion";

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

int ClampPlaces(int places) { return std::clamp(places, kMinPrecision, kMaxPrecision); }

// Number of hexadecimal digits without leading zeros, at least one.
int SignificantNibbles(std::uint64_t bits) {
    // Starting at 1 gives zero its one digit; 0x1F counts 2. Stopping at 16 also keeps the shift
    // below 64 bits, where it would be undefined.
    int count = 1;
    while (count < 16 && (bits >> (4 * count)) != 0) {
        ++count;
    }
    return count;
}

int Nibble(std::uint64_t bits, int index) { return static_cast<int>((bits >> (4 * index)) & 0xF); }

char16_t* WriteDecimal(double value, int precision, char16_t* out) {
    // The integer form needs a signed 64-bit value; beyond that range (and for infinities and NaN)
    // only the fixed form is defined. Within it, rounding never leaves it.
    if (!(value >= -kTwoPow63 && value < kTwoPow63)) {
        // NaN fails both comparisons, so the negated test brings it here too, ahead of the cast.
        return WriteFixed(value, precision, out);
    }
    // Most results and operands are whole numbers, which need no rounding.
    const auto whole = static_cast<long long>(value);
    if (static_cast<double>(whole) == value) {
        return WriteInteger(whole, out);
    }
    // Not whole, so below 2^52, where taking the whole part off is exact: rounded half away from zero,
    // as std::round does, without its library call.
    const double fraction = value - static_cast<double>(whole);
    // The cast cut towards zero, so the fraction has the sign of the value: 2.5 gives 2 + 1 = 3,
    // and -2.5 gives -2 - 1 = -3.
    const long long rounded = whole + (fraction >= 0.5 ? 1 : fraction <= -0.5 ? -1 : 0);
    // A whole number within a thousandth of the last place shown; one quotient per precision, made once.
    static const std::array<double, kMaxPrecision + 1> tolerances = [] {
        std::array<double, kMaxPrecision + 1> table{};
        for (int places = 0; places <= kMaxPrecision; ++places) {
            table[static_cast<size_t>(places)] = 1.0 / std::pow(10.0, places + 3);
        }
        return table;
    }();
    // With 3 places the tolerance is 0.000001: 4.9999999 is written as 5, while 4.9999 goes on to
    // the fixed form. The precision is an index here, so callers must clamp it first.
    if (std::fabs(value - static_cast<double>(rounded)) < tolerances[static_cast<size_t>(precision)]) {
        return WriteInteger(rounded, out);
    }
    return WriteFixed(value, precision, out);
}

}  // namespace

Text RenderResult(double value, const DisplaySettings& settings) {
    Text text;
    AppendResult(value, settings, text);
    return text;
}

void AppendResult(double value, const DisplaySettings& settings, Text& out) {
    // Left uninitialised, since just the characters that WriteResult reports as written are
    // appended.
    std::array<char16_t, kMostResultCharacters> buffer;
    out.append(buffer.data(), static_cast<std::size_t>(WriteResult(value, settings, buffer.data()) - buffer.data()));
}

char16_t* WriteResult(double value, const DisplaySettings& settings, char16_t* out) {
    static_assert(kHexLimitText.size() <= kMostResultCharacters && kBinaryLimitText.size() <= kMostResultCharacters);
    static_assert(kMostWholeCharacters + kMaxPrecision <= kMostResultCharacters);
    switch (settings.numberBase) {
        case NumberBase::Hexadecimal:
            // NaN is not at or above the limit, so it reaches BitPattern and shows kNoPattern, as
            // minus infinity does.
            return value >= kTwoPow64 ? WriteText(kHexLimitText, out) : WriteText(RenderHex(BitPattern(value)), out);
        case NumberBase::Binary:
            return value >= kTwoPow64 ? WriteText(kBinaryLimitText, out)
                                      : WriteText(RenderBinary(BitPattern(value)), out);
        case NumberBase::Decimal: break;
    }
    return WriteDecimal(value, ClampPlaces(settings.precision), out);
}

Text RenderLabel(double value, const DisplaySettings& settings) {
    constexpr size_t kLabelLength = 5;
    Text text = RenderResult(value, settings);
    // "12345" stays whole, while "123456" becomes "12345...", longer than the text it shortens.
    if (text.size() > kLabelLength) {
        text.resize(kLabelLength);
        text += u"...";
    }
    return text;
}

Text RenderFixed(double value, int places) { return FormatFixed(value, ClampPlaces(places)); }

Text RenderHex(std::uint64_t bits) { return RenderHexWidth(bits, 1); }

Text RenderBinary(std::uint64_t bits) {
    // The loop would give zero a single group, so its two groups are written out here.
    if (bits == 0) {
        return u"0000 0000";
    }
    Text text;
    // From the highest nibble down: 0x2C gives "0010 1100", with no blank after the last group.
    for (int index = SignificantNibbles(bits) - 1; index >= 0; --index) {
        const int nibble = Nibble(bits, index);
        for (int bit = 3; bit >= 0; --bit) {
            text += ((nibble >> bit) & 1) != 0 ? u'1' : u'0';
        }
        if (index > 0) {
            text += u' ';
        }
    }
    return text;
}

Text RenderHexWidth(std::uint64_t bits, int digits) {
    // The width pads but never cuts: 0x1F asked for 4 digits gives "0x001F", asked for 1 still
    // "0x1F".
    const int width = std::max(SignificantNibbles(bits), std::clamp(digits, 1, 16));
    Text text = u"0x";
    for (int index = width - 1; index >= 0; --index) {
        text += kHexDigits[Nibble(bits, index)];
    }
    return text;
}

std::uint64_t BitPattern(double value) {
    if (value >= kTwoPow63 && value < kTwoPow64) {
        return static_cast<std::uint64_t>(value);
    }
    if (value >= -kTwoPow63 && value < kTwoPow63) {
        // The signed type comes first because a double of -1 or less has no defined conversion to
        // an unsigned one; -2 gives 0xFFFFFFFFFFFFFFFE.
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    }
    return kNoPattern;
}

TextView BaseWord(NumberBase base) {
    switch (base) {
        case NumberBase::Hexadecimal: return u"hexadecimal";
        case NumberBase::Binary: return u"binary";
        case NumberBase::Decimal: break;
    }
    return u"decimal";
}

Rgb BaseColour(NumberBase base) {
    switch (base) {
        case NumberBase::Hexadecimal: return {255, 255, 0};
        case NumberBase::Binary: return {255, 127, 36};
        case NumberBase::Decimal: break;
    }
    return {224, 255, 255};
}

NumberBase NextBase(NumberBase base) {
    switch (base) {
        case NumberBase::Decimal: return NumberBase::Hexadecimal;
        case NumberBase::Hexadecimal: return NumberBase::Binary;
        case NumberBase::Binary: break;
    }
    return NumberBase::Decimal;
}

}  // namespace corvala
