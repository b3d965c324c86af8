/*
 * Checks the tooltip table row by row against fixed control ids and texts, then against
 * ButtonTable. Row() gives the tests the one-based row numbers they quote. Because rows are
 * addressed by position, a row inserted or removed in the middle shifts the later ones and fails
 * several tests at once. TooltipText is the lookup by language, whereas the english and german
 * fields show what a row itself holds.
 */
#include "controls/tooltip_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "controls/button_table.h"

namespace corvala {
namespace {

// Row(1) is element 0. The number must be at least 1, since 0 would wrap to the largest size_t.
// The returned reference stays usable only because TooltipTable() hands out storage that outlives
// the call.
const TooltipRow& Row(size_t number) { return TooltipTable()[number - 1]; }

TEST(TooltipTable, gives_each_control_at_most_one_row) {
    std::set<int> ids;
    for (const TooltipRow& row : TooltipTable()) {
        EXPECT_TRUE(ids.insert(row.controlId).second) << row.controlId;
    }
    EXPECT_EQ(ids.size(), kTooltipRowCount);
}

// Fixing a row near each end also fixes the number of rows between them.
TEST(TooltipTable, starts_and_ends_with_the_listed_rows) {
    EXPECT_EQ(Row(1).controlId, 1015);
    EXPECT_EQ(Text(Row(1).english), u"Clears the left list-box");
    EXPECT_EQ(Row(86).controlId, 1029);
    EXPECT_EQ(Text(Row(86).german), u"Stoppt Einträge in die Listbox 2");
}

TEST(TooltipTable, numbers_the_register_rows) {
    // Three blocks of six rows run in step with k: for k = 3 the offset is 2, so rows 54, 60 and
    // 66 belong to controls 1099, 1105 and 1111.
    for (int k = 1; k <= 6; ++k) {
        const Text n = FromAscii(std::to_string(k));
        const size_t offset = static_cast<size_t>(k - 1);
        EXPECT_EQ(Row(52 + offset).controlId, 1096 + k);
        EXPECT_EQ(Text(Row(52 + offset).english), u"Recall automatically stored value " + n);
        EXPECT_EQ(Text(Row(52 + offset).german), u"Abruf des automatisch gespeicherten Werts " + n);
        EXPECT_EQ(Row(58 + offset).controlId, 1102 + k);
        EXPECT_EQ(Text(Row(58 + offset).english), u"Save current result as value " + n);
        EXPECT_EQ(Text(Row(58 + offset).german), u"Speichere das aktuelle Ergebnis als Wert " + n);
        EXPECT_EQ(Row(64 + offset).controlId, 1108 + k);
        EXPECT_EQ(Text(Row(64 + offset).english), u"Recall manually stored value " + n);
        EXPECT_EQ(Text(Row(64 + offset).german), u"Abruf des manuell gespeicherten Werts " + n);
    }
}

TEST(TooltipTable, leaves_top_layer_without_german_and_button_one_without_any_text) {
    EXPECT_EQ(Row(71).controlId, 1096);
    EXPECT_FALSE(Row(71).english.empty());
    // The lookup must not fall back to the English text when the German one is empty.
    EXPECT_TRUE(TooltipText(Row(71), Language::German).empty());
    EXPECT_EQ(Row(87).controlId, 1000);
    EXPECT_TRUE(Row(87).english.empty());
    EXPECT_TRUE(Row(87).german.empty());
    // Rows 1 to 86 all have English text, and among them only row 71 lacks German. Row 87 is left
    // out because both of its texts are empty.
    for (size_t number = 1; number < 87; ++number) {
        EXPECT_FALSE(Row(number).english.empty()) << number;
        EXPECT_EQ(Row(number).german.empty(), number == 71) << number;
    }
}

TEST(TooltipTable, uses_the_english_text_in_german_for_four_rows) {
    for (size_t number : {31u, 49u, 50u, 51u}) {
        EXPECT_EQ(Row(number).german, Row(number).english) << number;
    }
    EXPECT_EQ(Text(Row(31).german), u"1dx");
    EXPECT_EQ(Text(Row(49).german), u"asin");
}

TEST(TooltipTable, keeps_the_texts_as_written) {
    // The comparisons are exact, so double spaces, superscripts and spelling all count; a change
    // to a text in the table has to be made here as well.
    EXPECT_EQ(Text(Row(24).german),
              u"Ergebnis (Exponent)  = x Logarithmus y (Basis), z.B. 17 log 4 => 17 Logarithmus zur Basis 4 = "
              u"2.043731421 (Exponent)");
    EXPECT_EQ(Text(Row(27).english),
              u"Calculates the magnitude of a complex number, e.g. input 3 MAG 4 => 5 [(3² + 4²)sqrt]");
    EXPECT_EQ(Text(Row(41).english),
              u"Sign of negative numbers, e.g. -0.123; please don't mix up the minus sign with the minus operator "
              u"below");
    EXPECT_EQ(Text(Row(43).german),
              u"Für die hexadezimale Eingabe von Zahlen bitt ein h vor die Zahl setzen, z.B. hA73F");
    EXPECT_EQ(Text(Row(70).german), u"Ersetze die Benutzereingabe duch das aktuelle Ergebnis");
    EXPECT_EQ(Text(TooltipText(Row(19), Language::English)), u"Decreases the calculator window size by 10 %");
}

TEST(TooltipTable, covers_the_register_buttons_and_every_command_button) {
    for (const ButtonSpec& button : ButtonTable) {
        // Buttons numbered below 57 are not examined here, so a missing row for one of them does
        // not fail this test.
        if (button.number >= 57) {
            // Rows are matched by control id, not by position. The begin and end iterators come
            // from separate calls, which works only while TooltipTable() returns the same
            // container each time.
            const bool hasRow = std::any_of(TooltipTable().begin(), TooltipTable().end(),
                                            [&](const TooltipRow& row) { return row.controlId == button.controlId; });
            EXPECT_TRUE(hasRow) << button.controlId;
        }
    }
}

}  // namespace
}  // namespace corvala
