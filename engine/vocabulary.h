#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/text.h"

// The formula engine finds every name by plain substring search in these tables. Its token path takes
// only the texts in which that search finds each name at a word of its own.
// Where a table is searched, its order is the search order.
namespace corvala {

inline constexpr std::array<TextView, 34> OneArgFunctions = {
    u"10pw", u"chs",  u"1dx",  u"sqrt", u"pw2",  u"EPW",  u"2pw",  u"lg2", u"lg10", u"ln",  u"2dg", u"2rd",
    u"sin",  u"aSIN", u"cos",  u"aCOS", u"tan",  u"aTAN", u"NOT",  u"2CM", u"rnd",  u"rup", u"rdw", u"trnc",
    u"abs",  u"sih",  u"aSIH", u"coh",  u"aCOH", u"tah",  u"aTAH", u"fac", u"2ds",  u"wdy"};

inline constexpr std::array<TextView, 24> Conversions = {
    u"c2f", u"f2c", u"kel", u"mph", u"knt", u"kmh", u"sea", u"mil", u"yrd", u"fot", u"inc", u"pnd",
    u"oun", u"hpe", u"hpa", u"cal", u"cwh", u"pas", u"atm", u"psi", u"gdm", u"fra", u"lir", u"pes"};

inline constexpr std::array<TextView, 3> MulDivOperators = {u"*", u":", u"/"};

inline constexpr std::array<TextView, 2> AddSubOperators = {u"+", u"-"};

inline constexpr std::array<TextView, 5> ArithmeticOperators = {u"+", u"-", u"*", u":", u"/"};

inline constexpr std::array<TextView, 13> OtherTwoArgFunctions = {
    u"pow", u"log", u"mod", u"%", u"AND", u"xor", u"OR", u"BMI", u"ibmi", u"MAG", u"rem", u"nrt", u"sum"};

inline constexpr std::array<TextView, 18> TwoArgOperators = {u"+",   u"-",    u"*",   u":",   u"/",   u"pow",
                                                             u"log", u"mod",  u"%",   u"AND", u"xor", u"OR",
                                                             u"BMI", u"ibmi", u"MAG", u"nrt", u"rem", u"sum"};

// Paired by index: the user sees and types the display form, the engine works with the internal one,
// which keeps one name from containing another (asin holds sin, aSIN does not).
inline constexpr std::array<TextView, 9> AliasDisplayNames = {u"asih", u"acoh", u"atah", u"asin", u"acos",
                                                              u"atan", u"iBMI", u"epw",  u"XOR"};
inline constexpr std::array<TextView, 9> AliasInternalNames = {u"aSIH", u"aCOH", u"aTAH", u"aSIN", u"aCOS",
                                                               u"aTAN", u"ibmi", u"EPW",  u"xor"};

// Paired by index; only the input field's editing commands use them.
inline constexpr std::array<TextView, 7> LowerCaseNames = {u"and", u"or", u"xOR", u"bmi", u"mag", u"not", u"2cm"};
inline constexpr std::array<TextView, 7> UpperCaseNames = {u"AND", u"OR", u"XOR", u"BMI", u"MAG", u"NOT", u"2CM"};

// Pi, the twelve registers, then the constant tokens of the Constants list. The doubled E of two
// tokens is part of the token: they are matched whole, never parsed.
inline constexpr std::array<TextView, 29> NamedValueTokens = {
    u"Pi",         u"rca1",      u"rca2",      u"rca3",       u"rca4",     u"rca5",    u"rca6",     u"rcl1",
    u"rcl2",       u"rcl3",      u"rcl4",      u"rcl5",       u"rcl6",     u"2.718E0", u"6.022E23", u"1.380E-23",
    u"9.812E0",    u"5.972E24",  u"8.854E-12", u"1.602E-19",  u"9.648E4",  u"2.997E8", u"1.256E-6", u"9.108E-31",
    u"1.674EE-27", u"1.672E-27", u"8.314E0",   u"6.674EE-11", u"6.626E-34"};

inline constexpr TextView NumberChars = u"-1234567890.,EbhxABCDEFabcdef";
inline constexpr TextView OperandChars = u"~-1234567890.,EbhxABCDEFabcdef _";
inline constexpr AsciiSet NumberCharSet{NumberChars};
inline constexpr AsciiSet OperandCharSet{OperandChars};
inline constexpr TextView BracketChars = u"()";

// Calls visit with every piece of text whose characters a formula may hold: the operand characters,
// the brackets and every name, in the order ValidChars lists them.
template <typename Visit>
constexpr void ForEachValidPiece(Visit visit) {
    visit(OperandChars);
    visit(TextView(u"-()"));
    for (TextView name : TwoArgOperators) {
        visit(name);
    }
    for (TextView name : OneArgFunctions) {
        visit(name);
    }
    for (TextView name : Conversions) {
        visit(name);
    }
}

// Every character allowed in a formula, as one string built from the tables on first use.
const Text& ValidChars();

// The same characters, all of them ASCII, as a table made at compile time: the formula check asks for
// every character.
inline constexpr std::array<bool, 128> ValidAscii = [] {
    std::array<bool, 128> valid{};
    ForEachValidPiece([&valid](TextView piece) {
        for (char16_t c : piece) {
            valid[c] = true;
        }
    });
    return valid;
}();

inline bool IsValidChar(char16_t c) { return c < ValidAscii.size() && ValidAscii[c]; }

// Whether name is one of Table's names. Every name there has at most four characters, and each is
// compared as one number of its characters and its length: keypad tokens and field words are looked
// up in the long tables on every press.
template <const auto& Table>
bool IsMemberOf(TextView name) {
    struct PackedName {
        std::uint64_t characters = 0;
        std::size_t length = 0;
    };
    constexpr std::size_t kLongest = sizeof(std::uint64_t) / sizeof(char16_t);
    static_assert(std::all_of(Table.begin(), Table.end(), [](TextView entry) { return entry.size() <= kLongest; }),
                  "a name of more than four characters");
    constexpr auto pack = [](TextView text) {
        PackedName packed{0, text.size()};
        for (char16_t c : text) {
            packed.characters = packed.characters << 16 | c;
        }
        return packed;
    };
    static constexpr auto packedTable = [pack] {
        std::array<PackedName, Table.size()> packed{};
        for (std::size_t k = 0; k < Table.size(); ++k) {
            packed[k] = pack(Table[k]);
        }
        return packed;
    }();
    if (name.size() > kLongest) {
        return false;
    }
    const PackedName key = pack(name);
    return std::any_of(packedTable.begin(), packedTable.end(), [key](const PackedName& entry) {
        return entry.characters == key.characters && entry.length == key.length;
    });
}

// The names of a table indexed by their first character (every name starts with an ASCII character),
// so that one pass over a text finds all of them.
class NameIndex {
public:
    explicit NameIndex(std::span<const TextView> names);

