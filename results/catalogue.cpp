#include "results/catalogue.h"

#include <span>

namespace corvala {

namespace {

void Fill(std::vector<Text>& live, std::span<const BilingualText> source, Language language) {
    live.clear();
    live.reserve(source.size());
    for (const BilingualText& text : source) {
        live.emplace_back(text.In(language));
    }
}

const Text& Entry(const std::vector<Text>& table, int index) {
    static const Text kNone;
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

void Catalogue::Apply(Language language) {
    language_ = language;
    Fill(general_, GeneralMessages, language);
    Fill(condition_, ConditionMessages, language);
    Fill(caption_, CaptionTexts, language);
    for (SelectionList list : kSelectionLists) {
        items_[static_cast<size_t>(list)] = SelectionItems(list, language);
    }
}

const Text& Catalogue::General(int index) const { return Entry(general_, index); }

const Text& Catalogue::Condition(int index) const { return Entry(condition_, index); }

const Text& Catalogue::Caption(int index) const { return Entry(caption_, index); }

const std::vector<SelectionItem>& Catalogue::Items(SelectionList list) const {
    return items_[static_cast<size_t>(list)];
}

Text Catalogue::ClickNotice(TextView quotedName) const {
    Text notice = General(0);
    notice += quotedName;
    notice += General(1);
    return notice;
}

Text Catalogue::DoubleClickNotice(TextView quotedName) const {
    Text notice = General(0);
    notice += quotedName;
    notice += General(29);
    return notice;
}

}  // namespace corvala
