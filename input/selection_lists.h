#pragma once

#include "input/core_parts.h"
#include "input/display_commands.h"
#include "input/token_processor.h"
#include "results/selection_items.h"

namespace corvala {

class FileCommands;

// The Functions, Conversions, Constants and Commands lists: a choice is logged, then hands a token
// to the keypad's processor, appends a literal or a random number to the input, or runs a command.
class SelectionLists {
public:
    SelectionLists(CoreParts& parts, TokenProcessor& tokens, DisplayCommands& display, FileCommands& files)
        : p_(parts), tokens_(tokens), display_(display), files_(files) {}

    // The user chose the item at that position of the list as it is shown now.
    void Choose(SelectionList list, int position);

private:
    void AppendToInput(const Text& text);
    void RunCommand(Command command);
    void ShowAllItems(SelectionList list);

    CoreParts& p_;
    TokenProcessor& tokens_;
    DisplayCommands& display_;
    FileCommands& files_;
};

}  // namespace corvala
