/*
 * Checks how the text of one operand becomes a number, and what is reported when it cannot.
 * OperandToDouble is the main entry: it takes named values, registers, decimals and prefixed
 * binary or hexadecimal digits, and on failure gives NoValue and, if asked, one condition to the
 * host. The remaining tests call the conversions for single kinds of text directly. The fake host
 * matters twice, as the source of register contents and as the record of reports.
 */
#include "engine/literals.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "engine/c_number.h"
#include "engine/vocabulary.h"
#include "fake_host.h"

namespace corvala {
namespace {

struct LiteralCase {
    const char* name;
    const char16_t* text;
    double value;
};

class OperandConversion : public testing::TestWithParam<LiteralCase> {};

TEST_P(OperandConversion, converts_without_reporting) {
    FakeHost host;
    // Filled for each row, though just the two register rows read it. A register without a value
    // would be reported as an invalid character.
    host.registers[u"rca1"] = 123.456;
    EXPECT_DOUBLE_EQ(OperandToDouble(GetParam().text, Reporting::Report, host), GetParam().value);
    EXPECT_TRUE(host.conditions.empty());
}

// A text that equals a constant token gives the stored constant and not the digits as typed:
// 6.022E23 yields 6.02214076e23. 1.674EE-27 is such a token, while 1.674E-27 is parsed as written.
// In 123.4..._rca1 the register after the underscore supplies the full 123.456, not the shortened
// digits in front. Hexadecimal stays unsigned, so h80000000 is 2147483648.
INSTANTIATE_TEST_SUITE_P(
    Literals, OperandConversion,
    testing::Values(LiteralCase{"constant_token_wins_before_parsing", u"6.022E23", 6.02214076e23},
                    LiteralCase{"doubled_e_token_is_the_stored_neutron_mass", u"1.674EE-27", 1.67492749804e-27},
                    LiteralCase{"single_e_exponent_is_parsed", u"1.674E-27", 1.674 * std::pow(10.0, -27.0)},
                    LiteralCase{"sign_marker_exponent_is_a_token_again", u"1.602E~19", 1.602176634e-19},
                    LiteralCase{"decimal_comma", u"2,5", 2.5}, LiteralCase{"signed_decimal_comma", u"~2,5", -2.5},
                    LiteralCase{"capital_e_exponent", u"1.5E3", 1500.0}, LiteralCase{"empty_exponent", u"1.5E", 1.5},
                    LiteralCase{"small_e_exponent_read_by_atof", u"1e3", 1000.0},
                    LiteralCase{"longest_valid_prefix", u"12.3.4", 12.3}, LiteralCase{"empty_text_is_zero", u"", 0.0},
                    LiteralCase{"binary", u"b101", 5.0}, LiteralCase{"binary_with_zero_prefix", u"0b101", 5.0},
                    LiteralCase{"hexadecimal_h", u"h5", 5.0}, LiteralCase{"hexadecimal_x", u"x5", 5.0},
                    LiteralCase{"hexadecimal_zero_x", u"0x5", 5.0}, LiteralCase{"small_hex_letters", u"hff", 255.0},
                    LiteralCase{"eight_hex_digits_stay_unsigned", u"h80000000", 2147483648.0},
                    LiteralCase{"nine_hex_digits_keep_their_value", u"h123456789", 4886718345.0},
                    LiteralCase{"sixteen_hex_digits_fit", u"hFFFFFFFFFFFFFFFF", 18446744073709551615.0},
                    LiteralCase{"leading_zeros_do_not_count_as_digits", u"h00000000000000000001", 1.0},
                    LiteralCase{"sixty_four_binary_digits_fit",
                                u"b1000000000000000000000000000000000000000000000000000000000000000",
                                9223372036854775808.0},
                    LiteralCase{"sign_before_hexadecimal", u"~hFF", -255.0},
                    LiteralCase{"sign_before_binary", u"-b101", -5.0}, LiteralCase{"pi", u"Pi", 3.1415926535},
                    LiteralCase{"euler", u"e", 2.7182818284}, LiteralCase{"register", u"rca1", 123.456},
                    LiteralCase{"register_token_with_label", u"123.4..._rca1", 123.456},
                    LiteralCase{"blanks_around_are_ignored", u"  42 ", 42.0}),
    [](const testing::TestParamInfo<LiteralCase>& row) { return std::string(row.param.name); });

// condition holds the kind of fault and the text reported with it: the single offending character,
// or the whole operand when no one character is to blame.
struct RejectedCase {
    const char* name;
    const char16_t* text;
    FakeHost::Report condition;
};

class RejectedOperand : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedOperand, reports_and_yields_no_value) {
    // No register is filled, which is what makes rcl3 an invalid operand in this suite.
    FakeHost host;
    EXPECT_EQ(OperandToDouble(GetParam().text, Reporting::Report, host), NoValue);
    EXPECT_EQ(host.conditions, std::vector<FakeHost::Report>{GetParam().condition});
}

// The limit is 64 bits: a 1 followed by sixteen hexadecimal zeros, or by 64 binary ones, is 2^64
// and is reported whole. In h0x5 the 0 is read as a digit, so the x after it is the fault. A sign
// in front does not change what is reported, as ~h1.5 shows.
INSTANTIATE_TEST_SUITE_P(
    Literals, RejectedOperand,
    testing::Values(RejectedCase{"lower_case_pi_is_no_name", u"pi", {Condition::InvalidCharacter, u"p"}},
                    RejectedCase{"empty_register_by_name", u"rcl3", {Condition::InvalidCharacter, u"r"}},
                    RejectedCase{"capital_letter_outside_the_digits", u"SIN", {Condition::InvalidCharacter, u"S"}},
                    RejectedCase{"invalid_binary_digit", u"b102", {Condition::InvalidCharacter, u"2"}},
                    RejectedCase{"binary_with_letter", u"0b1A", {Condition::InvalidCharacter, u"A"}},
                    RejectedCase{"full_stop_inside_hexadecimal", u"h1.5", {Condition::InvalidCharacter, u"."}},
                    RejectedCase{"second_prefix_inside_hexadecimal", u"h0x5", {Condition::InvalidCharacter, u"x"}},
                    RejectedCase{"seventeen_hex_digits",
                                 u"h10000000000000000",
                                 {Condition::UnconvertibleOperand, u"h10000000000000000"}},
                    RejectedCase{"sixty_five_binary_digits",
                                 u"b10000000000000000000000000000000000000000000000000000000000000000",
                                 {Condition::UnconvertibleOperand,
                                  u"b10000000000000000000000000000000000000000000000000000000000000000"}},
                    RejectedCase{"prefix_without_digits", u"h", {Condition::UnconvertibleOperand, u"h"}},
                    RejectedCase{"signed_invalid_hexadecimal", u"~h1.5", {Condition::InvalidCharacter, u"."}}),
    [](const testing::TestParamInfo<RejectedCase>& row) { return std::string(row.param.name); });

// The silent mode still returns NoValue, so a caller can try a text as an operand without leaving
// a trace on the host.
TEST(Literals, without_report_flag_an_invalid_operand_only_yields_no_value) {
    FakeHost host;
    EXPECT_EQ(OperandToDouble(u"pi", Reporting::Silent, host), NoValue);
    EXPECT_EQ(OperandToDouble(u"b102", Reporting::Silent, host), NoValue);
    EXPECT_TRUE(host.conditions.empty());
}

// The short cut for plain decimals must give strtod's double to the last bit, sign of zero included,
// and leave every other text to the full conversion.
TEST(Literals, plain_decimal_value_equals_the_full_conversion_to_the_bit) {
    // The fixed seed repeats the same texts in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 20000; ++round) {
        Text digits;
        // Between 1 and 16 digits, one more than the short cut accepts, so both sides of its limit
        // are covered.
        const int count = 1 + pick(16);
        for (int i = 0; i < count; ++i) {
            // The first digit is forced to 0 in about a third of the rounds, to produce leading
            // zeros.
            digits += static_cast<char16_t>(u'0' + (i == 0 && pick(3) == 0 ? 0 : pick(10)));
        }
        if (pick(3) > 0) {
            // The position runs from 0 to count, so texts such as .5 and 5. occur as well.
            digits.insert(static_cast<std::size_t>(pick(count + 1)), 1, u'.');
        }
        const int signs = pick(4);
        const Text text = Text(static_cast<std::size_t>(signs), u'~') + digits;
        // An odd number of markers negates. Multiplying by -1.0 also turns 0 into -0, which the
        // short cut has to reproduce.
        const double expected = (signs % 2 == 1 ? -1.0 : 1.0) * AtofC(digits);
        const std::optional<double> plain = PlainDecimalValue(text);
        // Fifteen digits stay below 2^53 and are exact as a whole number, sixteen may not be.
        // Leading zeros count towards the limit, the decimal point does not.
        if (count > 15) {
            EXPECT_FALSE(plain) << ToUtf8(text);
            continue;
        }
        ASSERT_TRUE(plain) << ToUtf8(text);
        // Comparing the bits tells 0 from -0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*plain), std::bit_cast<std::uint64_t>(expected)) << ToUtf8(text);
    }
    // These have to be declined and left to the full conversion. A typed minus is among them,
    // because the short cut knows just the marker ~, and so is a marker that follows the digits.
    for (const TextView other : {u"", u".", u"~", u"1.2.3", u"1E5", u"-5", u"1,5", u" 5", u"[1]", u"0x1", u"5~",
                                 u"33333333333333333333333333333333.5"}) {
        EXPECT_FALSE(PlainDecimalValue(other)) << ToUtf8(other);
    }
}

