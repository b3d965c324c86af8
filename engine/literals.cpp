/*
 * Converts the text of an operand to a double. OperandToDouble first tries PlainDecimalValue,
 * which handles short decimals without copying the text; other texts are cleaned of commas, tildes
 * and sign runs and then tried as a name, a radix number and a decimal number, in that order.
 * Binary digits are rewritten as hexadecimal, so that HexToUnsigned does the conversion and its
 * limit of 64 bits holds for both. The digit converters return a fault, which becomes NoValue and,
 * if the caller wants reports, a condition at the host.
 */
#include "engine/literals.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <utility>

#include "engine/c_number.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

struct StoredConstant {
    TextView token;
    double value;
};

// The tokens are matched character by character and stand for values that may have more digits:
// 6.022E23 yields 6.02214076e23, while 6.0220E23 is converted as an ordinary number.
constexpr std::array<StoredConstant, 16> ConstantTokenValues = {{
    {u"2.718E0", StoredE},
    {u"6.022E23", 6.02214076e23},
    {u"1.380E-23", 1.380649e-23},
    {u"9.812E0", 9.81274},
    {u"5.972E24", 5.972e24},
    {u"8.854E-12", 8.8541878128e-12},
    {u"1.602E-19", 1.602176634e-19},
    {u"9.648E4", 96485.33212},
    {u"2.997E8", 299792458.0},
    {u"1.256E-6", 1.25663706212e-6},
    {u"9.108E-31", 9.1093837015e-31},
    {u"1.674EE-27", 1.67492749804e-27},
    {u"1.672E-27", 1.67262192369e-27},
    {u"8.314E0", 8.314462618},
    {u"6.674EE-11", 6.6743e-11},
    {u"6.626E-34", 6.62607015e-34},
}};

bool IsOperandChar(char16_t c) {
    static const std::bitset<128> operandChars = [] {
        std::bitset<128> set;
        for (char16_t member : OperandChars) {
            // set throws for a position of 128 or more, so OperandChars may hold ASCII characters
            // only.
            set.set(member);
        }
        return set;
    }();
    // The range check comes first because test throws for a position outside the set.
    return c < 128 && operandChars.test(c);
}

bool IsRegisterName(TextView name) {
    // The length is tested first, so name[3] exists. Accepted are rca1 to rca6 and rcl1 to rcl6.
    return name.size() == 4 && (name.starts_with(u"rca") || name.starts_with(u"rcl")) && name[3] >= u'1' &&
           name[3] <= u'6';
}

bool StartsWithRadixPrefix(TextView text) {
    if (text.empty()) {
        return false;
    }
    if (text[0] == u'b' || text[0] == u'h' || text[0] == u'x') {
        return true;
    }
    // The two-character prefixes need at least one character after them; "0x" alone is left to the
    // decimal conversion. A single letter such as "h" does count and later fails for lack of
    // digits.
    return text.size() >= 3 && (text.starts_with(u"0b") || text.starts_with(u"0h") || text.starts_with(u"0x"));
}

// Value of a text that starts with b, h, x, 0b, 0h or 0x.
DigitResult<std::uint64_t> RadixDigits(TextView text) {
    const bool binary = text[0] == u'b' || text.starts_with(u"0b");
    // Brings the short prefixes into the long form: "b101" becomes "0b101", then "0x5" and finally
    // 5.
    Text prefixed = text[0] == u'0' ? Text(text) : u"0" + Text(text);
    if (binary) {
        DigitResult<Text> hex = BinaryToHex(prefixed);
        if (!hex.ok()) {
            return {0, hex.fault, hex.invalidDigit};
        }
        prefixed = std::move(hex.value);
    }
    return HexToUnsigned(prefixed);
}

double RadixNumber(TextView text, bool reportErrors, EngineHost& host) {
    const DigitResult<std::uint64_t> digits = RadixDigits(text);
    if (digits.ok()) {
        return static_cast<double>(digits.value);
    }
    if (reportErrors) {
        // A wrong digit is reported by itself; with no digits or too many, no single character is
        // to blame and the whole operand is reported.
        if (digits.fault == DigitFault::InvalidDigit) {
            host.ReportCondition(Condition::InvalidCharacter, Text(1, digits.invalidDigit));
        } else {
            host.ReportCondition(Condition::UnconvertibleOperand, Text(text));
        }
    }
    return NoValue;
}

