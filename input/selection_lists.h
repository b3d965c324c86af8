#pragma once

#include "input/display_commands.h"
#include "input/field_access.h"
#include "input/interactive_state.h"
#include "input/message_boxes.h"
#include "input/random_pool.h"
#include "input/token_processor.h"
#include "input/window_size_commands.h"
#include "results/catalogue.h"
#include "results/message_log.h"
#include "results/selection_items.h"

namespace corvala {

class FileCommands;

// The Functions, Conversions, Constants and Commands lists: a choice is logged, then hands a token
// to the keypad's processor, appends a literal or a random number to the input, or runs a command.
class SelectionLists {
public:
    SelectionLists(TokenProcessor& tokens, DisplayCommands& display, FileCommands& files,
                   WindowSizeCommands& windowSize, FieldAccess& field, InteractiveState& state, MessageLog& log,
                   const Catalogue& catalogue, RandomPool& randomPool, MessageBoxes& messageBoxes)
        : tokens_(tokens),
          display_(display),
          files_(files),
          windowSize_(windowSize),
          field_(field),
          state_(state),
          log_(log),
          catalogue_(catalogue),
          randomPool_(randomPool),
          messageBoxes_(messageBoxes) {}

    // The user chose the item at that position of the list as it is shown now.
    void Choose(SelectionList list, int position);

private:
    void AppendToInput(const Text& text);
    void RunCommand(Command command);
    void ShowAllItems(SelectionList list);

    TokenProcessor& tokens_;
    DisplayCommands& display_;
    FileCommands& files_;
    WindowSizeCommands& windowSize_;
    FieldAccess& field_;
    InteractiveState& state_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    RandomPool& randomPool_;
    MessageBoxes& messageBoxes_;
};

}  // namespace corvala