// Blanks around a name are ignored, but its case is not: Pi is found and PI is not. A register may
// carry display text before its underscore, while label_Pi does not match. An empty register gives
// NoValue like an unknown name.
TEST(Literals, named_value_matches_whole_names_only) {
    FakeHost host;
    host.registers[u"rcl6"] = -2.0;
    EXPECT_EQ(NamedValue(u" Pi ", host), 3.1415926535);
    EXPECT_EQ(NamedValue(u"rcl6", host), -2.0);
    EXPECT_EQ(NamedValue(u"-3.0..._rcl6...", host), -2.0);
    EXPECT_EQ(NamedValue(u"rcl3", host), NoValue);
    EXPECT_EQ(NamedValue(u"label_Pi", host), NoValue);
    EXPECT_EQ(NamedValue(u"PI", host), NoValue);
    EXPECT_EQ(NamedValue(u"6.022E23 ", host), 6.02214076e23);
}

// Walks the vocabulary's own list, so a token added there without a value fails here. The
// registers must be filled first, because an empty one gives NoValue too.
TEST(Literals, every_named_value_token_has_a_value_once_registers_are_filled) {
    FakeHost host;
    for (int n = 1; n <= 6; ++n) {
        host.registers[u"rca" + FormatInteger(n)] = n;
        host.registers[u"rcl" + FormatInteger(n)] = -n;
    }
    for (TextView token : NamedValueTokens) {
        SCOPED_TRACE(ToUtf8(token));
        EXPECT_NE(NamedValue(token, host), NoValue);
    }
}

