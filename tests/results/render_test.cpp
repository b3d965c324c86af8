/*
 * Pins how a double becomes text in decimal, hexadecimal and binary. RenderResult is the main
 * path: decimal values turn into a plain integer or a fixed number of places, while the other two
 * bases go through a 64-bit pattern or end in a limit text when the value is too large.
 * RenderLabel shortens that same result for a small label. Larger sets of cases run as tables of
 * named rows, and the smaller helpers are tested directly further down.
 */
#include "results/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace corvala {
namespace {

// Both powers of two are exact as doubles, so the cases built on them test the very edge of the
// signed and the unsigned 64-bit range.
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Text kHexLimit = u"Number is bigger than (2 power 64) - 1 => too long for hexadecimal conversion";
const Text kBinaryLimit = u"Number is bigger than (2 power 64) - 1 => too long for binary conversion";

// The separator goes only between groups, never after the last one; Repeat(u"1111", 2, u" ") gives
// "1111 1111".
Text Repeat(TextView group, int times, TextView separator) {
    Text text;
    for (int i = 0; i < times; ++i) {
        if (i > 0) {
            text += separator;
        }
        text += group;
    }
    return text;
}

// One row of the table. The name doubles as the name of the generated test, so it must be unique
// within its suite and consist of letters, digits and underscores.
struct RenderCase {
    const char* name;
    double value;
    NumberBase base;
    int precision;
    Text expected;
};

// GoogleTest finds this overload by argument type and uses it to print a parameter; without it a
// failure would show the raw bytes of the row.
void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

class RenderResultForm : public testing::TestWithParam<RenderCase> {};

TEST_P(RenderResultForm, renders_the_value_in_the_expected_form) {
    const RenderCase& c = GetParam();
    EXPECT_EQ(RenderResult(c.value, {c.precision, c.base}), c.expected);
}

constexpr NumberBase kDec = NumberBase::Decimal;
constexpr NumberBase kHex = NumberBase::Hexadecimal;
constexpr NumberBase kBin = NumberBase::Binary;

// In decimal a value close enough to an integer is written without a point, and the allowed
// distance shrinks as the precision grows: 1e-10 is 0 at three places but is written out at
// twenty. 9e18 still fits a signed 64-bit integer, 1e19 does not and therefore gets places
// although it is whole. Hexadecimal and binary drop the fraction and show negatives in two's
// complement, so -2 ends in E after fifteen F. Binary writes groups of four bits, so 16 needs two
// groups.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RenderResultForm,
    testing::Values(RenderCase{"two_and_a_half_has_three_places", 2.5, kDec, 3, u"2.500"},
                    RenderCase{"integer_has_no_point", 2.0, kDec, 3, u"2"},
                    RenderCase{"negative_zero_is_zero", -0.0, kDec, 3, u"0"},
                    RenderCase{"outside_tolerance_is_fixed", 2.00004, kDec, 3, u"2.000"},
                    RenderCase{"inside_tolerance_is_integer", 2.0000004, kDec, 3, u"2"},
                    RenderCase{"negative_fraction", -7.25, kDec, 3, u"-7.250"},
                    RenderCase{"exact_binary_value_at_twenty_places", 0.1, kDec, 20, u"0.10000000000000000555"},
                    RenderCase{"large_integer_below_two_pow_63", 9e18, kDec, 3, u"9000000000000000000"},
                    RenderCase{"integer_above_two_pow_63_is_fixed", 1e19, kDec, 3, u"10000000000000000000.000"},
                    RenderCase{"small_fraction_rounds_to_zero_places", 0.0004, kDec, 3, u"0.000"},
                    RenderCase{"tiny_value_within_tolerance_of_zero", 1e-10, kDec, 3, u"0"},
                    RenderCase{"tiny_value_at_twenty_places", 1e-10, kDec, 20, u"0.00000000010000000000"},
                    RenderCase{"hex_zero", 0.0, kHex, 3, u"0x0"}, RenderCase{"hex_byte", 255.0, kHex, 3, u"0xFF"},
                    RenderCase{"hex_has_no_leading_zeros", 4096.0, kHex, 3, u"0x1000"},
                    RenderCase{"hex_negative_is_twos_complement", -2.0, kHex, 3, u"0xFFFFFFFFFFFFFFFE"},
                    RenderCase{"hex_truncates_toward_zero", 0.99, kHex, 3, u"0x0"},
                    RenderCase{"binary_one_is_one_group", 1.0, kBin, 3, u"0001"},
                    RenderCase{"binary_sixteen", 16.0, kBin, 3, u"0001 0000"},
                    RenderCase{"binary_byte", 255.0, kBin, 3, u"1111 1111"},
                    RenderCase{"binary_256", 256.0, kBin, 3, u"0001 0000 0000"},
                    RenderCase{"binary_minus_one_is_sixteen_groups", -1.0, kBin, 3, Repeat(u"1111", 16, u" ")}),
    [](const testing::TestParamInfo<RenderCase>& row) { return std::string(row.param.name); });

