#include <gtest/gtest.h>

#include <vector>

#include "input/executed_calculations.h"
#include "tests/input/calculator_fixture.h"

namespace corvala::testing {
namespace {

std::vector<Text> Formulas(const ExecutedCalculations& calculations) {
    std::vector<Text> formulas;
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        formulas.emplace_back(calculations.formula(i));
    }
    return formulas;
}

// Each entry gives back its own formula whether it extends, repeats, shortens or leaves the text
// before it, and the characters are held once where formulas share their start.
TEST(ExecutedCalculations, give_back_every_formula_and_hold_shared_starts_once) {
    ExecutedCalculations calculations;
    const std::vector<Text> formulas = {u"5", u"5 + 3", u"5 + 3", u"5 +", u"5 + 3 * 2", u"", u"7 - 1", u"7", u"9"};
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        calculations.Append(formulas[i], Text(1, static_cast<char16_t>(u'a' + i)));
    }
    EXPECT_EQ(Formulas(calculations), formulas);
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        EXPECT_EQ(calculations.result(i), Text(1, static_cast<char16_t>(u'a' + i)));
    }
    // "5 + 3 * 2" holds the first five, "7 - 1" the next two and "9" its own.
    EXPECT_EQ(calculations.storedCharacters(), 9u + 5u + 1u);
}

// A long chain on the keypad shows a partial result at every "+": each is recorded with the whole
// field, which must not mean the whole field once per result.
TEST_F(CalculatorTest, a_keypad_chain_records_every_partial_result_with_storage_growing_linearly) {
    std::vector<Text> fieldAtResult;
    for (int i = 0; i < 2000; ++i) {
        Press({kDigit5, kPlus});
        if (i > 0) {
            fieldAtResult.push_back(input());
        }
    }
    const ExecutedCalculations& calculations = calculator_.record().executedCalculations();
    ASSERT_EQ(calculations.size(), fieldAtResult.size());
    EXPECT_EQ(Formulas(calculations), fieldAtResult);
    EXPECT_EQ(calculations.result(calculations.size() - 1), u"10000");
    EXPECT_LE(calculations.storedCharacters(), input().size());
}

}  // namespace
}  // namespace corvala::testing
