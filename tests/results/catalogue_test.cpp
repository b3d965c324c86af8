/*
 * Pins the wording of the English and German texts and the way a catalogue serves them. The source
 * tables hold both languages side by side and are read here by bare index, so inserting or moving
 * an entry breaks these tests as well as the messages. A Catalogue shows one language at a time;
 * Apply switches its messages, conditions, captions and list items together. Click notices are put
 * together from short pieces around a button name, which is why blanks at the ends of texts
 * matter.
 */
#include "results/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvala {
namespace {

// std::count returns a signed number; the cast lets it be compared with unsigned literals without
// a sign warning.
size_t CountOf(TextView text, char16_t c) { return static_cast<size_t>(std::count(text.begin(), text.end(), c)); }

// The comparison is exact in case and length, and whatever fails it falls back to German, the
// empty name included.
TEST(LanguageOf, only_the_exact_name_english_selects_english) {
    EXPECT_EQ(LanguageOf(u"English"), Language::English);
    EXPECT_EQ(LanguageOf(u"Deutsch"), Language::German);
    EXPECT_EQ(LanguageOf(u"english"), Language::German);
    EXPECT_EQ(LanguageOf(u"English "), Language::German);
    EXPECT_EQ(LanguageOf(u""), Language::German);
}

TEST(CatalogueSources, keep_the_odd_blanks_and_spellings_of_the_texts) {
    // These texts are compared character by character. Entry 9 has no blank before the quote while
    // entry 8 has one, and the blanks after the percent sign differ between entries 13 and 14 and
    // between the two languages of 14, so they cannot be derived from each other.
    EXPECT_EQ(Text(GeneralMessages[9].german), u"Die Schaltfläche'prec+' wurde angeklickt. Die neue Genauigkeit ist: ");
    EXPECT_EQ(Text(GeneralMessages[8].german),
              u"Die Schaltfläche 'prec-' wurde angeklickt. Die neue Genauigkeit ist: ");
    EXPECT_EQ(Text(GeneralMessages[13].english), u"The maximum dialog size of 400 %  was already achieved.");
    EXPECT_EQ(Text(GeneralMessages[14].english), u"The minimum dialog size of 50 % was already achieved.");
    EXPECT_EQ(Text(GeneralMessages[14].german), u"Die minimale Dialoggröße von 50 %  wurde bereits erreicht.");
    EXPECT_EQ(Text(GeneralMessages[16].english), u"The Windows clip-board could not be opened");
    EXPECT_EQ(Text(GeneralMessages[28].english), u"Number of the activated previous Calulation = ");
    EXPECT_EQ(Text(GeneralMessages[33].english),
              u"Attention, the following file could not be deleted within the _Exports sub-directoty: ");
    EXPECT_EQ(Text(GeneralMessages[30].english),
              u"Attention, the number of opening and closing brackets do not match ");
    EXPECT_EQ(Text(ConditionMessages[2].german),
              u"Die Taste '=' von der Programmoberfläche oder der Tastatur wurde verwendet.");
}

TEST(CatalogueSources, start_and_end_the_composed_pieces_with_their_blanks) {
    // The pieces are joined without adding anything between them: "The " + "'rca1'" + " button was
    // clicked. " reads correctly only because each piece brings its own blanks.
    EXPECT_EQ(Text(GeneralMessages[0].english), u"The ");
    EXPECT_EQ(Text(GeneralMessages[1].english), u" button was clicked. ");
    EXPECT_EQ(Text(GeneralMessages[1].german), u" Button wurde angeklickt. ");
    EXPECT_EQ(Text(GeneralMessages[20].english), u" The invalid character was: ");
    EXPECT_EQ(Text(GeneralMessages[29].german), u" Button wurde doppelt angeklickt. ");
}

TEST(CatalogueSources, word_the_notices_the_text_left_open) {
    // These two notices are whole sentences with the button name inside, unlike those composed
    // from entries 0 and 1, so a changed button name or precision limit has to be edited here by
    // hand.
    EXPECT_EQ(Text(GeneralMessages[11].english),
              u"The 'prec+' button was clicked. The maximum precision of 20 was already achieved.");
    EXPECT_EQ(Text(GeneralMessages[11].german),
              u"Die Schaltfläche'prec+' wurde angeklickt. Die maximale Genauigkeit von 20 wurde bereits erreicht.");
    EXPECT_EQ(Text(GeneralMessages[46].english),
              u"Attention, a stored value can only be recalled where a number may stand: into an empty input "
              u"field, after an operator or after an opening bracket.");
    EXPECT_EQ(Text(GeneralMessages[46].german),
              u"Achtung, ein gespeicherter Wert kann nur dort abgerufen werden, wo eine Zahl stehen darf: in ein "
              u"leeres Eingabefeld, nach einem Operator oder nach einer öffnenden Klammer.");
}

TEST(CatalogueSources, leave_the_unused_entries_empty_in_both_languages) {
    // The entries stay in the table as empty places so that the ones behind them keep their index,
    // such as 46 between 44 and 47.
    for (size_t index : {44u, 47u, 48u, 49u, 50u}) {
        EXPECT_TRUE(GeneralMessages[index].english.empty()) << index;
        EXPECT_TRUE(GeneralMessages[index].german.empty()) << index;
    }
    EXPECT_TRUE(ConditionMessages[6].english.empty());
    EXPECT_TRUE(ConditionMessages[6].german.empty());
}

TEST(CatalogueSources, fill_every_other_entry_in_both_languages) {
    for (size_t index = 0; index < GeneralMessages.size(); ++index) {
        // Comparing emptiness with this flag checks both directions: a listed entry that gets a
        // text fails, and so does any other entry that loses its text.
        const bool unused = index == 44 || (index >= 47 && index <= 50);
        EXPECT_EQ(GeneralMessages[index].english.empty(), unused) << index;
        EXPECT_EQ(GeneralMessages[index].german.empty(), unused) << index;
    }
    for (size_t index = 0; index < ConditionMessages.size(); ++index) {
        EXPECT_EQ(ConditionMessages[index].english.empty(), index == 6) << index;
    }
}

TEST(CatalogueSources, break_the_priorities_and_settings_texts_into_real_lines) {
    // Seven line breaks make eight lines. The counts are the same in both languages, so a line
    // added to one translation has to be added to the other.
    EXPECT_EQ(CountOf(GeneralMessages[36].english, u'\n'), 7u);
    EXPECT_EQ(CountOf(GeneralMessages[36].german, u'\n'), 7u);
    EXPECT_EQ(CountOf(GeneralMessages[37].english, u'\n'), 5u);
    EXPECT_EQ(CountOf(GeneralMessages[37].german, u'\n'), 5u);
    EXPECT_FALSE(Contains(GeneralMessages[36].english, u"\\n"));
    // The rule of dashes has a line break on both sides, so its length must match exactly; 42 or
    // 44 dashes would not be found.
    EXPECT_TRUE(Contains(GeneralMessages[36].english, u":\n" + Text(43, u'-') + u"\n1. All functions"));
    EXPECT_TRUE(Contains(GeneralMessages[37].english, u":\n" + Text(47, u'-') + u"\n1. Language\n"));
    EXPECT_TRUE(Contains(GeneralMessages[37].german, u":\n" + Text(59, u'-') + u"\n1. Sprache\n"));
}

TEST(CatalogueSources, name_the_six_captions) {
    EXPECT_EQ(Text(CaptionTexts[0].english), u"Input:");
    EXPECT_EQ(Text(CaptionTexts[1].german), u"Ergebnis:");
    EXPECT_EQ(Text(CaptionTexts[5].german), u"Befehle:");
}

TEST(Catalogue, starts_in_english) {
    // Constructed without a language, the catalogue must already be usable; there is no call to
    // Apply first.
    const Catalogue catalogue;
    EXPECT_EQ(catalogue.language(), Language::English);
    EXPECT_EQ(catalogue.General(Message::NewFormat), u"The new format is: ");
}

TEST(Catalogue, apply_switches_every_live_table_to_the_language) {
    Catalogue catalogue;
    catalogue.Apply(Language::German);
    EXPECT_EQ(catalogue.language(), Language::German);
    EXPECT_EQ(catalogue.General(Message::NewFormat), u"Das neue Format ist: ");
    EXPECT_EQ(catalogue.Condition(12), u"Ein ungültiges Zeichen wurde im Benutzer-Eingabefeld erkannt.");
    EXPECT_EQ(catalogue.Caption(2), u"Funktionen:");
    EXPECT_EQ(catalogue.Items(SelectionList::Constants)[2].text, u"Erdbeschleunigung");

    // Switching back must restore the first texts in full, so Apply may not alter the source
    // tables or leave any German entry behind.
    catalogue.Apply(Language::English);
    EXPECT_EQ(catalogue.General(Message::NewFormat), u"The new format is: ");
    EXPECT_EQ(catalogue.Condition(12), u"An invalid character was recognized within the user input field.");
    EXPECT_EQ(catalogue.Caption(2), u"Functions:");
    EXPECT_EQ(catalogue.Items(SelectionList::Constants)[2].text, u"Earth Gravity");
}

TEST(Catalogue, text_taken_before_a_switch_keeps_its_language) {
    Catalogue catalogue(Language::English);
    // The text is held in a Text of its own, so lines already written do not change when the
    // language does.
    const Text written = catalogue.General(Message::FormulaProcessingError);
    catalogue.Apply(Language::German);
    EXPECT_EQ(written, u"An error has occurred during formula processing => for details see left listbox.");
}

TEST(Catalogue, holds_the_selection_lists_in_full_in_both_languages) {
    for (Language language : {Language::English, Language::German}) {
        const Catalogue catalogue(language);
        // The counts must agree between the languages because a list is operated by row number.
        // The last function is row 20, for instance, and a missing translation would shift the
        // rows behind it.
        EXPECT_EQ(catalogue.Items(SelectionList::Functions).size(), 21u);
        EXPECT_EQ(catalogue.Items(SelectionList::Conversions).size(), 31u);
        EXPECT_EQ(catalogue.Items(SelectionList::Constants).size(), 15u);
        EXPECT_EQ(catalogue.Items(SelectionList::Commands).size(), 25u);
    }
}

TEST(Catalogue, gives_an_empty_text_for_an_index_outside_a_table) {
    const Catalogue catalogue;
    // Both ends are tried: -1 lies before the first entry and kGeneralMessageCount is the first
    // index behind the last one. The lookup answers with an empty text instead of reading outside
    // the table.
    EXPECT_EQ(catalogue.General(static_cast<Message>(-1)), u"");
    EXPECT_EQ(catalogue.General(static_cast<Message>(kGeneralMessageCount)), u"");
    EXPECT_EQ(catalogue.Condition(15), u"");
    // The captions run from 0 to 5, so 6 is the first index without one.
    EXPECT_EQ(catalogue.Caption(6), u"");
}

TEST(Catalogue, composes_click_notices_from_the_quoted_name) {
    Catalogue catalogue(Language::English);
    // The caller supplies the quotes as part of the name. They are inserted as given and neither
    // added nor completed, as the one-sided quotes of the next two names show.
    EXPECT_EQ(catalogue.ClickNotice(u"'rca1'"), u"The 'rca1' button was clicked. ");
    EXPECT_EQ(catalogue.ClickNotice(u"BMI'"), u"The BMI' button was clicked. ");
    // A notice ends in a blank, so a second message can follow directly; the caller adds the value
    // and the closing full stop.
    EXPECT_EQ(
        catalogue.ClickNotice(u"'dec/hex/bin") + catalogue.General(Message::NewFormat) + Text(u"hexadecimal") + u".",
        u"The 'dec/hex/bin button was clicked. The new format is: hexadecimal.");
    EXPECT_EQ(catalogue.DoubleClickNotice(u"'('"), u"The '(' button was double-clicked. ");

    // The pieces around the name are looked up at the time of the call, so the same object now
    // composes German notices.
    catalogue.Apply(Language::German);
    EXPECT_EQ(catalogue.ClickNotice(u"'Clear LB1'"), u"Der 'Clear LB1' Button wurde angeklickt. ");
    EXPECT_EQ(catalogue.DoubleClickNotice(u"')'"), u"Der ')' Button wurde doppelt angeklickt. ");
}

}  // namespace
}  // namespace corvala