// At three places the distance must be strictly below 1e-6: 9.9e-7 counts as 0, while 1e-6 itself
// is written with places. The nearest integer is taken, not the truncated one, so 2.9999996 gives
// 3. 18446744073709551615.0 cannot be held by a double and becomes 2^64, which is why it meets the
// limit text. Only the upper side has such a text; values below -2^63 and NaN show the pattern
// 0x8000000000000000. Binary zero is the exception with two groups, whereas 1 has one.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RenderResultForm,
    testing::Values(
        RenderCase{"precision_one_treats_near_integer_as_integer", 2.00001, kDec, 1, u"2"},
        RenderCase{"difference_equal_to_tolerance_is_fixed", 1e-6, kDec, 3, u"0.000"},
        RenderCase{"difference_just_below_tolerance_is_integer", 9.9e-7, kDec, 3, u"0"},
        RenderCase{"rounding_is_half_away_from_zero", -2.5, kDec, 3, u"-2.500"},
        RenderCase{"just_below_an_integer_within_tolerance_is_that_integer", 2.9999996, kDec, 3, u"3"},
        RenderCase{"negative_just_above_an_integer_within_tolerance_is_that_integer", -2.9999996, kDec, 3, u"-3"},
        RenderCase{"lowest_signed_value_is_integer", -kTwoPow63, kDec, 3, u"-9223372036854775808"},
        RenderCase{"two_pow_63_is_fixed_in_decimal", kTwoPow63, kDec, 3, u"9223372036854775808.000"},
        RenderCase{"two_pow_63_is_full_pattern_in_hex", kTwoPow63, kHex, 3, u"0x8000000000000000"},
        RenderCase{"unsigned_range_in_hex", 1.8e19, kHex, 3, u"0xF9CCD8A1C5080000"},
        RenderCase{"largest_unsigned_typed_in_decimal_gives_hex_limit", 18446744073709551615.0, kHex, 3, kHexLimit},
        RenderCase{"two_pow_64_gives_binary_limit", kTwoPow64, kBin, 3, kBinaryLimit},
        RenderCase{"binary_zero_is_two_groups", 0.0, kBin, 3, u"0000 0000"},
        RenderCase{"binary_32_bit_ones", 4294967295.0, kBin, 3, Repeat(u"1111", 8, u" ")},
        RenderCase{"negative_fraction_truncates_toward_zero", -1.9, kHex, 3, u"0xFFFFFFFFFFFFFFFF"},
        RenderCase{"positive_fraction_truncates_toward_zero", 2.7, kHex, 3, u"0x2"},
        RenderCase{"infinity_in_decimal", kInfinity, kDec, 3, u"inf"},
        RenderCase{"negative_infinity_in_decimal", -kInfinity, kDec, 3, u"-inf"},
        RenderCase{"nan_in_decimal", kNaN, kDec, 3, u"nan"},
        RenderCase{"infinity_gives_hex_limit", kInfinity, kHex, 3, kHexLimit},
        RenderCase{"infinity_gives_binary_limit", kInfinity, kBin, 3, kBinaryLimit},
        RenderCase{"negative_infinity_has_the_out_of_range_pattern", -kInfinity, kHex, 3, u"0x8000000000000000"},
        RenderCase{"nan_has_the_out_of_range_pattern", kNaN, kHex, 3, u"0x8000000000000000"},
        RenderCase{"below_lowest_signed_has_the_out_of_range_pattern", -1e19, kBin, 3,
                   u"1000 " + Repeat(u"0000", 15, u" ")},
        RenderCase{"precision_above_twenty_is_taken_as_twenty", 0.1, kDec, 25, u"0.10000000000000000555"},
        RenderCase{"precision_below_one_is_taken_as_one", 0.26, kDec, 0, u"0.3"}),
    [](const testing::TestParamInfo<RenderCase>& row) { return std::string(row.param.name); });

