#pragma once

#include <array>
#include <vector>

#include "engine/text.h"
#include "results/language.h"
#include "results/selection_items.h"

// The bilingual message catalogue: fixed English and German sources, and the live tables of the
// current language that all code reads when it writes a message.
namespace corvala {

inline constexpr size_t kGeneralMessageCount = 51;
inline constexpr size_t kConditionMessageCount = 15;
inline constexpr size_t kCaptionTextCount = 6;

// Notices, limits, clipboard, file and plausibility messages and the pieces of composed lines.
extern const std::array<BilingualText, kGeneralMessageCount> GeneralMessages;
// The explanations of the condition reporter, indexed by condition number.
extern const std::array<BilingualText, kConditionMessageCount> ConditionMessages;
// The caption labels 1087 to 1092.
extern const std::array<BilingualText, kCaptionTextCount> CaptionTexts;

class Catalogue {
public:
    explicit Catalogue(Language language = Language::English) { Apply(language); }

    // Copies the sources of the language into the live tables. Lines already written elsewhere keep
    // their language, because they are copies.
    void Apply(Language language);
    Language language() const { return language_; }

    // An index outside a table gives an empty text, like the unused entries.
    const Text& General(int index) const;
    const Text& Condition(int index) const;
    const Text& Caption(int index) const;
    const std::vector<SelectionItem>& Items(SelectionList list) const;

    // General(0) + name + General(1). The name is passed as it is logged, apostrophes included
    // ("'rca1'", or "BMI'" and "'dec/hex/bin" with a single one).
    Text ClickNotice(TextView quotedName) const;
    // The same with the double-click ending, General(29).
    Text DoubleClickNotice(TextView quotedName) const;

private:
    Language language_ = Language::English;
    std::vector<Text> general_;
    std::vector<Text> condition_;
    std::vector<Text> caption_;
    std::array<std::vector<SelectionItem>, kSelectionLists.size()> items_;
};

}  // namespace corvala