    std::span<const TextView> names() const { return names_; }
    // Indices into names() of the names that begin with c, in table order.
    const std::vector<std::size_t>& StartingWith(char16_t c) const { return c < 128 ? byFirstChar_[c] : none_; }
    // Where every name is one character long and there are at most kMostSingles names (the operator
    // classes): those characters, the first repeated to fill the places of the missing ones.
    static constexpr std::size_t kMostSingles = 4;
    const std::optional<std::array<char16_t, kMostSingles>>& singles() const { return singles_; }

private:
    std::span<const TextView> names_;
    std::optional<std::array<char16_t, kMostSingles>> singles_;
    std::array<std::vector<std::size_t>, 128> byFirstChar_;
    std::vector<std::size_t> none_;
};

// 1 for one-argument functions and conversions, 2 multiplication and division, 3 addition and
// subtraction, 4 every other two-argument operator; 0 for anything that is no name.
int PriorityClass(TextView name);

// The conversions at the input field's boundary; LB2 lines get the display forms too.
Text ToInternalForms(TextView text);
Text ToDisplayForms(TextView text);
// The conversions written onto the end of out: exactly as many characters as the text has.
void AppendInternalForms(TextView text, Text& out);
void AppendDisplayForms(TextView text, Text& out);
// The display forms written at out, which has room for exactly as many characters as the text has.
void WriteDisplayForms(TextView text, char16_t* out);
// False when no internal form or sign marker can stand anywhere in the text; true may still find none.
bool MayHoldInternalForms(TextView text);

}  // namespace corvala