TEST(RenderResult, writes_the_no_value_marker_out_in_full_in_decimal) {
    const Text text = RenderResult(1e307, {20, kDec});
    // The double nearest to 1e307 lies slightly below it, so the exact digits begin with 99 and
    // number 307 rather than 308; then come the point and twenty places.
    EXPECT_EQ(text.size(), 307u + 1u + 20u);
    EXPECT_EQ(text.substr(0, 2), u"99");
    EXPECT_EQ(RenderResult(1e307, {3, kHex}), kHexLimit);
}

TEST(RenderResult, writes_the_largest_double_without_exponent) {
    const double largest = std::numeric_limits<double>::max();
    // The largest double is about 1.8e308 and so has 309 digits before the point. With sign, point
    // and places the text reaches 331 characters, which any buffer for it has to hold.
    EXPECT_EQ(RenderResult(largest, {20, kDec}).size(), 309u + 1u + 20u);
    EXPECT_EQ(RenderResult(-largest, {20, kDec}).size(), 1u + 309u + 1u + 20u);
}

struct LabelCase {
    const char* name;
    double value;
    NumberBase base;
    Text expected;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class RenderLabelForm : public testing::TestWithParam<LabelCase> {};

// The cut is made on the finished text, whatever it says: blanks and the 0x prefix count towards
// the five characters, and even a limit text is shortened. 3.14159 is first rounded to 3.142,
// which just fits, whereas 0xFFFF has six characters and becomes 0xFFF...
TEST_P(RenderLabelForm, cuts_long_results_to_five_characters_and_dots) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(RenderLabel(c.value, {3, c.base}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, RenderLabelForm,
                         testing::Values(LabelCase{"short_integer_is_unchanged", 12.0, kDec, u"12"},
                                         LabelCase{"exactly_five_characters_get_no_dots", 3.14159, kDec, u"3.142"},
                                         LabelCase{"longer_decimal_is_cut", 123.456, kDec, u"123.4..."},
                                         LabelCase{"longer_hex_is_cut", 65535.0, kHex, u"0xFFF..."},
                                         LabelCase{"longer_binary_is_cut", 255.0, kBin, u"1111 ..."},
                                         LabelCase{"limit_text_is_cut", kTwoPow64, kHex, u"Numbe..."}),
                         [](const testing::TestParamInfo<LabelCase>& row) { return std::string(row.param.name); });

TEST(RenderFixed, writes_exactly_the_given_places) {
    // Unlike RenderResult, this form has no shortcut for integers, so 8 keeps its six places.
    EXPECT_EQ(RenderFixed(8.0, 6), u"8.000000");
    EXPECT_EQ(RenderFixed(255.0, 6), u"255.000000");
    EXPECT_EQ(RenderFixed(-0.126, 2), u"-0.13");
    EXPECT_EQ(RenderFixed(1e21, 1), u"1000000000000000000000.0");
}

// The number of places is clamped before use: 0 and -5 act as 1, 1000 acts as 20. Callers can pass
// a computed number without checking it.
TEST(RenderFixed, keeps_places_within_one_to_twenty) {
    EXPECT_EQ(RenderFixed(2.0, 0), u"2.0");
    EXPECT_EQ(RenderFixed(2.0, 1000), u"2.00000000000000000000");
    EXPECT_EQ(RenderFixed(2.0, -5), u"2.0");
}

TEST(RenderHexWidth, pads_with_leading_zeros_to_the_width) {
    EXPECT_EQ(RenderHexWidth(0xAB, 4), u"0x00AB");
    EXPECT_EQ(RenderHexWidth(0xBEEF, 8), u"0x0000BEEF");
    // The width counts digits only; the 0x in front comes on top of it.
    EXPECT_EQ(RenderHexWidth(0, 16), u"0x0000000000000000");
    EXPECT_EQ(RenderHexWidth(0xFEDCBA9876543210, 16), u"0xFEDCBA9876543210");
}

// The width is a minimum, so a longer number is written whole. It is also capped at 16, the digits
// of a 64-bit value, so asking for 40 yields 16.
TEST(RenderHexWidth, never_cuts_significant_digits) {
    EXPECT_EQ(RenderHexWidth(0x12345, 4), u"0x12345");
    EXPECT_EQ(RenderHexWidth(0x1, 0), u"0x1");
    EXPECT_EQ(RenderHexWidth(0x1, 40), u"0x0000000000000001");
}

TEST(RenderHex, writes_the_full_pattern_without_leading_zeros) {
    EXPECT_EQ(RenderHex(0), u"0x0");
    EXPECT_EQ(RenderHex(0xA73F), u"0xA73F");
    EXPECT_EQ(RenderHex(~std::uint64_t{0}), u"0xFFFFFFFFFFFFFFFF");
}

TEST(RenderBinary, maps_each_hex_digit_to_four_bits) {
    // 5 is 0101 and A is 1010; zeros that lead inside a group are kept.
    EXPECT_EQ(RenderBinary(0x5A), u"0101 1010");
    EXPECT_EQ(RenderBinary(0x8000000000000000), u"1000 " + Repeat(u"0000", 15, u" "));
}

TEST(BitPattern, follows_the_sixty_four_bit_rule) {
    EXPECT_EQ(BitPattern(-1.0), ~std::uint64_t{0});
    EXPECT_EQ(BitPattern(-1.9), ~std::uint64_t{0});
    EXPECT_EQ(BitPattern(2.7), 2u);
    EXPECT_EQ(BitPattern(kTwoPow63), 0x8000000000000000u);
    // Just below 2^64 doubles are 2048 apart, so the largest one that fits is 2^64 - 2048, and its
    // pattern ends in 800 instead of FFF.
    EXPECT_EQ(BitPattern(std::nextafter(kTwoPow64, 0.0)), 0xFFFFFFFFFFFFF800u);
    // The lowest signed value has this pattern by right. It equals the out-of-range pattern, so
    // the pattern alone does not tell the two cases apart.
    EXPECT_EQ(BitPattern(-kTwoPow63), 0x8000000000000000u);
}

// Converting such a double to an integer directly would be undefined behaviour in C++, so the
// range has to be tested first. Positive infinity and 2^64 get the pattern here too; the limit
// text is a matter of RenderResult alone.
TEST(BitPattern, gives_the_out_of_range_pattern_to_values_without_one) {
    for (double value : {kNaN, -kInfinity, kInfinity, -1e19, kTwoPow64, 1e307}) {
        EXPECT_EQ(BitPattern(value), 0x8000000000000000u) << value;
    }
}

// Three steps lead back to the start, so one button is enough to reach every base.
TEST(NumberBase, cycles_decimal_hexadecimal_binary) {
    EXPECT_EQ(NextBase(kDec), kHex);
    EXPECT_EQ(NextBase(kHex), kBin);
    EXPECT_EQ(NextBase(kBin), kDec);
}

TEST(NumberBase, has_a_word_and_a_button_colour_per_base) {
    EXPECT_EQ(Text(BaseWord(kDec)), u"decimal");
    EXPECT_EQ(Text(BaseWord(kHex)), u"hexadecimal");
    EXPECT_EQ(Text(BaseWord(kBin)), u"binary");
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    EXPECT_EQ(BaseColour(kDec), (Rgb{224, 255, 255}));
    EXPECT_EQ(BaseColour(kHex), (Rgb{255, 255, 0}));
    EXPECT_EQ(BaseColour(kBin), (Rgb{255, 127, 36}));
}

// Other tests rely on these defaults: 2.5 reads 2.500 until a precision or base is chosen.
TEST(DisplaySettings, start_at_three_places_in_decimal) {
    const DisplaySettings settings;
    EXPECT_EQ(settings.precision, 3);
    EXPECT_EQ(settings.numberBase, kDec);
}

}  // namespace
}  // namespace corvala
