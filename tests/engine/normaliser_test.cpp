/*
 * Feeds fixed formulas to the normaliser and compares the whole resulting text, blanks included.
 * The table of cases takes one rule per row, and the single tests after it cover a long mixed
 * formula, a second run over a finished result and fields of nearly 30,000 characters. The last
 * test calls MarkSigns directly on texts that already have their blanks, which shows the sign
 * rules apart from the spacing. No state passes from one test to another.
 */
#include "engine/normaliser.h"

#include <gtest/gtest.h>

#include "engine/vocabulary.h"

namespace corvala {
namespace {

struct NormaliseCase {
    const char* name;
    const char16_t* typed;
    const char16_t* normalised;
};

class Normalisation : public testing::TestWithParam<NormaliseCase> {};

TEST_P(Normalisation, gives_the_shape_the_evaluator_expects) {
    EXPECT_EQ(NormaliseFormula(GetParam().typed), GetParam().normalised);
}

// The last argument turns each row's first field into the test's name, so it must be unique and
// consist of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Normaliser, Normalisation,
    testing::Values(NormaliseCase{"operators_get_one_blank_each_side", u"3+4*5", u"3 + 4 * 5"},
                    NormaliseCase{"blank_runs_collapse", u"3 +   4", u"3 + 4"},
                    NormaliseCase{"decimal_comma_becomes_a_point", u"2,5+1", u"2.5 + 1"},
                    NormaliseCase{"function_gets_a_blank_before", u"45tan", u"45 tan"},
                    NormaliseCase{"function_glued_to_digits_is_found", u"452dg", u"45 2dg"},
                    NormaliseCase{"subtraction_stays", u"5-3", u"5 - 3"},
                    NormaliseCase{"leading_minus_is_a_sign", u"-5", u"~5"},
                    NormaliseCase{"minus_after_bracket_is_a_sign", u"(-5)", u"(~5)"},
                    NormaliseCase{"minus_after_operator_is_a_sign", u"5*-3", u"5 * ~3"},
                    NormaliseCase{"minus_after_named_operator_is_a_sign", u"2 pow -1", u"2 pow ~1"},
                    NormaliseCase{"exponent_minus_is_a_sign_without_blanks", u"5-1.602E-19", u"5 - 1.602E~19"},
                    NormaliseCase{"exponent_plus_gets_no_blanks", u"3+1E+5", u"3 + 1E+5"},
                    NormaliseCase{"every_minus_after_an_exponent_mark_is_a_sign", u"1E-E-E-5-2", u"1E~E~E~5 - 2"},
                    NormaliseCase{"minus_after_function_is_a_subtraction", u"45 tan -5", u"45 tan - 5"},
                    NormaliseCase{"sign_before_bracket", u"-(2+3)", u"~(2 + 3)"},
                    NormaliseCase{"operator_without_left_operand_keeps_its_leading_blank", u"*3", u" * 3"},
                    NormaliseCase{"name_typed_with_a_blank_inside_is_not_spaced", u"3 s in + 1", u"3sin + 1"},
                    NormaliseCase{"named_operator_gets_blanks_on_both_sides", u"2pow3mod2", u"2 pow 3 mod 2"},
                    NormaliseCase{"empty_formula", u"", u""}),
    [](const testing::TestParamInfo<NormaliseCase>& row) { return std::string(row.param.name); });

TEST(Normaliser, first_built_in_test_formula_becomes_the_documented_form) {
    // The formula passes through ToInternalForms before it is normalised, which is why "epw" comes
    // out as "EPW". It also covers a typed run of blanks, a glued "45tan" and a trailing blank
    // that must vanish.
    const Text typed =
        u"-13+(-17-45tan sqrt epw pw2 2pw lg2 lg10-((33-11-18)sqrt*8)-5pw2)*(-37pow     -1) + 13 epw lg2 "
        u"lg10 "
        u"pw2 2pw gdm sqrt tan ";
    EXPECT_EQ(NormaliseFormula(ToInternalForms(typed)),
              u"~13 + (~17 - 45 tan sqrt EPW pw2 2pw lg2 lg10 - ((33 - 11 - 18) sqrt * 8) - 5 pw2) * (~37 pow ~1) "
              u"+ 13 EPW lg2 lg10 pw2 2pw gdm sqrt tan");
}

TEST(Normaliser, normalising_twice_changes_nothing_more) {
    // The first result already has single blanks and may be normalised again by a caller, so a
    // second run must reproduce it exactly.
    const Text once = NormaliseFormula(u"(45tan+17)+(452dg*(((127.1 2dg+0.707aSIN+1+23)pw2+4)*27))");
    EXPECT_EQ(NormaliseFormula(once), once);
}

TEST(Normaliser, a_field_full_of_exponent_signs_marks_each_of_them) {
    Text typed = u"1";
    Text normalised = u"1";
    // Builds 29,999 characters in which each minus follows an E. Only the final "5-1" holds a real
    // subtraction, which alone gets blanks.
    for (int i = 0; i < 14999; ++i) {
        typed += u"E-";
        normalised += u"E~";
    }
    EXPECT_EQ(NormaliseFormula(typed + u"5-1"), normalised + u"5 - 1");
}

TEST(Normaliser, a_field_full_of_pluses_keeps_only_the_addition) {
    // Every plus in the run follows the addition or another plus, so all 29,990 are dropped and
    // one operator is left.
    const Text pluses(29990, u'+');
    EXPECT_EQ(NormaliseFormula(u"1 + " + pluses + u"1"), u"1 + 1");
    Text typed = u"1";
    // Here each plus belongs to an exponent mark, so the opposite holds: none is dropped or spaced
    // until the closing "5+1".
    for (int i = 0; i < 14999; ++i) {
        typed += u"E+";
    }
    EXPECT_EQ(NormaliseFormula(typed + u"5+1"), typed + u"5 + 1");
}

TEST(Normaliser, mark_signs_turns_only_sign_minuses_into_markers) {
    // The first minus follows the operand 1 and stays. The next two each find an operator or a
    // marker before their blank, and the blanks after the markers close up.
    EXPECT_EQ(MarkSigns(u"1 - - - 3"), u"1 - ~~3");
    EXPECT_EQ(MarkSigns(u"5 + - + 3"), u"5 + ~3");
    EXPECT_EQ(MarkSigns(u" + 3"), u" + 3");
    EXPECT_EQ(MarkSigns(u" - 5"), u"~5");
    EXPECT_EQ(MarkSigns(u"( - 5)"), u"(~5)");
    EXPECT_EQ(MarkSigns(u"2 mod - 5"), u"2 mod ~5");
    EXPECT_EQ(MarkSigns(u"2 sqrt - 5"), u"2 sqrt - 5");
    EXPECT_EQ(MarkSigns(u"-"), u"~");
}

}  // namespace
}  // namespace corvala
