/*
 * Builds one set of owned texts per language from the bilingual sources and hands out references
 * into the live set. Apply selects that set and must run before a lookup, which the constructor
 * sees to. Lookups by number pass through Entry, which absorbs a bad index, while the selection
 * lists are indexed directly by their enum value. The click notices are joined from looked-up
 * pieces, so they follow the live language too.
 */
#include "results/catalogue.h"

#include <span>

namespace corvala {

namespace {

std::vector<Text> Fill(std::span<const BilingualText> source, Language language) {
    std::vector<Text> live;
    live.reserve(source.size());
    for (const BilingualText& text : source) {
        live.emplace_back(text.In(language));
    }
    return live;
}

const Text& Entry(const std::vector<Text>& table, int index) {
    // Static, because the caller receives a reference that must outlive this call.
    static const Text kNone;
    // The upper bound is exclusive: with the 6 captions, index 5 is the last entry, while 6 and -1
    // both give kNone.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) {
        return kNone;
    }
    return table[static_cast<size_t>(index)];
}

}  // namespace

const std::array<BilingualText, kCaptionTextCount> CaptionTexts{{
    {u"Input:", u"Eingabe:"},
    {u"Result:", u"Ergebnis:"},
    {u"Functions:", u"Funktionen:"},
    {u"Conversions:", u"Konvertierungen:"},
    {u"Constants:", u"Konstanten:"},
    {u"Commands:", u"Befehle:"},
}};

Catalogue::Tables::Tables(Language language)
    : general(Fill(GeneralMessages, language)),
      condition(Fill(ConditionMessages, language)),
      caption(Fill(CaptionTexts, language)) {
    // The enum value is the array index, so the values in kSelectionLists must stay below its
    // size. The item texts are stored a second time so that ItemTexts can return a reference
    // instead of building a vector per call.
    for (SelectionList list : kSelectionLists) {
        items[static_cast<size_t>(list)] = SelectionItems(list, language);
        for (const SelectionItem& item : items[static_cast<size_t>(list)]) {
            itemTexts[static_cast<size_t>(list)].push_back(item.text);
        }
    }
}

void Catalogue::Apply(Language language) {
    // The tables of a language never change, so every calculator of the process shares one copy of
    // each; a calculator starts without copying a text.
    static const Tables kEnglish(Language::English);
    // The first Apply builds both languages, whichever is asked for.
    static const Tables kGerman(Language::German);
    language_ = language;
    // Only the pointer moves: a reference fetched before the switch stays valid but still shows
    // the former language.
    live_ = language == Language::English ? &kEnglish : &kGerman;
}

const Text& Catalogue::General(Message message) const { return Entry(live_->general, static_cast<int>(message)); }

const Text& Catalogue::Condition(int index) const { return Entry(live_->condition, index); }

const Text& Catalogue::Caption(int index) const { return Entry(live_->caption, index); }

// Unlike the lookups through Entry there is no range check, so the value must be one of
// kSelectionLists.
const std::vector<SelectionItem>& Catalogue::Items(SelectionList list) const {
    return live_->items[static_cast<size_t>(list)];
}

const std::vector<Text>& Catalogue::ItemTexts(SelectionList list) const {
    return live_->itemTexts[static_cast<size_t>(list)];
}

Text Catalogue::ClickNotice(TextView quotedName) const {
    // A copy, since the appends below must not alter the shared table.
    Text notice = General(Message::ClickNoticeStart);
    notice += quotedName;
    notice += General(Message::ClickNoticeEnd);
    return notice;
}

Text Catalogue::DoubleClickNotice(TextView quotedName) const {
    Text notice = General(Message::ClickNoticeStart);
    notice += quotedName;
    notice += General(Message::DoubleClickNoticeEnd);
    return notice;
}

}  // namespace corvala
