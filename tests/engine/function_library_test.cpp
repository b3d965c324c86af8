/*
 * Checks the arithmetic behind the function and operator names directly, without an engine or
 * host. Two tables map a name and its operands to an expected value, and single tests cover NaN,
 * conversion to 64-bit integers and the two ways of summing a range. The sum tests work out their
 * expected totals locally, term by term or by the closed form, because beyond 2^53 the two round
 * differently and the difference reveals which one ran. Where a LoopBudget is passed in, the calls
 * share it and their order matters.
 */
#include "engine/function_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/c_number.h"

namespace corvala {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
// NaN is unequal to itself, so results that should be NaN are tested with std::isnan and are kept
// out of the tables.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct OneArgCase {
    const char* name;
    const char16_t* function;
    double x;
    double expected;
};

class OneArgFunction : public testing::TestWithParam<OneArgCase> {};

TEST_P(OneArgFunction, computes_as_documented) {
    const OneArgCase& c = GetParam();
    EXPECT_DOUBLE_EQ(EvaluateOneArg(c.function, c.x), c.expected);
}

// Angles use the ten-decimal pi, so the expected tan converts with 3.1415926535 / 180 and not with
// the full constant. 2CM adds one and then inverts: 3 becomes 4, and its inverse is -5. fac
// truncates first, so 5.9 gives 5! = 120, and operands below 1 give the empty product 1. A name
// that is not computed here yields 0 and no error.
INSTANTIATE_TEST_SUITE_P(
    FunctionLibrary, OneArgFunction,
    testing::Values(
        OneArgCase{"tan_shows_the_truncated_pi", u"tan", 45.0, std::tan(45.0 * 0.017453292519444445)},
        OneArgCase{"asin_returns_degrees", u"aSIN", 0.5, std::asin(0.5) * 180.0 / 3.1415926535},
        OneArgCase{"stored_pi_to_degrees_is_180", u"2dg", 3.1415926535, 180.0},
        OneArgCase{"to_radians", u"2rd", 180.0, 3.1415926535}, OneArgCase{"round_up_from_0_54", u"rnd", 0.54, 1.0},
        OneArgCase{"round_down_from_0_45", u"rnd", 0.45, 0.0},
        OneArgCase{"round_half_away_from_zero", u"rnd", -2.5, -3.0}, OneArgCase{"ceiling", u"rup", 1.2, 2.0},
        OneArgCase{"floor", u"rdw", -1.2, -2.0}, OneArgCase{"truncate", u"trnc", -1.7, -1.0},
        OneArgCase{"absolute", u"abs", -3.5, 3.5}, OneArgCase{"bitwise_not", u"NOT", 3.0, -4.0},
        OneArgCase{"twos_complement", u"2CM", 3.0, -5.0}, OneArgCase{"change_sign", u"chs", 4.0, -4.0},
        OneArgCase{"reciprocal", u"1dx", 4.0, 0.25}, OneArgCase{"square", u"pw2", 3.0, 9.0},
        OneArgCase{"power_of_ten", u"10pw", 3.0, 1000.0}, OneArgCase{"power_of_two", u"2pw", 10.0, 1024.0},
        OneArgCase{"stored_e_power", u"EPW", 1.0, 2.7182818284}, OneArgCase{"binary_logarithm", u"lg2", 8.0, 3.0},
        OneArgCase{"decimal_logarithm", u"lg10", 1000.0, 3.0}, OneArgCase{"factorial", u"fac", 5.0, 120.0},
        OneArgCase{"factorial_below_one", u"fac", 0.5, 1.0}, OneArgCase{"factorial_of_negative", u"fac", -3.0, 1.0},
        OneArgCase{"factorial_truncates", u"fac", 5.9, 120.0},
        OneArgCase{"factorial_of_171_overflows", u"fac", 171.0, Inf},
        OneArgCase{"factorial_of_huge_operand", u"fac", 1e15, Inf},
        OneArgCase{"factorial_of_infinity", u"fac", Inf, Inf}, OneArgCase{"mile", u"mil", 1.0, 1.609344},
        OneArgCase{"celsius", u"c2f", 10.0, 50.0}, OneArgCase{"fahrenheit", u"f2c", 212.0, 100.0},
        OneArgCase{"kelvin", u"kel", 273.15, 0.0}, OneArgCase{"lira", u"lir", 1000.0, 0.516457},
        OneArgCase{"peseta", u"pes", 100.0, 0.601012}, OneArgCase{"german_mark", u"gdm", 1.95583, 1.0},
        OneArgCase{"date_functions_are_not_computed_here", u"2ds", 5.0, 0.0},
        OneArgCase{"unknown_name", u"sinus", 5.0, 0.0}),
    [](const testing::TestParamInfo<OneArgCase>& row) { return std::string(row.param.name); });

