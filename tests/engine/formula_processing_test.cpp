/*
 * Runs typed formulas through the whole calculation path and compares the outcome with the traces
 * left on a fake host. Text goes through ToInternalForms and NormaliseFormula into FormulaEngine,
 * which writes its steps to the host's lb2 list and its faults to the host's conditions.
 * Table-driven suites derive from one fixture, so a new behaviour is usually one more row. Within
 * a test the engine and host keep their state from one formula to the next, which is why some
 * checks follow a loop and others count from the current value index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/c_number.h"
#include "engine/formula_engine.h"
#include "engine/literals.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"
#include "fake_host.h"

namespace corvala {
namespace {

using Conditions = std::vector<FakeHost::Report>;

const Text ErrorMessage = u"An error has occurred during formula processing => for details see left listbox.";

class Processing : public testing::Test {
protected:
    // The order matters: typed names and signs get their internal forms first, then spacing and
    // sign markers are normalised, and the engine receives the result.
    FormulaOutcome Calculate(TextView typed) {
        return engine.EvaluateFormula(NormaliseFormula(ToInternalForms(typed)));
    }

    // host has to be declared before engine, because members are initialised in declaration order
    // and engine is built from host. GoogleTest creates a new fixture for each test, so lists,
    // tables and value index start afresh there.
    FakeHost host;
    FormulaEngine engine{host};
};

TEST_F(Processing, formula_without_operation_is_not_evaluated) {
    // The row "3 [ 4" holds a character that is rejected in "3 + [4", yet nothing is reported
    // here. Without an operation the engine returns code 0 before it complains about characters.
    for (const char16_t* formula : {u"42", u"Pi", u"1.602E-19", u"3 [ 4", u"(5)", u""}) {
        SCOPED_TRACE(ToUtf8(formula));
        const FormulaOutcome outcome = Calculate(formula);
        EXPECT_EQ(outcome.code, 0);
        EXPECT_FALSE(outcome.evaluated);
    }
    // Checked after the loop, so one stray message or value entry from any of the six formulas
    // fails the test.
    EXPECT_TRUE(host.lb2.empty());
    EXPECT_TRUE(host.conditions.empty());
    EXPECT_EQ(engine.ValueIndex(), 0);
}

TEST_F(Processing, formula_that_is_only_a_trailing_operator_is_not_evaluated) {
    // A trailing plus has no right operand and does not count as an operation. The last built-in
    // test formula also ends in a plus but is evaluated, since it contains other operations.
    EXPECT_FALSE(Calculate(u"5 +").evaluated);
}

// name becomes the suffix of the generated test name, so it must be unique within the suite and
// consist of letters, digits and underscores.
struct RejectionCase {
    const char* name;
    const char16_t* formula;
    FakeHost::Report condition;
};

class Rejection : public Processing, public testing::WithParamInterface<RejectionCase> {};

TEST_P(Rejection, stops_before_evaluating_with_message_38_and_the_condition) {
    const FormulaOutcome outcome = Calculate(GetParam().formula);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_FALSE(outcome.evaluated);
    // Exactly one line is expected: the general message, with no calculation step before or after
    // it. The value index staying at 0 shows that no bracket was worked out before the formula was
    // refused.
    EXPECT_EQ(host.lb2, std::vector<Text>{ErrorMessage});
    EXPECT_EQ(host.conditions, Conditions{GetParam().condition});
    EXPECT_EQ(engine.ValueIndex(), 0);
}

// Bracket faults carry an empty text, character faults the offending character. ") + (" has equal
// counts, so order needs a check of its own. "9 SQRT + 1" is reported for Q and not for S, because
// a capital S passes this check. The last row lies outside the basic plane and takes two UTF-16
// units, which must be reported together and not as half a pair.
INSTANTIATE_TEST_SUITE_P(
    FormulaEngine, Rejection,
    testing::Values(RejectionCase{"closing_bracket_before_opening", u") + (", {Condition::ClosingBracketFirst, u""}},
                    RejectionCase{"missing_closing_bracket", u"(3 + 4", {Condition::BracketCountsDiffer, u""}},
                    RejectionCase{"square_bracket_is_invalid", u"3 + [4", {Condition::InvalidCharacter, u"["}},
                    RejectionCase{"upper_case_function_is_invalid", u"9 SQRT + 1", {Condition::InvalidCharacter, u"Q"}},
                    RejectionCase{"tab_is_invalid", u"3\t+ 4", {Condition::InvalidCharacter, u"\t"}},
                    RejectionCase{"character_outside_the_basic_plane_is_reported_whole",
                                  u"3 + 4\U0001F600",
                                  {Condition::InvalidCharacter, u"\U0001F600"}}),
    [](const testing::TestParamInfo<RejectionCase>& row) { return std::string(row.param.name); });

// The letter p passes the character check made before evaluation and is refused when the operand
// pi is converted inside the bracket. The reset entry follows it, which places the reset after the
// bracket pass and before the outer multiplication.
TEST_F(Processing, reset_code_is_reported_after_the_brackets_and_before_the_rest) {
    Calculate(u"(1 + pi) * 2");
    // Compares conditions and not Errors(), because the reset entry and its position are what is
    // being tested.
    EXPECT_EQ(host.conditions, (Conditions{{Condition::InvalidCharacter, u"p"}, {Condition::ClearErrorFlags, u""}}));
}

// Both brackets read (1 + 2), so the text of the second one is replaced by [1] as well, and the
// listing names [1] twice with the same value 3.
TEST_F(Processing, equal_brackets_are_replaced_by_the_first_placeholder) {
    Calculate(u"(1 + 2) * (1 + 2)");
    EXPECT_EQ(host.lb2[4],
              u"Calculated sub-expression: [1] * [1]  Expression [1] = (1 + 2) Expression [1] = (1 + 2)  "
              u"Value [1] = 3.00000 Value [1] = 3.00000  ");
    // The second bracket still gets its own entry under [2], although the formula text refers to
    // [1]. Numbering therefore follows the brackets and not the distinct texts.
    EXPECT_EQ(engine.ExpressionMap().at(u"[2]"), u"(1 + 2)");
}

// Long formulas that mix nested brackets, postfix functions glued to their operands, runs of
// blanks and trailing blanks. Each tolerance is one unit in the last decimal place given for the
// expected value.
TEST_F(Processing, built_in_test_formulas_evaluate_bracket_by_bracket) {
    const struct {
        const char16_t* formula;
        double value;
        double tolerance;
    } formulas[] = {
        {u"-13+(-17-45tan sqrt epw pw2 2pw lg2 lg10-((33-11-18)sqrt*8)-5pw2)*(-37pow     -1) + 13 epw lg2 "
         u"lg10 pw2 "
         u"2pw gdm sqrt tan ",
         -11.38707, 1e-5},
        {u"(((((Pi 2dg sin+1)pw2+4)*27)+(17*3*2.718E0)cos)sqrt)+      123456 + 0.12345atah ", 123467.7107, 1e-4},
        {u"(45tan+17)+(452dg*(((127.123456789 2dg+0.707asin+1+23)pw2+4)*27)+(17*3*2.718E0)cos)sqrt + (5 AND "
         u"387)+45sin+1+ ",
         1939977.77, 1e-2},
    };
    // One engine evaluates the three formulas in turn, so entries left by an earlier formula must
    // not disturb a later one.
    for (const auto& test : formulas) {
        SCOPED_TRACE(ToUtf8(test.formula));
        const FormulaOutcome outcome = Calculate(test.formula);
        EXPECT_TRUE(outcome.evaluated);
        EXPECT_NEAR(outcome.value, test.value, test.tolerance);
    }
    EXPECT_TRUE(host.Errors().empty());
}

struct SoundCase {
    const char* name;
    const char16_t* formula;
    double value;
};

class SoundValue : public Processing, public testing::WithParamInterface<SoundCase> {};

TEST_P(SoundValue, evaluates_without_reports) {
    const FormulaOutcome outcome = Calculate(GetParam().formula);
    EXPECT_TRUE(outcome.evaluated);
    // EXPECT_DOUBLE_EQ allows four units in the last place and treats equal infinities as equal,
    // which the infinite rows rely on.
    EXPECT_DOUBLE_EQ(outcome.value, GetParam().value);
    EXPECT_TRUE(host.Errors().empty());
}

// A sign binds to the bracket before a following function does: -(8+8) abs takes abs of -16 and
// gives 16. In 1 - - - 3 the first minus subtracts and the other two are signs that cancel, so the
// result is 1 - 3 = -2. In -(1+2) + (1+2) the brackets have the same text, yet the sign applies to
// the first alone and the sum is 0. An empty bracket counts as 0.
INSTANTIATE_TEST_SUITE_P(
    FormulaEngine, SoundValue,
    testing::Values(SoundCase{"bracket_without_operation_stands_for_its_number", u"(5) + 1", 6.0},
                    SoundCase{"signed_number_in_a_bracket", u"(-5) * 2", -10.0},
                    SoundCase{"doubled_bracket_stands_for_its_inner_value", u"((1+2)) * 2", 6.0},
                    SoundCase{"named_value_in_a_bracket", u"(Pi) * 2", 2 * 3.1415926535},
                    SoundCase{"empty_bracket_is_zero_like_an_empty_operand", u"() + 1", 1.0},
                    SoundCase{"only_a_bracket", u"(1 + 2)", 3.0}, SoundCase{"sign_before_a_bracket", u"-(2+3)", -5.0},
                    SoundCase{"sign_before_a_right_bracket_operand", u"2 * -(3+4)", -14.0},
                    SoundCase{"sign_before_a_left_bracket_operand", u"-(2+3) * 2", -10.0},
                    SoundCase{"sign_before_a_doubled_bracket", u"-((1+2))", -3.0},
                    SoundCase{"signed_and_unsigned_equal_brackets", u"-(1+2) + (1+2)", 0.0},
                    SoundCase{"sign_before_a_bracket_inside_a_bracket", u"(1 - -(2 * 3)) * 2", 14.0},
                    SoundCase{"sign_before_a_function_of_a_bracket", u"-(8+8) abs", 16.0},
                    SoundCase{"sign_before_hexadecimal", u"-hFF + 1", -254.0},
                    SoundCase{"sign_before_binary", u"-b101 * 2", -10.0},
                    SoundCase{"hexadecimal_beyond_eight_digits", u"h123456789 + 0", 4886718345.0},
                    SoundCase{"infinity_flows_through", u"1 / 0 + 1", std::numeric_limits<double>::infinity()},
                    SoundCase{"huge_factorial_is_infinite", u"1E15 fac", std::numeric_limits<double>::infinity()},
                    SoundCase{"huge_sum_is_bounded", u"1 sum 1E18", 1e18 * (1e18 + 1) / 2},
                    SoundCase{"doubled_sign_negates_twice", u"5 + - - 3", 8.0},
                    SoundCase{"tripled_minus_subtracts_once_and_negates_twice", u"1 - - - 3", -2.0},
                    SoundCase{"plus_after_a_sign_changes_nothing", u"5 * - + 3", -15.0},
                    SoundCase{"plus_after_an_operator_changes_nothing", u"5 + + 3", 8.0},
                    SoundCase{"doubled_sign_before_a_bracket", u"- -(2+3) * 2", 10.0}),
    [](const testing::TestParamInfo<SoundCase>& row) { return std::string(row.param.name); });

// The inner bracket becomes [1], which leaves ([1]) as the outer one. That has no operation, but
// it still needs entry 2 with the copied value 3, because the final step looks up the operand [2].
TEST_F(Processing, bracket_without_operation_gets_its_own_value_entry) {
    Calculate(u"((1+2)) * 2");
    EXPECT_EQ(engine.ExpressionMap().at(u"[1]"), u"(1 + 2)");
    EXPECT_EQ(engine.ExpressionMap().at(u"[2]"), u"([1])");
    // The value table is keyed by the plain number, the expression map by the placeholder text
    // with its brackets.
    EXPECT_EQ(engine.ValueTable().at(2).value, 3.0);
    EXPECT_EQ(host.lb2.back(), u"3 * 2 = 6");
}

TEST_F(Processing, sign_before_a_bracket_shows_the_negated_value_in_the_step) {
    Calculate(u"2 * -(3+4)");
    // A signed bracket appears in the step as its finished value -7. A signed literal keeps its
    // markers instead, as the ~~3 in the doubled sign test shows.
    EXPECT_EQ(host.lb2.back(), u"2 * -7 = -14");
}

// value may be an expression such as NoValue + 1: a bad operand yields NoValue and the calculation
// goes on with it as an ordinary number.
struct GluedCase {
    const char* name;
    const char16_t* formula;
    Conditions conditions;
    double value;
};

class GluedOrInvalid : public Processing, public testing::WithParamInterface<GluedCase> {};

TEST_P(GluedOrInvalid, is_reported_instead_of_giving_a_silent_value) {
    const FormulaOutcome outcome = Calculate(GetParam().formula);
    EXPECT_TRUE(outcome.evaluated);
    // Exact comparison works because NoValue compares equal to itself, which a NaN would not.
    EXPECT_EQ(outcome.value, GetParam().value);
    EXPECT_EQ(host.Errors(), GetParam().conditions);
}

// Functions follow their operand. In 2 sqrt(4) the bracket becomes [1] and 2 sqrt becomes [2],
// which leaves [2][1] with no operator between them. Such glued operands are reported whole,
// whereas a wrong character inside a literal is reported alone. In 3 + 1E+5 the second plus stays
// part of the operand and is reported there.
INSTANTIATE_TEST_SUITE_P(
    FormulaEngine, GluedOrInvalid,
    testing::Values(
        GluedCase{"number_glued_to_a_bracket", u"2(3+4)", {{Condition::UnconvertibleOperand, u"2[1]"}}, NoValue},
        GluedCase{"bracket_glued_to_a_number", u"(3+4)2", {{Condition::UnconvertibleOperand, u"[1]2"}}, NoValue},
        GluedCase{"brackets_glued_together", u"(1+2)(3+4)", {{Condition::UnconvertibleOperand, u"[1][2]"}}, NoValue},
        GluedCase{
            "glued_operand_of_an_operation", u"2(3+4) + 1", {{Condition::UnconvertibleOperand, u"2[1]"}}, NoValue + 1},
        GluedCase{"prefix_function_call", u"2 sqrt(4)", {{Condition::UnconvertibleOperand, u"[2][1]"}}, NoValue},
        GluedCase{"glued_inside_a_bracket", u"(2(3)) * 1", {{Condition::UnconvertibleOperand, u"2[1]"}}, NoValue},
        GluedCase{"plus_in_an_exponent_is_no_operand_character",
                  u"3 + 1E+5",
                  {{Condition::InvalidCharacter, u"+"}},
                  NoValue + 3},
        GluedCase{"invalid_binary_digit", u"b102 + 1", {{Condition::InvalidCharacter, u"2"}}, NoValue + 1},
        GluedCase{"full_stop_in_hexadecimal", u"h1.5 + 1", {{Condition::InvalidCharacter, u"."}}, NoValue + 1},
        GluedCase{"hexadecimal_beyond_64_bits",
                  u"h1FFFFFFFFFFFFFFFF * 1",
                  {{Condition::UnconvertibleOperand, u"h1FFFFFFFFFFFFFFFF"}},
                  NoValue}),
    [](const testing::TestParamInfo<GluedCase>& row) { return std::string(row.param.name); });

// A run of signs, typed glued or apart, means what arithmetic says; it never turns into 0.
struct DoubledSignCase {
    const char* name;
    const char16_t* typed;
    const char16_t* normalised;
    double value;
};

class DoubledSign : public Processing, public testing::WithParamInterface<DoubledSignCase> {};

// Three routes must agree: the normalised text, direct conversion of the typed text, and
// evaluation of the normalised text. ToInternalForms is left out, so the normaliser has to cope
// with raw minus signs itself.
TEST_P(DoubledSign, normalises_and_converts_with_its_arithmetic_meaning) {
    const DoubledSignCase& c = GetParam();
    EXPECT_EQ(NormaliseFormula(c.typed), c.normalised);
    EXPECT_EQ(OperandToDouble(c.typed, Reporting::Report, host), c.value);
    const FormulaOutcome outcome = engine.EvaluateFormula(c.normalised);
    // A signed number on its own has no operation and is not evaluated, so its value then comes
    // from the operand conversion.
    EXPECT_EQ(outcome.evaluated ? outcome.value : OperandToDouble(c.normalised, Reporting::Report, host), c.value);
    EXPECT_TRUE(host.Errors().empty());
}

// The marker ~ negates once, so an odd number of markers gives -3 and an even number 3. A plus
// after a minus disappears, while a plus in front stays as an operator.
INSTANTIATE_TEST_SUITE_P(FormulaEngine, DoubledSign,
                         testing::Values(DoubledSignCase{"two_minuses_glued", u"--3", u"~~3", 3.0},
                                         DoubledSignCase{"two_minuses_apart", u"- -3", u"~~3", 3.0},
                                         DoubledSignCase{"plus_then_minus", u"+-3", u" + ~3", -3.0},
                                         DoubledSignCase{"minus_then_plus", u"-+3", u"~3", -3.0},
                                         DoubledSignCase{"three_minuses", u"---3", u"~~~3", -3.0}),
                         [](const testing::TestParamInfo<DoubledSignCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(Processing, doubled_sign_shows_both_signs_in_the_step) {
    Calculate(u"5 + - - 3");
    EXPECT_EQ(host.lb2.back(), u"5 + ~~3 = 8");
}

// Running totals beyond 2^53, so that adding term by term and the closed form give different results.
double StepwiseSum(std::int64_t first, std::int64_t last) {
    double sum = 0.0;
    for (std::int64_t k = first; k <= last; ++k) {
        sum += static_cast<double>(k);
    }
    return sum;
}

TEST_F(Processing, the_sums_of_one_formula_share_one_loop_budget_and_each_formula_has_its_own) {
    // Just over half the budget each: the first sum fits, and the second finds fewer steps left
    // than it needs and has to use the closed form.
    constexpr std::int64_t Terms = LoopBudget::kStepsPerEvaluation / 2 + 1;
    constexpr std::int64_t First = 4'500'000'000'000'000;
    // Starting one higher gives the second bracket a different text, so it is not replaced by the
    // placeholder of the first.
    constexpr std::int64_t Second = First + 1;
    const Text formula = u"(" + FormatInteger(First) + u" sum " + FormatInteger(First + Terms - 1) + u") + (" +
                         FormatInteger(Second) + u" sum " + FormatInteger(Second + Terms - 1) + u")";
    const double stepwise = StepwiseSum(First, First + Terms - 1);
    const double closed =
        static_cast<double>(Terms) * ((static_cast<double>(Second) + static_cast<double>(Second + Terms - 1)) / 2.0);
    // Guards the test itself: if both methods gave the same total, the checks below could not tell
    // which one ran.
    ASSERT_NE(StepwiseSum(Second, Second + Terms - 1), closed);

    // The second run needs a full budget again. Were the budget kept from the first run, too few
    // steps would be left for its first bracket.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The value index goes on counting from formula to formula, so the two brackets of this
        // run are the next two entries after it.
        const std::int32_t before = engine.ValueIndex();
        const FormulaOutcome outcome = Calculate(formula);
        EXPECT_EQ(engine.ValueTable().at(before + 1).value, stepwise);
        EXPECT_EQ(engine.ValueTable().at(before + 2).value, closed);
        EXPECT_EQ(outcome.value, stepwise + closed);
    }
}

TEST_F(Processing, repeated_minus_signs_never_read_outside_the_text) {
    // SoundValue checks that this formula gives -2. Here it is enough that a run of signs is read
    // to its end with a finite result.
    const FormulaOutcome outcome = Calculate(u"1 - - - 3");
    EXPECT_TRUE(outcome.evaluated);
    EXPECT_TRUE(std::isfinite(outcome.value));
}

}  // namespace
}  // namespace corvala
