/*
 * Chooses the message language from locale values, so that de_DE.UTF-8 gives Deutsch and C gives
 * English.
 */
#include "cli/locale_language.h"

#include <cstdlib>
#include <string_view>

namespace corvala::cli {

std::string LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0') {
            // The first usable value decides alone: LC_ALL=C gives English even beside a German
            // LANG.
            return std::string_view(value).starts_with("de") ? "Deutsch" : "English";
        }
    }
    return "English";
}

std::string LanguageOfEnvironment() {
    return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace corvala::cli