// a is the operand left of the operator and b the one to its right, which matters for the
// operators that are not symmetric.
struct TwoArgCase {
    const char* name;
    const char16_t* op;
    double a;
    double b;
    double expected;
};

class TwoArgOperator : public testing::TestWithParam<TwoArgCase> {};

TEST_P(TwoArgOperator, computes_as_documented) {
    const TwoArgCase& c = GetParam();
    EXPECT_DOUBLE_EQ(EvaluateTwoArg(c.op, c.a, c.b), c.expected);
}

// For nrt the degree stands on the left: 3 nrt 8 is the cube root of 8. For log the base stands on
// the right. mod keeps the sign of the left operand, so -7 mod 3 is -1. sum truncates both bounds,
// so 1.9 to 4.9 adds 1 to 4 and gives 10, and a range whose first bound is the larger is empty and
// gives 0. 1e300 does not fit 64 bits and becomes the minimum, which AND with -1 leaves unchanged.
INSTANTIATE_TEST_SUITE_P(
    FunctionLibrary, TwoArgOperator,
    testing::Values(
        TwoArgCase{"colon_divides", u":", 7.0, 2.0, 3.5}, TwoArgCase{"slash_divides", u"/", 7.0, 2.0, 3.5},
        TwoArgCase{"mod", u"mod", 7.0, 3.0, 1.0}, TwoArgCase{"mod_keeps_sign_of_left", u"mod", -7.0, 3.0, -1.0},
        TwoArgCase{"percent_is_mod", u"%", 7.0, 3.0, 1.0}, TwoArgCase{"rem", u"rem", 7.5, 2.0, 1.5},
        TwoArgCase{"and", u"AND", 3.0, 5.0, 1.0}, TwoArgCase{"or", u"OR", 3.0, 5.0, 7.0},
        TwoArgCase{"xor", u"xor", 3.0, 5.0, 6.0}, TwoArgCase{"bmi", u"BMI", 100.0, 1.80, 100.0 / std::pow(1.8, 2.0)},
        TwoArgCase{"inverse_bmi", u"ibmi", 25.0, 2.0, 100.0}, TwoArgCase{"magnitude", u"MAG", 3.0, 4.0, 5.0},
        TwoArgCase{"root", u"nrt", 3.0, 8.0, 2.0},
        TwoArgCase{"log_to_base", u"log", 17.0, 4.0, std::log(17.0) / std::log(4.0)},
        TwoArgCase{"power", u"pow", 2.0, 10.0, 1024.0}, TwoArgCase{"sum", u"sum", 1.0, 4.0, 10.0},
        TwoArgCase{"sum_of_empty_range", u"sum", 4.0, 1.0, 0.0}, TwoArgCase{"sum_across_zero", u"sum", -2.0, 2.0, 0.0},
        TwoArgCase{"sum_truncates_its_bounds", u"sum", 1.9, 4.9, 10.0},
        TwoArgCase{"sum_up_to_infinity", u"sum", 1.0, Inf, Inf},
        TwoArgCase{"sum_from_minus_infinity", u"sum", -Inf, 1.0, -Inf},
        TwoArgCase{"sum_from_infinity_is_empty", u"sum", Inf, 1.0, 0.0},
        TwoArgCase{"bitwise_of_out_of_range_uses_minimum", u"AND", 1e300, -1.0, -9223372036854775808.0},
        TwoArgCase{"unknown_operator", u"plus", 1.0, 2.0, 0.0}),
    [](const testing::TestParamInfo<TwoArgCase>& row) { return std::string(row.param.name); });

