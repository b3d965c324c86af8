/*
 * Derives the session's button words from the table of window buttons and looks them up. Building
 * and lookup share one normalisation, so a word typed in capitals or with a blank still meets its
 * entry. The list is built once, on first use.
 */
#include "cli/button_words.h"

#include <algorithm>
#include <map>

#include "controls/button_table.h"
#include "controls/control_ids.h"
#include "engine/text.h"

namespace corvala::cli {

namespace {

std::string WordOf(TextView caption) {
    std::string word = ToUtf8(caption);
    for (char& c : word) {
        // Lowers only ASCII letters; multi-byte UTF-8 characters pass unchanged.
        c = c == ' ' ? '-' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return word;
}

bool IsCommandButton(const ButtonSpec& button) {
    return FindKeypadKey(button.controlId) == nullptr && button.controlId != control::kEnter;
}

std::vector<ButtonWord> BuildButtonWords() {
    std::map<std::string, int> captionCount;
    for (const ButtonSpec& button : ButtonTable) {
        if (IsCommandButton(button)) {
            ++captionCount[WordOf(button.caption)];
        }
    }
    // Counting beforehand lets even the first of several equal captions get a number: two "copy"
    // buttons become copy1 and copy2, a single one stays copy.
    std::map<std::string, int> numbered;
    std::vector<ButtonWord> words;
    for (const ButtonSpec& button : ButtonTable) {
        if (!IsCommandButton(button)) {
            continue;
        }
        std::string word = WordOf(button.caption);
        if (captionCount[word] > 1) {
            word += std::to_string(++numbered[word]);
        }
        words.push_back({std::move(word), button.controlId});
    }
    return words;
}

}  // namespace

const std::vector<ButtonWord>& ButtonWords() {
    static const std::vector<ButtonWord> words = BuildButtonWords();
    return words;
}

const ButtonWord* FindButtonWord(std::string_view word) {
    const std::string wanted = WordOf(FromUtf8(word));
    const std::vector<ButtonWord>& words = ButtonWords();
    const auto found = std::find_if(words.begin(), words.end(), [&](const ButtonWord& w) { return w.word == wanted; });
    // The pointer stays valid, as the static list is not changed once built.
    return found == words.end() ? nullptr : &*found;
}

}  // namespace corvala::cli
