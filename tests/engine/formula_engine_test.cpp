/*
 * Runs formulas through FormulaEngine and checks the value, the log written to the host, the
 * reported conditions and the tables the engine keeps. Calculate() takes typed text through
 * conversion and normalisation first, while tests that call EvaluateExpression, FetchOperand or
 * ScanBrackets pass text already in internal form. Each test gets its own host and engine, so
 * placeholders start at [1]; within one test they go on counting until Reset.
 */
#include "engine/formula_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/normaliser.h"
#include "engine/vocabulary.h"
#include "fake_host.h"

namespace corvala {
namespace {

// The host is declared before the engine, so it exists when the engine is built and is destroyed
// after it.
class Evaluator : public testing::Test {
protected:
    // The order matters: typed spellings such as XOR become internal ones first, then normalising
    // sets the spacing, so "(1+2)" reaches the engine as "(1 + 2)".
    FormulaOutcome Calculate(TextView typed) {
        return engine.EvaluateFormula(NormaliseFormula(ToInternalForms(typed)));
    }

    FakeHost host;
    FormulaEngine engine{host};
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct PriorityCase {
    const char* name;
    const char16_t* formula;
    double value;
};

class Priorities : public Evaluator, public testing::WithParamInterface<PriorityCase> {};

TEST_P(Priorities, evaluate_class_by_class_and_left_to_right) {
    const FormulaOutcome outcome = Calculate(GetParam().formula);
    EXPECT_TRUE(outcome.evaluated);
    EXPECT_DOUBLE_EQ(outcome.value, GetParam().value);
    EXPECT_TRUE(host.Errors().empty());
}

// One-argument functions go first, then * and /, then + and -, and last the named two-argument
// operators. So 2 + 3 pow 2 is 5 pow 2 = 25, and 3 AND 5 + 1 is 3 AND 6 = 2. Within a class the
// work runs left to right: 2 pow 3 pow 2 is 8 pow 2 = 64. In "452dg" the name is 2dg and the
// operand 45. The tokens 1.602E-19 and 2.997E8 stand for constants with more digits than they
// show.
INSTANTIATE_TEST_SUITE_P(
    FormulaEngine, Priorities,
    testing::Values(PriorityCase{"pow_binds_more_weakly_than_plus", u"2 + 3 pow 2", 25.0},
                    PriorityCase{"times_binds_more_strongly_than_plus", u"2 + 3 * 4", 14.0},
                    PriorityCase{"subtraction_runs_left_to_right", u"10 - 4 - 3", 3.0},
                    PriorityCase{"division_and_multiplication_run_left_to_right", u"6 / 2 * 3", 9.0},
                    PriorityCase{"postfix_functions_apply_in_position_order", u"45 tan sqrt",
                                 std::sqrt(std::tan(45.0 * 0.017453292519444445))},
                    PriorityCase{"second_pow_works_on_the_first_result", u"2 pow 3 pow 2", 64.0},
                    PriorityCase{"function_before_multiplication", u"2 * 3 sqrt", 2.0 * std::sqrt(3.0)},
                    PriorityCase{"missing_left_operand_is_zero", u"*3", 0.0},
                    PriorityCase{"conversion_is_postfix", u"10 gdm", 10.0 / 1.95583},
                    PriorityCase{"glued_function_name", u"452dg", 45.0 * 180.0 / 3.1415926535},
                    PriorityCase{"signed_operands", u"-2 * -3", 6.0},
                    PriorityCase{"exponent_sign_is_no_subtraction", u"5-1.602E-19", 5.0 - 1.602176634e-19},
                    PriorityCase{"constant_token", u"2 * 2.997E8", 2.0 * 299792458.0},
                    PriorityCase{"named_operators", u"3 AND 5 + 1", 2.0},
                    PriorityCase{"display_form_xor", u"3 XOR 5", 6.0},
                    PriorityCase{"brackets_first", u"((1 + 2) * 3) - 4", 5.0},
                    PriorityCase{"equal_brackets_share_one_placeholder", u"(1 + 2) * (1 + 2)", 9.0},
                    PriorityCase{"trailing_operator_is_dropped", u"3 + 4 +", 7.0}),
    [](const testing::TestParamInfo<PriorityCase>& row) { return std::string(row.param.name); });

TEST_F(Evaluator, every_step_is_logged_with_expressions_and_values_of_its_placeholders) {
    Calculate(u"((1+2)*3)-4");
    // Innermost brackets go first: (1 + 2) becomes [1], ([1] * 3) becomes [2], and [2] - 4
    // remains. Step lines show values as the host renders them, whereas the "Value" parts have
    // five decimals even though the host is set to three.
    const std::vector<Text> expected = {
        u"Calculated sub-expression: (1 + 2)    ",
        u"1 + 2 = 3",
        u"Calculated sub-expression: ([1] * 3)  Expression [1] = (1 + 2)  Value [1] = 3.00000  ",
        u"3 * 3 = 9",
        u"Calculated sub-expression: [2] - 4  Expression [2] = ([1] * 3)  Value [2] = 9.00000  ",
        u"9 - 4 = 5",
    };
    EXPECT_EQ(host.lb2, expected);
}

TEST_F(Evaluator, one_argument_steps_log_operand_name_and_result) {
    engine.EvaluateExpression(u"16 sqrt sqrt");
    // One heading and two steps; the second step takes the 4 that the first produced.
    ASSERT_EQ(host.lb2.size(), 3u);
    EXPECT_EQ(host.lb2[1], u"16 sqrt = 4");
    EXPECT_EQ(host.lb2[2], u"4 sqrt = 2");
    EXPECT_EQ(engine.CurrentValue(), 2.0);
}

TEST_F(Evaluator, value_entries_keep_operand_texts_and_operation_names) {
    // The ~ marks a negative number and the comma is a decimal separator; the entry keeps the
    // operand text as given. -2.5 * 4 = -10 becomes entry 1, which the next step names as [1]: -10
    // pow 2 = 100.
    engine.EvaluateExpression(u"~2,5 * 4 pow 2");
    ASSERT_EQ(engine.ValueIndex(), 2);
    const ValueEntry& product = engine.ValueTable().at(1);
    EXPECT_EQ(product.value, -10.0);
    EXPECT_EQ(product.leftText(), u"~2,5");
    EXPECT_EQ(product.rightText(), u"4");
    EXPECT_EQ(product.opName(), u"*");
    const ValueEntry& power = engine.ValueTable().at(2);
    EXPECT_EQ(power.value, 100.0);
    EXPECT_EQ(power.leftText(), u"[1]");
    EXPECT_EQ(power.rightText(), u"2");
    EXPECT_EQ(power.opName(), u"pow");
}

// The texts of an entry stand back to back; an empty one must not shift the others.
TEST_F(Evaluator, value_entries_without_a_right_operand_or_an_operation_keep_the_texts_they_have) {
    Calculate(u"(5) + 16 sqrt");
    // A bracket holding only a number still gets an entry, with no operation. The root is then
    // [2], as functions precede the sum, and the sum is [3].
    const ValueEntry& own = engine.ValueTable().at(1);
    EXPECT_EQ(own.value, 5.0);
    EXPECT_EQ(own.leftText(), u"5");
    EXPECT_EQ(own.rightText(), u"");
    EXPECT_EQ(own.opName(), u"");
    const ValueEntry& root = engine.ValueTable().at(2);
    EXPECT_EQ(root.value, 4.0);
    EXPECT_EQ(root.leftText(), u"16");
    EXPECT_EQ(root.rightText(), u"");
    EXPECT_EQ(root.opName(), u"sqrt");
    const ValueEntry& sum = engine.ValueTable().at(3);
    EXPECT_EQ(sum.leftText(), u"[1]");
    EXPECT_EQ(sum.rightText(), u"[2]");
    EXPECT_EQ(sum.opName(), u"+");
}

TEST_F(Evaluator, placeholders_keep_counting_across_formulas_until_reset) {
    Calculate(u"(1+2)*2");
    Calculate(u"(1+2)*2");
    // Each formula makes two values and writes four log lines, so the second formula starts at
    // placeholder [3] and log index 4; index 6 is its second heading.
    EXPECT_EQ(engine.ValueIndex(), 4);
    EXPECT_EQ(host.lb2[6], u"Calculated sub-expression: [3] * 2  Expression [3] = (1 + 2)  Value [3] = 3.00000  ");
    engine.Reset();
    EXPECT_EQ(engine.ValueIndex(), 0);
    EXPECT_TRUE(engine.ValueTable().empty());
    EXPECT_TRUE(engine.ExpressionMap().empty());
    EXPECT_TRUE(engine.BracketMap().empty());
    // Reset empties the engine's tables only. The log belongs to the host and is cleared here so
    // that the indexes start from 0 again.
    host.lb2.clear();
    Calculate(u"(1+2)*2");
    EXPECT_EQ(host.lb2[2], u"Calculated sub-expression: [1] * 2  Expression [1] = (1 + 2)  Value [1] = 3.00000  ");
}

// Steps show their values as the host renders them at the time: a display setting changed between two
// formulas shows in the next one's steps, also for a value the last step before it showed.
TEST_F(Evaluator, steps_show_values_as_the_host_renders_them_now) {
    Calculate(u"1 : 10");
    EXPECT_EQ(host.lb2.back(), u"1 : 10 = 0.100");
    host.places = 5;
    // The operand equals the 0.1 shown just before with three places, so a rendering remembered
    // from that step would give "0.100" here.
    Calculate(u"(0,1) + 0");
    EXPECT_EQ(host.lb2.back(), u"0.10000 + 0 = 0.10000");
}

// Views and entries handed out early must survive the storage growing over a long session.
TEST_F(Evaluator, a_long_session_keeps_every_expression_and_value_where_it_was_made) {
    // expression is the test's own copy, while earlyView and earlyEntry point into the engine's
    // storage and would dangle if growth moved it.
    struct Made {
        std::int32_t placeholder;
        Text expression;
        TextView earlyView;
        const ValueEntry* earlyEntry;
    };
    std::vector<Made> made;
    for (int k = 0; k < 300; ++k) {
        // Bracket texts of 20 to 620 characters, so the texts outgrow several blocks.
        Text expression = u"(" + FromAscii(std::to_string(k));
        for (int term = 0; term < k % 50; ++term) {
            expression += u" + 1";
        }
        expression += u")";
        Calculate(expression + u" * 2");
        // The multiplication by 2 makes the last value, so the one before it belongs to the
        // bracket.
        const std::int32_t placeholder = engine.ValueIndex() - 1;
        const Text name = u"[" + FromAscii(std::to_string(placeholder)) + u"]";
        made.push_back(
            {placeholder, expression, engine.ExpressionMap().at(name), &engine.ValueTable().at(placeholder)});
    }
    // Thousands of values: the table has grown over many blocks.
    EXPECT_GT(engine.ValueTable().size(), 5000U);
    for (std::size_t k = 0; k < made.size(); ++k) {
        const Text name = u"[" + FromAscii(std::to_string(made[k].placeholder)) + u"]";
        ASSERT_EQ(made[k].earlyView, made[k].expression) << k;
        ASSERT_EQ(engine.ExpressionMap().at(name), made[k].expression) << k;
        ASSERT_EQ(&engine.ValueTable().at(made[k].placeholder), made[k].earlyEntry) << k;
        // The bracket starts at k and adds 1 k % 50 times: k = 123 gives 123 + 23 = 146.
        ASSERT_EQ(made[k].earlyEntry->value, static_cast<double>(k + k % 50)) << k;
    }
}

TEST_F(Evaluator, expressions_are_found_only_under_the_placeholders_the_engine_writes) {
    Calculate(u"(1+2)*2");
    EXPECT_EQ(engine.ListExpressions(u"[1]"), u"Expression [1] = (1 + 2) ");
    // The product has value [2] but no expression of its own, and spellings such as [01] match no
    // placeholder. Listing shows an empty text for these, while at() throws.
    EXPECT_EQ(engine.ListExpressions(u"[01] [0] [1x] [-1] [2]"),
              u"Expression [01] =  Expression [0] =  Expression [1x] =  Expression [-1] =  Expression [2] =  ");
    EXPECT_THROW(engine.ExpressionMap().at(u"[2]"), std::out_of_range);
    EXPECT_THROW(engine.ValueTable().at(3), std::out_of_range);
    EXPECT_THROW(engine.BracketMap().at(2), std::out_of_range);
}

// A restarting calculator hands its engine's room to the new engine: what was computed before must
// leave no trace in what the new engine writes.
TEST_F(Evaluator, an_engine_that_takes_over_a_room_computes_as_a_new_one) {
    // The list includes an invalid operand and an unclosed bracket, so failing formulas are
    // compared too.
    const std::vector<Text> formulas = {
        u"((1 + 2) * 3) - (4)",           u"2 sqrt(4)", u"(1 + 2) * (1 + 2) + 45 tan", u"3 + pi", u"((((7))))",
        u"(2 pow 3 pow 2) XOR (6 mod 4)", u"(1 + 2"};
    for (int round = 0; round < 40; ++round) {
        for (const Text& formula : formulas) {
            Calculate(formula);
        }
    }
    FakeHost fresh;
    FormulaEngine freshEngine{fresh};
    FakeHost reusing;
    FormulaEngine reusingEngine{reusing};
    // Taking over the room also empties the engine it came from.
    reusingEngine.TakeRoomFrom(engine);
    EXPECT_TRUE(engine.ValueTable().empty());
    EXPECT_TRUE(engine.ExpressionMap().empty());
    for (const Text& formula : formulas) {
        const Text normalised = NormaliseFormula(ToInternalForms(formula));
        const FormulaOutcome expected = freshEngine.EvaluateFormula(normalised);
        const FormulaOutcome actual = reusingEngine.EvaluateFormula(normalised);
        EXPECT_EQ(actual.code, expected.code) << ToUtf8(formula);
        EXPECT_EQ(actual.evaluated, expected.evaluated) << ToUtf8(formula);
        // NaN is unequal to itself, so two NaN results need a check of their own.
        EXPECT_TRUE(actual.value == expected.value || (std::isnan(actual.value) && std::isnan(expected.value)));
    }
    EXPECT_EQ(reusing.lb2, fresh.lb2);
    EXPECT_EQ(reusing.conditions, fresh.conditions);
    EXPECT_EQ(reusingEngine.ValueIndex(), freshEngine.ValueIndex());
}

TEST_F(Evaluator, last_priority_class_is_that_of_the_last_two_argument_operation) {
    // The class is 1 before any operation. A function such as sqrt leaves it alone, so it stays 4
    // after "4sqrt", and Reset brings back 1.
    EXPECT_EQ(engine.LastPriorityClass(), 1);
    Calculate(u"2*3");
    EXPECT_EQ(engine.LastPriorityClass(), 2);
    Calculate(u"2*3+1");
    EXPECT_EQ(engine.LastPriorityClass(), 3);
    Calculate(u"2 pow 3");
    EXPECT_EQ(engine.LastPriorityClass(), 4);
    Calculate(u"4sqrt");
    EXPECT_EQ(engine.LastPriorityClass(), 4);
    engine.Reset();
    EXPECT_EQ(engine.LastPriorityClass(), 1);
}

TEST_F(Evaluator, fetch_operand_takes_the_word_beside_the_first_occurrence) {
    // Makes [1] = 6 for the lookups that follow. Brackets around a word are not part of the
    // operand: "(4" yields "4" and "[1])" yields "[1]".
    engine.EvaluateExpression(u"2 * 3");
    const Operand left = engine.FetchOperand(u"(4 + [1] - 7)", u"+", OperandSide::Left);
    EXPECT_EQ(left.kind, OperandKind::Literal);
    EXPECT_EQ(left.text, u"4");
    EXPECT_EQ(left.value, 4.0);
    const Operand right = engine.FetchOperand(u"(4 + [1])", u"+", OperandSide::Right);
    EXPECT_EQ(right.kind, OperandKind::ValueRef);
    EXPECT_EQ(right.text, u"[1]");
    EXPECT_EQ(right.value, 6.0);
    // A missing left operand counts as 0, which is why "*3" evaluates to 0.
    const Operand empty = engine.FetchOperand(u" * 3", u"*", OperandSide::Left);
    EXPECT_EQ(empty.text, u"");
    EXPECT_EQ(empty.value, 0.0);
}

TEST_F(Evaluator, fetch_operand_of_a_missing_name_is_an_empty_literal) {
    const Operand missing = engine.FetchOperand(u"1 + 2", u"*", OperandSide::Right);
    EXPECT_EQ(missing.kind, OperandKind::Literal);
    EXPECT_EQ(missing.text, u"");
    EXPECT_EQ(missing.value, 0.0);
    EXPECT_TRUE(host.conditions.empty());
}

TEST_F(Evaluator, signed_placeholder_operand_is_negated) {
    engine.EvaluateExpression(u"2 + 5");
    // Each ~ flips the sign of the stored 7, so two of them cancel out.
    EXPECT_EQ(engine.FetchOperand(u"3 * ~[1]", u"*", OperandSide::Right).value, -7.0);
    EXPECT_EQ(engine.FetchOperand(u"3 * ~~[1]", u"*", OperandSide::Right).value, 7.0);
}

TEST_F(Evaluator, list_expressions_and_values_describe_each_placeholder) {
    Calculate(u"(1+2)*(3+4)");
    EXPECT_EQ(engine.ListExpressions(u"[1] * [2]"), u"Expression [1] = (1 + 2) Expression [2] = (3 + 4) ");
    EXPECT_EQ(engine.ListValues(u"[1] * [2]"), u"Value [1] = 3.00000 Value [2] = 7.00000 ");
    EXPECT_EQ(engine.ListExpressions(u"1 + 2"), u"");
    // An unknown number and an unclosed, non-numeric placeholder both list as zero and raise no
    // error.
    EXPECT_EQ(engine.ListValues(u"[99] + [x"), u"Value [99] = 0.00000 Value [x] = 0.00000 ");
}

TEST_F(Evaluator, bracket_map_holds_positions_depths_and_texts) {
    // Brackets are numbered in the order they open. Positions count from 0 and the end is that of
    // the closing bracket itself. Depth grows outwards: the innermost (1 + 2) has 1, the bracket
    // around it 2.
    EXPECT_EQ(engine.ScanBrackets(u"((1 + 2) * 3) - (4)"), 3);
    const auto& brackets = engine.BracketMap();
    EXPECT_EQ(brackets.at(1).start, 0);
    EXPECT_EQ(brackets.at(1).end, 12);
    EXPECT_EQ(brackets.at(1).depth, 2);
    EXPECT_EQ(brackets.at(1).text, u"((1 + 2) * 3)");
    EXPECT_EQ(brackets.at(2).depth, 1);
    EXPECT_EQ(brackets.at(2).text, u"(1 + 2)");
    EXPECT_EQ(brackets.at(3).start, 16);
    EXPECT_EQ(brackets.at(3).text, u"(4)");
}

TEST_F(Evaluator, unmatched_bracket_scan_keeps_its_open_end) {
    EXPECT_EQ(engine.ScanBrackets(u"((1) + 2"), 2);
    // The first bracket never closes, so it has end -1 and no text, though its depth still counts
    // the one inside.
    EXPECT_EQ(engine.BracketMap().at(1).end, -1);
    EXPECT_EQ(engine.BracketMap().at(1).depth, 2);
    EXPECT_EQ(engine.BracketMap().at(1).text, u"");
    // The result is the number of opening brackets; the stray closing one before it adds nothing.
    EXPECT_EQ(engine.ScanBrackets(u") + ("), 1);
}

TEST_F(Evaluator, days_until_and_weekday_work_on_the_date_text) {
    EXPECT_EQ(Calculate(u"10.02.2024 2ds").value, 31.0);
    EXPECT_EQ(Calculate(u"11.1.2024wdy").value, 4.0);
    // The legend is written before the step's own line, so it is the last but one.
    EXPECT_EQ(host.lb2[host.lb2.size() - 2],
              u"0=Sunday, 1=Monday, 2=Tuesday, 3=Wednesday, 4=Thursday, 5=Friday, 6=Saturday");
    EXPECT_EQ(host.lb2.back(), u"11.1.2024 wdy = 4");
}

TEST_F(Evaluator, registers_and_register_tokens_are_operands) {
    host.registers[u"rca1"] = 123.456;
    EXPECT_DOUBLE_EQ(Calculate(u"rca1 * 2").value, 246.912);
    // The token shows a shortened value, but the register's full 123.456 is used: adding 1 gives
    // 124.456, not 124.4.
    EXPECT_DOUBLE_EQ(Calculate(u"123.4..._rca1 + 1").value, 124.456);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(Evaluator, invalid_operand_is_reported_and_computes_with_no_value) {
    const FormulaOutcome outcome = Calculate(u"3 + pi");
    // The calculation goes on with NoValue in place of the operand. The exact comparison works
    // only because NoValue is an ordinary number and not NaN.
    EXPECT_EQ(outcome.value, 3.0 + NoValue);
    EXPECT_EQ(host.Errors(), (std::vector<FakeHost::Report>{{Condition::InvalidCharacter, u"p"}}));
}

TEST_F(Evaluator, empty_register_is_reported_by_its_first_letter) {
    // No register is set, so the host answers NoValue and the engine treats the name as an invalid
    // operand.
    Calculate(u"rcl3 + 1");
    EXPECT_EQ(host.Errors(), (std::vector<FakeHost::Report>{{Condition::InvalidCharacter, u"r"}}));
}

}  // namespace
}  // namespace corvala