// 170! is about 7.3e306, while 171! would pass the largest double of about 1.8e308. The exact
// comparison needs the factors multiplied in rising order, since another order may round
// differently.
TEST(FunctionLibrary, factorial_of_170_is_the_last_finite_product) {
    double product = 1.0;
    for (int k = 1; k <= 170; ++k) {
        product *= k;
    }
    EXPECT_EQ(EvaluateOneArg(u"fac", 170.0), product);
    EXPECT_TRUE(std::isfinite(product));
}

TEST(FunctionLibrary, nan_flows_through_the_integer_loops) {
    EXPECT_TRUE(std::isnan(EvaluateOneArg(u"fac", NaN)));
    EXPECT_TRUE(std::isnan(EvaluateTwoArg(u"sum", NaN, 3.0)));
    // A range from minus to plus infinity has no defined total, whereas one infinite bound alone
    // gives an infinity in the table above.
    EXPECT_TRUE(std::isnan(EvaluateTwoArg(u"sum", -Inf, Inf)));
    EXPECT_TRUE(std::isnan(EvaluateOneArg(u"sqrt", -1.0)));
    EXPECT_EQ(EvaluateTwoArg(u"/", 1.0, 0.0), Inf);
}

// Converting an out-of-range double to an integer is undefined in C++, so Trunc64 has to settle
// these cases itself. 2^63 is already too large, and the largest double below it is 2^63 - 1024.
// The result for -2^63 is a true conversion and cannot be told apart from the substitute value.
TEST(FunctionLibrary, trunc64_maps_nan_and_out_of_range_to_the_minimum) {
    constexpr std::int64_t Minimum = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(Trunc64(NaN), Minimum);
    EXPECT_EQ(Trunc64(Inf), Minimum);
    EXPECT_EQ(Trunc64(-Inf), Minimum);
    EXPECT_EQ(Trunc64(9223372036854775808.0), Minimum);
    EXPECT_EQ(Trunc64(-9223372036854775808.0), Minimum);
    EXPECT_EQ(Trunc64(9223372036854774784.0), 9223372036854774784);
    EXPECT_EQ(Trunc64(-2.9), -2);
    // NaN becomes the minimum, whose inverse is 2^63 - 1. As a double both that and the literal
    // here round to 2^63.
    EXPECT_EQ(EvaluateOneArg(u"NOT", NaN), 9223372036854775807.0);
    // Adding one to 2^63 - 1024 still fits, so the inversion works on the exact integer and
    // rounding happens in the final conversion to double.
    EXPECT_EQ(EvaluateOneArg(u"2CM", 9223372036854774784.0), static_cast<double>(~9223372036854774785));
}

// Adds in rising order and rounds after each term, so the result depends on that order. j must
// stay below the largest 64-bit integer, or ++k would overflow before the loop could end.
double StepwiseSum(std::int64_t i, std::int64_t j) {
    double sum = 0.0;
    for (std::int64_t k = i; k <= j; ++k) {
        sum += static_cast<double>(k);
    }
    return sum;
}

TEST(FunctionLibrary, sum_equals_the_step_by_step_double_sum_wherever_that_is_feasible) {
    constexpr double TwoPow63 = 9223372036854775808.0;
    struct Range {
        double a;
        double b;
    };
    // The last two ranges lie at the ends of the 64-bit range, where the terms themselves are
    // rounded when converted to double. The upper one stops at 2^63 - 1024, the last double that
    // still converts.
    const Range ranges[] = {
        {1, 100},
        {-100, 37},
        {-5, -1},
        {0, 0},
        {-2147483648.0, -2147483000.0},
        // Running totals beyond 2^53: rounding drifts, and only adding term by term gives the same total.
        {2147483648.0 - 5'000'000, 2147483648.0},
        {4'503'599'627'370'000.0, 4'503'599'627'370'000.0 + 1'000'000},
        {-TwoPow63, -TwoPow63 + 2048.0 * 100},
        {TwoPow63 - 2048.0 * 100, TwoPow63 - 1024.0},
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(ToUtf8(FormatFixed(range.a, 0) + u" sum " + FormatFixed(range.b, 0)));
        EXPECT_EQ(EvaluateTwoArg(u"sum", range.a, range.b), StepwiseSum(Trunc64(range.a), Trunc64(range.b)));
    }
}

