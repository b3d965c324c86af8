/*
 * Tests the functions that inspect a formula's text without calculating it: finding the class of a
 * trailing operator, recognising two-argument operators, counting operations and detecting whether
 * a name can occur. The inputs are in the internal spelling, with lower-case operator names and ~
 * as a sign marker, since no conversion runs before the calls.
 */
#include "engine/formula_analysis.h"

#include <gtest/gtest.h>

#include "engine/vocabulary.h"

namespace corvala {
namespace {

// The class comes back as text: "2" for * and :, "3" for -, "4" for pow and xor. Trailing spaces
// do not hide the operator.
TEST(FormulaAnalysis, trailing_operator_class_names_the_class_of_the_last_word) {
    EXPECT_EQ(TrailingOperatorClass(u"3 + 4 *"), u"2");
    EXPECT_EQ(TrailingOperatorClass(u"3 + 4 : "), u"2");
    EXPECT_EQ(TrailingOperatorClass(u"3 * 4 -"), u"3");
    EXPECT_EQ(TrailingOperatorClass(u"3 * 4 pow"), u"4");
    EXPECT_EQ(TrailingOperatorClass(u"3 * 4 xor  "), u"4");
}

TEST(FormulaAnalysis, trailing_operator_class_is_empty_without_a_trailing_operator) {
    EXPECT_EQ(TrailingOperatorClass(u"3 + 4"), u"");
    EXPECT_EQ(TrailingOperatorClass(u"45 tan"), u"");
    // An operator standing alone has nothing before it and does not count as trailing.
    EXPECT_EQ(TrailingOperatorClass(u"+"), u"");
    EXPECT_EQ(TrailingOperatorClass(u"3 XOR"), u"");
    EXPECT_EQ(TrailingOperatorClass(u""), u"");
}

TEST(FormulaAnalysis, two_argument_operators_are_told_from_every_other_word) {
    for (TextView name : TwoArgOperators) {
        EXPECT_TRUE(IsTwoArgOperator(name)) << ToUtf8(name);
    }
    // Near misses guard against matching by prefix or ignoring case: "po" is too short, "pow2" too
    // long, and "XOR" is not the internal spelling.
    for (TextView word : {u"", u"5", u"(3", u"7)", u"po", u"pow2", u"XOR", u"bmi", u"~", u"sqrt", u"gdm", u"1E-5"}) {
        EXPECT_FALSE(IsTwoArgOperator(word)) << ToUtf8(word);
    }
}

TEST(FormulaAnalysis, count_operations_counts_each_name_once) {
    // The second + and the second sqrt add nothing: +, * and pow make 3 operators, sqrt 1 function
    // and gdm 1 conversion, 5 in total.
    const OperationCounts counts = CountOperations(u"1 + 2 + 3 sqrt sqrt * 4 gdm pow 2");
    EXPECT_EQ(counts.conversions, 1);
    EXPECT_EQ(counts.oneArgFunctions, 1);
    EXPECT_EQ(counts.operators, 3);
    EXPECT_EQ(counts.total, 5);
}

TEST(FormulaAnalysis, exponent_sign_is_no_operation) {
    EXPECT_EQ(CountOperations(u"1.602E-19").total, 0);
    EXPECT_EQ(CountOperations(u"1.602E~19").total, 0);
    EXPECT_EQ(CountOperations(u"5 - 1.602E~19").total, 1);
    EXPECT_EQ(CountOperations(u"42").total, 0);
    EXPECT_EQ(CountOperations(u"Pi").total, 0);
    EXPECT_EQ(CountOperations(u"").total, 0);
}

TEST(FormulaAnalysis, only_the_first_occurrence_decides_whether_an_operator_counts) {
    // The first minus belongs to the exponent, so the real subtraction after it is not counted
    // either.
    EXPECT_EQ(CountOperations(u"1E-5 - 2").total, 0);
}

// The engine skips the named classes when this says no, so it must say yes for every name wherever
// it stands, and it looks at four characters at once: the letter or percent sign is moved through
// every place. Placeholders and sign markers hold no letter.
TEST(FormulaAnalysis, may_hold_names_is_true_exactly_where_a_letter_or_percent_sign_stands) {
    EXPECT_FALSE(MayHoldNames(u""));
    EXPECT_FALSE(MayHoldNames(u"[12] * ~3 + ([4] - 17) / 2.5 : [123]"));
    for (const TextView mark : {u"s", u"E", u"%", u"z", u"A"}) {
        // The text has 12 characters, so position 12 appends the mark. The result of 13 leaves one
        // character beyond the last full group of four.
        for (std::size_t at = 0; at <= 12; ++at) {
            Text text = u"[1] ~2 + [3]";
            text.insert(at, mark);
            EXPECT_TRUE(MayHoldNames(text)) << ToUtf8(text);
        }
    }
}

}  // namespace
}  // namespace corvala