double DecimalNumber(TextView text) {
    const std::size_t e = text.find(u'E');
    if (e == TextView::npos) {
        return AtofC(text);
    }
    // Mantissa and exponent are converted separately: "2.5E3" is 2.5 times 10 to the power 3,
    // 2500. Only a capital E separates them.
    return AtofC(text.substr(0, e)) * std::pow(10.0, AtofC(text.substr(e + 1)));
}

// A run of signs before an operand amounts to one sign or none: each minus negates, a plus changes
// nothing ("--3" is 3, "-+3" and "+-3" are -3). A single sign stays for the conversion to read.
// Blanks between the signs do not end the run ("- -3").
Text ReduceSignRun(TextView operand) {
    // For a text of nothing but signs and blanks the search gives npos, which min brings back to
    // the length.
    const TextView run = operand.substr(0, std::min(operand.find_first_not_of(u"+- "), operand.size()));
    const auto minuses = std::count(run.begin(), run.end(), u'-');
    const auto pluses = std::count(run.begin(), run.end(), u'+');
    if (minuses + pluses < 2) {
        return Text(operand);
    }
    // Cutting off the whole run also removes the blanks in it: "- + -3" has two minuses and
    // becomes "3".
    return (minuses % 2 == 0 ? Text() : Text(u"-")) + Text(operand.substr(run.size()));
}

}  // namespace

// Takes what follows the first underscore if it contains "rc", without trailing points: "a_rca1.."
// gives "rca1". Other tokens come back whole. The result is a view into token and lives no longer
// than its text.
TextView RegisterTokenName(TextView token) {
    const std::size_t underscore = token.find(u'_');
    if (underscore == TextView::npos || !Contains(token.substr(underscore + 1), u"rc")) {
        return token;
    }
    TextView name = token.substr(underscore + 1);
    while (!name.empty() && name.back() == u'.') {
        name.remove_suffix(1);
    }
    return name;
}

// Names are case-sensitive. NoValue tells the caller that the text is no name and has to be read
// as a number.
double NamedValue(TextView text, const EngineHost& host) {
    const TextView name = RegisterTokenName(Trim(text));
    if (name == u"Pi") {
        return StoredPi;
    }
    if (name == u"e") {
        return StoredE;
    }
    if (IsRegisterName(name)) {
        return host.RegisterValue(name);
    }
    for (const StoredConstant& constant : ConstantTokenValues) {
        if (constant.token == name) {
            return constant.value;
        }
    }
    return NoValue;
}

std::optional<double> PlainDecimalValue(TextView text) {
    // Up to 15 digits the digits are exactly a double, and so is the power of ten: one division of the
    // two is then correctly rounded, as strtod's result is.
    std::size_t i = 0;
    while (i < text.size() && text[i] == u'~') {
        ++i;
    }
    // Each leading tilde is a minus sign, so an odd number of them negates: "~3" is -3 and "~~3"
    // is 3.
    const bool negative = i % 2 == 1;
    std::int64_t digits = 0;
    int count = 0;
    int places = -1;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            // Leading zeros count as well; a text with a 16th digit goes to the slower conversion
            // instead of being rounded here.
            if (++count > 15) {
                return std::nullopt;
            }
            digits = digits * 10 + (c - u'0');
            // places stays at -1 until the point is met and from then on counts the digits behind
            // it.
            places += places >= 0 ? 1 : 0;
        } else if (c == u'.' && places < 0) {
            places = 0;
        } else {
            return std::nullopt;
        }
    }
    // Catches the empty text, a lone point and tildes without digits.
    if (count == 0) {
        return std::nullopt;
    }
    // "12.34" gives digits 1234 and places 2, so 1234 / 100. Without a point the first table entry
    // is used. places can reach 15, so the table needs entries up to that index.
    const double magnitude =
        static_cast<double>(digits) / kExactPowersOfTen[static_cast<std::size_t>(std::max(places, 0))];
    return negative ? -magnitude : magnitude;
}