// Whole numbers up to 2^53, about 9.007e15, are exact in a double. The totals here stay near 5e15
// in size, so both methods must agree to the last digit. In the second range every term but the
// first cancels.
TEST(FunctionLibrary, sum_closed_form_is_exact_while_running_totals_stay_below_two_to_the_53) {
    EXPECT_EQ(EvaluateTwoArg(u"sum", 1.0, 100'000'000.0), 5000000050000000.0);
    EXPECT_EQ(EvaluateTwoArg(u"sum", -100'000'000.0, 99'999'999.0), -100'000'000.0);
}

// Running totals beyond 2^53 from the fourth term on: only adding term by term gives the exact result.
constexpr double Large = 3'000'000'000'000'000.0;

// Number of terms times their mean, for example 4 * 2.5 = 10 for 1 to 4. Results are compared
// exactly, so the order of these operations is part of the expectation.
double ClosedSum(double a, double b) { return (b - a + 1.0) * ((a + b) / 2.0); }

TEST(FunctionLibrary, sums_add_term_by_term_while_their_budget_lasts) {
    constexpr double Rest = 1000.0;
    const double longFirst = Large;
    // Both bounds are included, so this range has the whole budget less Rest terms and leaves
    // exactly 1000 steps.
    const double longLast = longFirst + static_cast<double>(LoopBudget::kStepsPerEvaluation) - Rest - 1.0;
    const double tooLong = Large + Rest;     // Rest + 1 terms
    const double fits = Large + Rest - 1.0;  // Rest terms
    // Without a difference between the two methods for these ranges, the checks below would pass
    // whichever one was used.
    ASSERT_NE(StepwiseSum(Trunc64(Large), Trunc64(tooLong)), ClosedSum(Large, tooLong));
    ASSERT_NE(StepwiseSum(Trunc64(Large), Trunc64(fits)), ClosedSum(Large, fits));

    // One budget serves the calls below, so they cannot be reordered: each expectation depends on
    // what the earlier sums left over.
    LoopBudget budget;
    EXPECT_EQ(EvaluateTwoArg(u"sum", longFirst, longLast, budget), StepwiseSum(Trunc64(longFirst), Trunc64(longLast)));
    EXPECT_EQ(budget.remaining(), Rest);
    // A sum beyond what is left takes the closed form and leaves the rest for a later one.
    EXPECT_EQ(EvaluateTwoArg(u"sum", Large, tooLong, budget), ClosedSum(Large, tooLong));
    // Needing exactly what is left still counts as fitting, and it brings the budget to 0.
    EXPECT_EQ(EvaluateTwoArg(u"sum", Large, fits, budget), StepwiseSum(Trunc64(Large), Trunc64(fits)));
    EXPECT_EQ(budget.remaining(), 0u);
    // Sums whose running totals stay exact need no budget.
    EXPECT_EQ(EvaluateTwoArg(u"sum", 1.0, 100'000'000.0, budget), 5000000050000000.0);
}

TEST(FunctionLibrary, sum_over_huge_ranges_is_bounded_and_close_to_the_true_series) {
    EXPECT_DOUBLE_EQ(EvaluateTwoArg(u"sum", 1.0, 1e15), 1e15 * (1e15 + 1.0) / 2.0);
    EXPECT_DOUBLE_EQ(EvaluateTwoArg(u"sum", 1.0, 1e18), 1e18 * (1e18 + 1.0) / 2.0);
    EXPECT_DOUBLE_EQ(EvaluateTwoArg(u"sum", -1e18, 1e18), 0.0);
    // This range has about 1.84e19 terms, more than a signed 64-bit integer can count. Rounding is
    // coarse at this size, so nothing beyond a finite result is asked.
    EXPECT_TRUE(std::isfinite(EvaluateTwoArg(u"sum", -9.2e18, 9.2e18)));
}

}  // namespace
}  // namespace corvala
