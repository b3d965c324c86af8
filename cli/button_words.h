#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvala::cli {

// A window button that the interactive session offers as ":word".
struct ButtonWord {
    std::string word;  // without the colon
    int controlId;
};

// The command buttons of the window's button table, that is every button but the keypad keys (which are
// typed) and ENTER (which the Return key is). A word is the button's caption in lower case with blanks
// as "-"; buttons that share a caption ("copy", "Copy Line", "Save-to-File") are numbered in table
// order ("copy1", "copy2").
const std::vector<ButtonWord>& ButtonWords();

// The button for a word, in any letter case; nullptr for none.
const ButtonWord* FindButtonWord(std::string_view word);

}  // namespace corvala::cli