// Nine digits split as 1 0000 0000 and give 0x100, so the incomplete group is the leftmost one.
// Splitting off full groups from the front would give 1000 0000 0 and a different number.
TEST(Literals, binary_to_hex_groups_four_digits_from_the_left) {
    EXPECT_EQ(BinaryToHex(u"0b101").value, u"0x5");
    EXPECT_EQ(BinaryToHex(u"11111111").value, u"0xFF");
    EXPECT_EQ(BinaryToHex(u"100000000").value, u"0x100");
    const DigitResult<Text> invalid = BinaryToHex(u"0b1021");
    EXPECT_EQ(invalid.fault, DigitFault::InvalidDigit);
    EXPECT_EQ(invalid.invalidDigit, u'2');
}

// The prefixes 0h and 0X, no prefix at all, small digits and surrounding blanks are accepted. The
// fault tells a bare prefix from a number beyond 64 bits, and a wrong character is handed back as
// typed.
TEST(Literals, hex_to_unsigned_names_its_fault) {
    EXPECT_EQ(HexToUnsigned(u"0hff").value, 255u);
    EXPECT_EQ(HexToUnsigned(u" 0XFFFFFFFF ").value, 4294967295u);
    EXPECT_EQ(HexToUnsigned(u"7FFFFFFFFFFFFFFF").value, 9223372036854775807u);
    EXPECT_EQ(HexToUnsigned(u"0x").fault, DigitFault::NoDigits);
    EXPECT_EQ(HexToUnsigned(u"0x1FFFFFFFFFFFFFFFF").fault, DigitFault::TooManyDigits);
    const DigitResult<std::uint64_t> invalid = HexToUnsigned(u"0x12g4");
    EXPECT_EQ(invalid.fault, DigitFault::InvalidDigit);
    EXPECT_EQ(invalid.invalidDigit, u'g');
}

// Small letters give -1 here, although HexToUnsigned reads 0hff as 255. Lower case therefore has
// to be dealt with outside this lookup.
TEST(Literals, hex_digit_value_is_the_position_among_capital_digits) {
    EXPECT_EQ(HexDigitValue(u'0'), 0);
    EXPECT_EQ(HexDigitValue(u'9'), 9);
    EXPECT_EQ(HexDigitValue(u'F'), 15);
    EXPECT_EQ(HexDigitValue(u'f'), -1);
    EXPECT_EQ(HexDigitValue(u'G'), -1);
}

}  // namespace
}  // namespace corvala
