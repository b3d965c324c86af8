#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The calculator's text is UTF-16, as in the list boxes and the input field it mirrors.
namespace corvala {

using Text = std::u16string;
using TextView = std::u16string_view;

// Bytes that are not valid UTF-8 become U+FFFD, so any input can be shown and rejected safely.
Text FromUtf8(std::string_view utf8);
// FromUtf8 written into out, which keeps its storage.
void AssignFromUtf8(std::string_view utf8, Text& out);
std::string ToUtf8(TextView text);
// ToUtf8 written onto the end of out.
void AppendAsUtf8(TextView text, std::string& out);
Text FromAscii(std::string_view ascii);

// White space as isspace() sees it in the "C" locale: blank, tab, line feed, vertical tab, form feed, return.
bool IsWhite(char16_t c);
TextView TrimLeft(TextView text);
TextView TrimRight(TextView text);
TextView Trim(TextView text);

// Eight characters of a text, compared at once: the normaliser and the LB2 lines search whole
// formulas this way. A comparison sets every bit of each lane where it holds.
using TextLane = std::uint16_t;
using TextLanes = TextLane __attribute__((vector_size(16)));
inline constexpr std::size_t kTextLanes = sizeof(TextLanes) / sizeof(TextLane);

inline TextLanes LoadLanes(const char16_t* at) {
    TextLanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

inline bool AnyLane(TextLanes hit) {
    std::uint64_t halves[2];
    std::memcpy(halves, &hit, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The first lane of hit whose comparison held; kTextLanes when none did.
inline std::size_t FirstHitLane(TextLanes hit) {
    static_assert(std::endian::native == std::endian::little, "the lane order below is little-endian");
    std::uint64_t halves[2];
    std::memcpy(halves, &hit, sizeof halves);
    if (halves[0] != 0) {
        return static_cast<std::size_t>(std::countr_zero(halves[0])) / 16;
    }
    if (halves[1] != 0) {
        return kTextLanes / 2 + static_cast<std::size_t>(std::countr_zero(halves[1])) / 16;
    }
    return kTextLanes;
}

// Calls visit with every lane of hit whose comparison held, in ascending order.
template <class Visit>
void ForEachHitLane(TextLanes hit, Visit visit) {
    static_assert(std::endian::native == std::endian::little, "the lane order below is little-endian");
    // One bit per lane, the lowest of its sixteen.
    constexpr std::uint64_t kLowBits = 0x0001000100010001;
    std::uint64_t halves[2];
    std::memcpy(halves, &hit, sizeof halves);
    for (std::size_t half = 0; half < 2; ++half) {
        for (std::uint64_t bits = halves[half] & kLowBits; bits != 0; bits &= bits - 1) {
            visit(half * (kTextLanes / 2) + static_cast<std::size_t>(std::countr_zero(bits)) / 16);
        }
    }
}

// The first position at or after from whose character is one of Chars, npos when there is none.
template <char16_t... Chars>
std::size_t FindFirstOf(TextView text, std::size_t from = 0) {
    for (; from + kTextLanes <= text.size(); from += kTextLanes) {
        const TextLanes units = LoadLanes(text.data() + from);
        const std::size_t lane = FirstHitLane(((units == TextLane(Chars)) | ...));
        if (lane < kTextLanes) {
            return from + lane;
        }
    }
    for (; from < text.size(); ++from) {
        if (((text[from] == Chars) || ...)) {
            return from;
        }
    }
    return TextView::npos;
}

bool Contains(TextView text, TextView part);
bool Contains(TextView text, char16_t c);
// Whether two texts of a few characters, such as names, are equal. The library's equality orders the
// two, which takes two tests per character, and a call of memcmp costs more than a name is long.
inline bool SameShortText(TextView a, TextView b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Equality and prefix tests by bytes, for long texts: the library compares UTF-16 text one unit at a
// time.
bool SameText(TextView a, TextView b);
bool StartsWith(TextView text, TextView prefix);
// A set of ASCII characters, made at compile time, each tested in one step. A character outside
// ASCII in the set does not compile.
class AsciiSet {
public:
    consteval explicit AsciiSet(TextView chars) {
        for (const char16_t c : chars) {
            bits_[c / 64] |= std::uint64_t{1} << (c % 64);
        }
    }
    constexpr bool Holds(char16_t c) const { return c < 128 && ((bits_[c / 64] >> (c % 64)) & 1U) != 0; }

private:
    std::uint64_t bits_[2] = {0, 0};
};

// Every character of text is one of allowed (an empty text is).
bool ConsistsOf(TextView text, const AsciiSet& allowed);

// Replaces every occurrence from left to right; an empty pattern leaves the text alone.
void ReplaceAll(Text& text, TextView from, TextView to);

// Everything after the last blank of the text with trailing white space stripped, trimmed:
// the word a formula ends with ("5 + 3 " gives "3"); the whole text when it holds no blank. A view of
// the text.
TextView LastWord(TextView text);

// Letter case of the ASCII letters and of the Latin-1 letters (umlauts).
Text ToLower(TextView text);

// Number of decimal digits of n, padded on the left with '0' to at least width characters.
Text PadNumber(long long n, int width);
// Writes the decimal digits of n so that they end just before end, and returns where they begin; the
// caller has room for all of them before end.
char16_t* WriteDigitsBefore(char16_t* end, unsigned long long n);
// printf("%lli") written at out, which has room for 20 characters; returns the end.
char16_t* WriteInteger(long long n, char16_t* out);
// The text written at out, which has room for it; returns the end.
inline char16_t* WriteText(TextView text, char16_t* out) { return out + text.copy(out, text.size()); }

}  // namespace corvala
