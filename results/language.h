#pragma once

#include "engine/text.h"

namespace corvala {

enum class Language { English, German };

// The settings file stores "English" or "Deutsch"; any other text counts as German as well.
constexpr Language LanguageOf(TextView languageName) {
    return languageName == u"English" ? Language::English : Language::German;
}

// One text of a fixed bilingual source table.
struct BilingualText {
    TextView english;
    TextView german;

    constexpr TextView In(Language language) const { return language == Language::English ? english : german; }
};

}  // namespace corvala
