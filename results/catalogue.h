#pragma once

#include <array>
#include <vector>

#include "engine/text.h"
#include "results/language.h"
#include "results/message.h"
#include "results/selection_items.h"

// The bilingual message catalogue: fixed English and German sources, and the live tables of the
// current language that all code reads when it writes a message.
namespace corvala {

inline constexpr size_t kGeneralMessageCount = 59;
inline constexpr size_t kConditionMessageCount = 15;
inline constexpr size_t kCaptionTextCount = 6;
// Where the failure texts of the manuals (general messages 26 and 27) name the manual's path.
inline constexpr TextView kPathMarker = u"{path}";

// Notices, limits, clipboard, file and plausibility messages and the pieces of composed lines.
extern const std::array<BilingualText, kGeneralMessageCount> GeneralMessages;
// The explanations of the condition reporter, indexed by condition number.
extern const std::array<BilingualText, kConditionMessageCount> ConditionMessages;
// The caption labels 1087 to 1092.
extern const std::array<BilingualText, kCaptionTextCount> CaptionTexts;

class Catalogue {
public:
    explicit Catalogue(Language language = Language::English) { Apply(language); }

    // Makes the tables of the language the live ones. Lines already written elsewhere keep their
    // language, because they are copies.
    void Apply(Language language);
    Language language() const { return language_; }

    // An index outside a table gives an empty text, like the unused entries.
    const Text& General(Message message) const;
    const Text& Condition(int index) const;
    const Text& Caption(int index) const;
    const std::vector<SelectionItem>& Items(SelectionList list) const;
    // The texts of the items, as a selection list shows them.
    const std::vector<Text>& ItemTexts(SelectionList list) const;

    // ClickNoticeStart + name + ClickNoticeEnd. The name is passed as it is logged, apostrophes included
    // ("'rca1'", or "BMI'" and "'dec/hex/bin" with a single one).
    Text ClickNotice(TextView quotedName) const;
    // The same with the double-click ending, DoubleClickNoticeEnd.
    Text DoubleClickNotice(TextView quotedName) const;

private:
    struct Tables {
        explicit Tables(Language language);
        std::vector<Text> general;
        std::vector<Text> condition;
        std::vector<Text> caption;
        std::array<std::vector<SelectionItem>, kSelectionLists.size()> items;
        std::array<std::vector<Text>, kSelectionLists.size()> itemTexts;
    };

    Language language_ = Language::English;
    const Tables* live_ = nullptr;
};

}  // namespace corvala
