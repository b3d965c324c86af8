#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine_host.h"
#include "engine/text.h"

// Operand texts to doubles: named values (Pi, e, registers, constant tokens) and number literals
// (decimal with a capital E exponent, h/x hexadecimal, b binary).
namespace corvala {

inline constexpr double StoredPi = 3.1415926535;
inline constexpr double StoredE = 2.7182818284;

// Why a hexadecimal or binary digit string has no value.
enum class DigitFault {
    None,
    InvalidDigit,   // invalidDigit holds the first character that is no digit of the base
    NoDigits,       // only a prefix such as "0x"
    TooManyDigits,  // more than 16 significant hexadecimal (64 binary) digits: beyond 64 bits
};

template <typename T>
struct DigitResult {
    T value{};
    DigitFault fault = DigitFault::None;
    char16_t invalidDigit = 0;

    bool ok() const { return fault == DigitFault::None; }
};

// What a name lookup judges: a register token ("label_rca1", "123.4..._rcl2") reduced to the register
// name after its underscore, without trailing full stops; any other text as it stands.
TextView RegisterTokenName(TextView token);

// The value of a name or token, or NoValue. A register token ("label_rca1") is reduced to its register name.
double NamedValue(TextView text, const EngineHost& host);

// The value of the commonest operand, sign markers "~" and at most 15 decimal digits with at most one
// full stop ("~12.5"), as OperandToDouble gives it; nullopt for any other text.
std::optional<double> PlainDecimalValue(TextView text);

// The operand's value, or NoValue after an invalid character (condition 12), an unusable hexadecimal
// or binary number (12 for a wrong digit, 14 for no digits or more than 64 bits); conditions are
// reported only with Reporting::Report. A sign before a hexadecimal or binary number applies.
double OperandToDouble(TextView text, Reporting reporting, EngineHost& host);

// "0b101" or "101" to "0x5".
DigitResult<Text> BinaryToHex(TextView binary);

// "0xFF", "0hff" or "FF" to 255; leading zeros do not count towards the 16 digits that fit.
DigitResult<std::uint64_t> HexToUnsigned(TextView hex);

// Position of c in "0123456789ABCDEF", -1 when it is not there.
int HexDigitValue(char16_t c);

}  // namespace corvala
