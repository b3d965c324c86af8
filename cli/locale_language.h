#pragma once

#include <string>

namespace corvala::cli {

// "Deutsch" when the locale that decides the language of messages is a German one (LC_ALL, else
// LC_MESSAGES, else LANG, the first that is set and not empty, starting with "de"), else "English".
// Only the language is taken from the locale; numbers are read and written the same everywhere.
std::string LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The same for the process's environment.
std::string LanguageOfEnvironment();

}  // namespace corvala::cli
