/*
 * Checks the tables behind the four selection lists and the three test formulas. Most tests fetch
 * the items of one list in one language through SelectionItems and then check either fixed
 * positions or a property that each item must have. Positions are written as plain indexes, so
 * inserting or moving an item means updating several tests together. German and English are
 * compared index by index, except in the functions list, whose German order differs and which has
 * a test of its own.
 */
#include "results/selection_items.h"

#include <gtest/gtest.h>

namespace corvala {
namespace {

constexpr std::array kLanguages{Language::English, Language::German};

// The frame takes five characters on each side, so more than ten means there is text between them.
// Without the length check "***  ***" would pass: its 8 characters start and end correctly only
// because both halves share the two blanks.
bool IsFramedHeader(const Text& text) {
    return text.starts_with(u"***  ") && text.ends_with(u"  ***") && text.size() > 10;
}

TEST(SelectionLists, have_their_control_ids_and_log_messages) {
    EXPECT_EQ(ControlIdOf(SelectionList::Functions), 1060);
    EXPECT_EQ(ControlIdOf(SelectionList::Commands), 1061);
    EXPECT_EQ(ControlIdOf(SelectionList::Conversions), 1062);
    EXPECT_EQ(ControlIdOf(SelectionList::Constants), 1071);
    // The number in the message does not follow the control ids: Commands has the second id, 1061,
    // but reports as list 4.
    EXPECT_EQ(SelectionMessage(SelectionList::Functions), Message::SelectedInList1);
    EXPECT_EQ(SelectionMessage(SelectionList::Conversions), Message::SelectedInList2);
    EXPECT_EQ(SelectionMessage(SelectionList::Constants), Message::SelectedInList3);
    EXPECT_EQ(SelectionMessage(SelectionList::Commands), Message::SelectedInList4);
}

TEST(SelectionLists, are_found_by_control_id) {
    for (SelectionList list : kSelectionLists) {
        EXPECT_EQ(SelectionListOfControlId(ControlIdOf(list)), list);
    }
    // 1063 lies between the ids 1062 and 1071, so a lookup by range instead of by exact id would
    // fail here.
    EXPECT_EQ(SelectionListOfControlId(1063), std::nullopt);
}

TEST(SelectionItems, have_the_same_length_and_actions_in_both_languages) {
    // Indexed by the enumerator's value, so the sizes stand in the order Functions, Commands,
    // Conversions, Constants. Reordering the enumeration means reordering this array too.
    const std::array<size_t, 4> expectedSizes{21, 25, 31, 15};
    for (SelectionList list : kSelectionLists) {
        const auto english = SelectionItems(list, Language::English);
        const auto german = SelectionItems(list, Language::German);
        // The sizes are asserted, not just expected, because the loop below reads both lists with
        // one index and would run past the end of a shorter German list.
        ASSERT_EQ(english.size(), expectedSizes[static_cast<size_t>(list)]);
        ASSERT_EQ(german.size(), english.size());
        // The German functions stand in another order, so only their number can be compared here.
        if (list == SelectionList::Functions) {
            continue;
        }
        for (size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(german[i].action, english[i].action) << i;
            EXPECT_EQ(german[i].payload, english[i].payload) << i;
            EXPECT_EQ(german[i].command, english[i].command) << i;
        }
    }
}

TEST(SelectionItems, frame_every_header_and_only_headers_with_stars) {
    for (SelectionList list : kSelectionLists) {
        for (Language language : kLanguages) {
            for (const SelectionItem& item : SelectionItems(list, language)) {
                // Comparing the two truth values checks both directions: a header without its
                // frame fails, and so does an ordinary item that looks framed.
                EXPECT_EQ(IsFramedHeader(item.text), item.action == ItemAction::Header) << ToUtf8(item.text);
            }
        }
    }
}

TEST(SelectionItems, give_every_actionable_item_what_it_needs) {
    for (SelectionList list : kSelectionLists) {
        for (const SelectionItem& item : SelectionItems(list, Language::English)) {
            // Each of the three checks is an "if and only if": a token without a payload fails,
            // and so does a header or separator that carries a payload, a byte count or a command.
            const bool carriesPayload = item.action == ItemAction::Token || item.action == ItemAction::Literal;
            EXPECT_EQ(!item.payload.empty(), carriesPayload) << ToUtf8(item.text);
            EXPECT_EQ(item.randomBytes != 0, item.action == ItemAction::RandomNumber) << ToUtf8(item.text);
            EXPECT_EQ(item.command != Command::None, item.action == ItemAction::Command) << ToUtf8(item.text);
        }
    }
}

// The label and its token must move together. The token trnc goes from position 5 to 3 and 2ds
// from 3 to 4; if only the labels were reordered, choosing a German item would yield another
// function's token.
TEST(FunctionsList, swaps_three_german_positions_and_keeps_each_items_token) {
    const auto english = SelectionItems(SelectionList::Functions, Language::English);
    const auto german = SelectionItems(SelectionList::Functions, Language::German);
    EXPECT_EQ(english[3].text, u"Number of Days until the input Date");
    EXPECT_EQ(english[3].payload, u"2ds");
    EXPECT_EQ(english[5].text, u"Truncate (type-cast to integer)");
    EXPECT_EQ(english[5].payload, u"trnc");
    EXPECT_EQ(german[3].text, u"Abschneiden (type-cast integer)");
    EXPECT_EQ(german[3].payload, u"trnc");
    EXPECT_EQ(german[4].text, u"Anzahl an Tagen bis zu dem Datum");
    EXPECT_EQ(german[4].payload, u"2ds");
    EXPECT_EQ(german[5].text, u"Wochentag des eingegebenen Datums");
    EXPECT_EQ(german[5].payload, u"wdy");
    // These positions surround the reordered ones: at 6 the two languages must be in step again,
    // and 20 is the last item.
    for (size_t i : {0u, 1u, 2u, 6u, 20u}) {
        EXPECT_EQ(german[i].payload, english[i].payload) << i;
        EXPECT_EQ(german[i].action, english[i].action) << i;
    }
}

TEST(FunctionsList, offers_16_32_and_64_bit_random_numbers) {
    const auto items = SelectionItems(SelectionList::Functions, Language::English);
    EXPECT_EQ(items[17].text, u"***  Random Numbers:  ***");
    // The sizes are in bytes while the labels speak of bits: 2, 4 and 8 bytes make 16, 32 and 64
    // bits.
    EXPECT_EQ(items[18].randomBytes, 2);
    EXPECT_EQ(items[19].randomBytes, 4);
    EXPECT_EQ(items[20].randomBytes, 8);
    EXPECT_EQ(items[20].text, u"Create 64-bit random number");
}

TEST(FunctionsList, hands_the_engine_internal_names) {
    const auto items = SelectionItems(SelectionList::Functions, Language::English);
    EXPECT_EQ(items[8].payload, u"aSIH");
    EXPECT_EQ(items[16].payload, u"iBMI");
    EXPECT_EQ(items[15].text, u"Sum (left op + left op + 1 ... + right op)");
}

TEST(ConversionsList, starts_with_the_temperatures_and_has_seven_headers) {
    const auto items = SelectionItems(SelectionList::Conversions, Language::German);
    EXPECT_EQ(items[0].text, u"Celsius zu Fahrenheit");
    EXPECT_EQ(items[0].payload, u"c2f");
    EXPECT_EQ(items[3].text, u"***  Geschwindigkeit:  ***");
    EXPECT_EQ(items[11].text, u"Fuß zu Meter");
    EXPECT_EQ(items[30].payload, u"pes");
    size_t headers = 0;
    for (const SelectionItem& item : items) {
        headers += item.action == ItemAction::Header ? 1 : 0;
    }
    EXPECT_EQ(headers, 7u);
}

TEST(ConstantsList, appends_the_engines_constant_names) {
    const auto items = SelectionItems(SelectionList::Constants, Language::English);
    for (const SelectionItem& item : items) {
        EXPECT_EQ(item.action, ItemAction::Literal);
    }
    // Payloads are compared as text, not by value, so the spellings E23 and EE-27 must both stay
    // exactly as they are.
    EXPECT_EQ(items[0].payload, u"6.022E23");
    EXPECT_EQ(items[10].payload, u"1.674EE-27");
    EXPECT_EQ(items[13].payload, u"6.674EE-11");
    EXPECT_EQ(SelectionItems(SelectionList::Constants, Language::German)[13].text,
              u"Newton'sche Gravitationskonstante");
}

TEST(CommandsList, has_five_separators_of_72_dashes) {
    EXPECT_EQ(Text(kSelectionSeparator), Text(72, u'-'));
    for (Language language : kLanguages) {
        const auto items = SelectionItems(SelectionList::Commands, language);
        std::vector<size_t> separators;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].action == ItemAction::Separator) {
                EXPECT_EQ(items[i].text, kSelectionSeparator);
                separators.push_back(i);
            }
        }
        // Five separators among 25 items leave 20 others, in groups of 1, 4, 6, 2, 4 and 3; the
        // next test finds 20 commands.
        EXPECT_EQ(separators, (std::vector<size_t>{1, 6, 13, 16, 21}));
    }
}