double OperandToDouble(TextView text, Reporting reporting, EngineHost& host) {
    if (const std::optional<double> plain = PlainDecimalValue(text)) {
        return *plain;
    }
    const bool reportErrors = reporting == Reporting::Report;
    Text cleaned(text);
    ReplaceAll(cleaned, u",", u".");
    ReplaceAll(cleaned, u"~", u"-");
    // The sign run is reduced after the tildes have become minuses, so that "-~3" counts as two
    // signs and becomes "3".
    const Text reduced = ReduceSignRun(Trim(cleaned));
    const TextView operand = reduced;

    // Names come before the character check, so their letters need not be operand characters, and
    // before the decimal conversion, which would read a constant's token as its shortened number.
    const double named = NamedValue(operand, host);
    if (named != NoValue) {
        return named;
    }
    for (char16_t c : operand) {
        if (!IsOperandChar(c)) {
            if (reportErrors) {
                host.ReportCondition(Condition::InvalidCharacter, Text(1, c));
            }
            return NoValue;
        }
    }
    if (StartsWithRadixPrefix(operand)) {
        return RadixNumber(operand, reportErrors, host);
    }
    if (operand.size() >= 2 && operand[0] == u'-' && StartsWithRadixPrefix(operand.substr(1))) {
        const double magnitude = RadixNumber(operand.substr(1), reportErrors, host);
        // NoValue must pass through without a sign change, or callers comparing with it would take
        // the failure for a number.
        return magnitude == NoValue ? NoValue : -magnitude;
    }
    return DecimalNumber(operand);
}

DigitResult<Text> BinaryToHex(TextView binary) {
    TextView digits = Trim(binary);
    if (digits.starts_with(u"0b")) {
        digits.remove_prefix(2);
    }
    DigitResult<Text> result;
    for (char16_t c : digits) {
        if (c != u'0' && c != u'1') {
            result.fault = DigitFault::InvalidDigit;
            result.invalidDigit = c;
            return result;
        }
    }
    // The outer remainder turns a padding of 4 into 0 when the length is already a multiple of
    // four. "10110" gets three zeros, "00010110", and becomes "0x16". No digits at all give a bare
    // "0x", which HexToUnsigned rejects with NoDigits.
    const std::size_t padding = (4 - digits.size() % 4) % 4;
    const Text padded = Text(padding, u'0') + Text(digits);
    result.value = u"0x";
    for (std::size_t i = 0; i < padded.size(); i += 4) {
        int nibble = 0;
        for (std::size_t j = i; j < i + 4; ++j) {
            nibble = nibble * 2 + (padded[j] - u'0');
        }
        result.value.push_back(u"0123456789ABCDEF"[nibble]);
    }
    return result;
}

DigitResult<std::uint64_t> HexToUnsigned(TextView hex) {
    TextView digits = Trim(hex);
    if (digits.size() >= 2 && digits[0] == u'0' &&
        (digits[1] == u'x' || digits[1] == u'X' || digits[1] == u'h' || digits[1] == u'H')) {
        digits.remove_prefix(2);
    }
    DigitResult<std::uint64_t> result;
    if (digits.empty()) {
        result.fault = DigitFault::NoDigits;
        return result;
    }
    int significant = 0;
    for (char16_t c : digits) {
        // HexDigitValue knows capitals only, so small letters are converted first; a fault still
        // names the character as it was written.
        const char16_t capital = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
        const int digit = HexDigitValue(capital);
        if (digit < 0) {
            result.fault = DigitFault::InvalidDigit;
            result.invalidDigit = c;
            return result;
        }
        // Leading zeros are not counted, so a long text of zeros before 16 digits still fits.
        if (significant > 0 || digit > 0) {
            ++significant;
        }
        // The loop goes on after this fault so that an invalid character further on takes
        // precedence. The value may wrap meanwhile, and is set to 0 below.
        if (significant > 16) {
            result.fault = DigitFault::TooManyDigits;
        }
        result.value = result.value * 16 + static_cast<std::uint64_t>(digit);
    }
    if (result.fault != DigitFault::None) {
        result.value = 0;
    }
    return result;
}

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

}  // namespace corvala
