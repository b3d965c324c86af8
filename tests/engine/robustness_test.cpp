/*
 * Drives the engine with random, very long and deeply nested formulas and checks that it ends with
 * a proper outcome, value or error report. Calculate takes a text along the whole way from typed
 * form to result, while some tests also hand the raw text to single steps. GoogleTest builds a new
 * fixture for each test, so host and engine start fresh there but carry their state through the
 * rounds within one test. Most long inputs are sized from 30,000 characters.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/formula_analysis.h"
#include "engine/formula_engine.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"
#include "fake_host.h"

namespace corvala {
namespace {

Text Repeat(TextView piece, int times) {
    Text out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

class Robustness : public testing::Test {
protected:
    // The order matters: display names are put into internal form first, then the text is spaced
    // and its signs marked, and only that form is evaluated.
    FormulaOutcome Calculate(TextView typed) {
        return engine.EvaluateFormula(NormaliseFormula(ToInternalForms(typed)));
    }

    // Declared before the engine, which is constructed from it.
    FakeHost host;
    FormulaEngine engine{host};
};

// Pieces that meet each other in unusual ways: names, signs, exponents, brackets, placeholders,
// characters outside the vocabulary.
constexpr std::array<TextView, 40> Pieces = {
    u"1",   u"23", u".",    u",",   u"E",   u"e",      u"-",          u"+",    u"*",     u":",
    u"/",   u"~",  u"(",    u")",   u" ",   u"[",      u"]",          u"[1]",  u"b",     u"h",
    u"x",   u"F",  u"sqrt", u"2dg", u"pow", u"sum",    u"fac",        u"2ds",  u"wdy",   u"gdm",
    u"XOR", u"Pi", u"rca1", u"_",   u"\t",  u"\u00e4", u"\U0001F600", u"1E+5", u"9E999", u"0x"};

TEST_F(Robustness, random_formulas_never_crash_or_read_outside_the_text) {
    std::mt19937 random(20240110);
    std::uniform_int_distribution<std::size_t> piece(0, Pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 3000; ++round) {
        Text typed;
        for (int n = length(random); n > 0; --n) {
            typed += Pieces[piece(random)];
        }
        SCOPED_TRACE(ToUtf8(typed));
        const FormulaOutcome outcome = Calculate(typed);
        EXPECT_TRUE(outcome.code == 0 || outcome.code == 2);
        // From here on the raw text is used, without blanks or markers put in order, so each step
        // meets shapes that normalising would have removed.
        engine.EvaluateExpression(typed);
        engine.FetchOperand(typed, u"+", OperandSide::Left);
        engine.FetchOperand(typed, u"+", OperandSide::Right);
        engine.ScanBrackets(typed);
        engine.ListExpressions(typed);
        engine.ListValues(typed);
        TrailingOperatorClass(typed);
        MarkSigns(typed);
    }
}

TEST_F(Robustness, long_random_formula_never_crashes) {
    std::mt19937 random(30000);
    std::uniform_int_distribution<std::size_t> piece(0, Pieces.size() - 1);
    Text typed;
    // The last piece may carry the text a few characters past 30,000.
    while (typed.size() < 30000) {
        typed += Pieces[piece(random)];
    }
    const FormulaOutcome outcome = Calculate(typed);
    EXPECT_TRUE(outcome.code == 0 || outcome.code == 2);
    engine.EvaluateExpression(typed);
}

TEST_F(Robustness, long_chain_of_glued_brackets_is_reported) {
    // 7,500 glued brackets make 22,500 characters. The outcome is the missing value plus 1, with a
    // single error reported for the whole chain.
    const FormulaOutcome outcome = Calculate(Repeat(u"(1)", 7500) + u" + 1");
    EXPECT_EQ(outcome.value, NoValue + 1);
    EXPECT_EQ(host.Errors().size(), 1u);
}

TEST_F(Robustness, long_flat_formula_evaluates_fully) {
    // The repeated piece is 16 characters long, giving 1,875 groups. Each adds 1 + 6 - 4 = 3, so
    // the sum is 5,625.
    const int groups = 30000 / 16;
    const FormulaOutcome outcome = Calculate(Repeat(u"1 + 2 * 3 - 4 + ", groups) + u"0");
    EXPECT_EQ(outcome.value, 3.0 * groups);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(Robustness, deeply_nested_brackets_evaluate_from_the_innermost) {
    // Each level costs six characters, "(" and " + 1)", which gives 5,000 levels. Every one adds 1
    // to the innermost 1, so the result is 5,001.
    const int depth = 30000 / 6;
    const FormulaOutcome outcome = Calculate(Repeat(u"(", depth) + u"1" + Repeat(u" + 1)", depth));
    EXPECT_EQ(outcome.value, depth + 1.0);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(Robustness, deeply_nested_signs_and_empty_brackets_keep_their_meaning) {
    // The depth is odd on purpose: 5,001 changes of sign turn 2 into -2, whereas an even number
    // would hide a lost pair.
    const int depth = 5001;
    EXPECT_EQ(Calculate(Repeat(u"-(", depth) + u"1 + 1" + Repeat(u")", depth)).value, -2.0);
    EXPECT_EQ(Calculate(Repeat(u"(", 15000) + u"5" + Repeat(u")", 15000) + u" + 0").value, 5.0);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(Robustness, many_equal_brackets_share_their_placeholder) {
    // 3,000 brackets of equal content, ten characters each with the plus, must sum to 9,000.
    const int brackets = 30000 / 10;
    EXPECT_EQ(Calculate(Repeat(u"(1 + 2) + ", brackets) + u"0").value, 3.0 * brackets);
}

TEST_F(Robustness, long_unbalanced_or_invalid_formulas_are_rejected) {
    EXPECT_EQ(Calculate(Repeat(u"(", 30000) + u"1 + 1").code, 2);
    EXPECT_EQ(Calculate(u"1 + 1" + Repeat(u")", 30000)).code, 2);
    // The 30,000 characters before the stray "[" are in order, so the formula has to be rejected
    // for its very last character.
    EXPECT_EQ(Calculate(Repeat(u"1 + ", 7500) + u"[").code, 2);
}

}  // namespace
}  // namespace corvala