TEST(CommandsList, runs_each_command_exactly_once_in_order) {
    const auto items = SelectionItems(SelectionList::Commands, Language::English);
    std::vector<Command> commands;
    for (const SelectionItem& item : items) {
        if (item.action == ItemAction::Command) {
            commands.push_back(item.command);
        }
    }
    ASSERT_EQ(commands.size(), 20u);
    // Position i must hold the command with the value i + 1, which rules out gaps, duplicates and
    // a changed order at once. For example, item 24 has five separators before it, so it is the
    // command at index 19 and must have the value 20.
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(commands[i]), i + 1) << i;
    }
    EXPECT_EQ(items[0].text, u"Restore the Original Window Size");
    EXPECT_EQ(items[14].command, Command::SetMaximumPrecision);
    EXPECT_EQ(items[24].command, Command::LoadTestCalculation3);
}

TEST(CommandsList, names_the_commands_in_german) {
    const auto items = SelectionItems(SelectionList::Commands, Language::German);
    EXPECT_EQ(items[2].text, u"Öffne die Hilfe Datei (in Englischer Sprache)");
    EXPECT_EQ(items[12].text, u"Lösche alle Export Dateien");
    EXPECT_EQ(items[22].text, u"Lade die Test-Berechnung 1");
}

TEST(TestFormula, has_three_formulas_of_the_known_lengths_ending_in_one_blank) {
    const std::array<size_t, 3> lengths{121, 80, 111};
    for (int n = 1; n <= 3; ++n) {
        const TextView formula = TestFormula(n);
        EXPECT_EQ(formula.size(), lengths[static_cast<size_t>(n - 1)]) << n;
        // Exactly one blank at the end: a formula without it fails the first half of the
        // condition, one with two blanks the second.
        EXPECT_TRUE(formula.ends_with(u" ") && !formula.ends_with(u"  ")) << n;
    }
    EXPECT_TRUE(Contains(TestFormula(1), u"(-37pow     -1)"));
    EXPECT_TRUE(Contains(TestFormula(2), u")+      123456 + 0.12345atah "));
    EXPECT_TRUE(TestFormula(3).starts_with(u"(45tan+17)+(452dg*"));
}

// The valid numbers are 1 to 3; the neighbours on both sides and a negative number must give an
// empty text.
TEST(TestFormula, is_empty_for_any_other_number) {
    EXPECT_TRUE(TestFormula(0).empty());
    EXPECT_TRUE(TestFormula(4).empty());
    EXPECT_TRUE(TestFormula(-1).empty());
}

}  // namespace
}  // namespace corvala
