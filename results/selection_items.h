#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/text.h"
#include "results/language.h"
#include "results/message.h"

// The four drop-down lists under the keypad: their items in both languages and what each item does.
namespace corvala {

enum class SelectionList { Functions, Commands, Conversions, Constants };

inline constexpr std::array<SelectionList, 4> kSelectionLists{SelectionList::Functions, SelectionList::Commands,
                                                              SelectionList::Conversions, SelectionList::Constants};

// 1060, 1061, 1062 and 1071.
int ControlIdOf(SelectionList list);
std::optional<SelectionList> SelectionListOfControlId(int controlId);

// The GeneralMessages entry (22..25) that follows the quoted item text in the log line of a choice.
Message SelectionMessage(SelectionList list);

enum class ItemAction {
    Header,        // only logged
    Separator,     // Commands list only: neither logged nor acted on
    Token,         // handed to the token processor like a function button's token
    Literal,       // appended to the input field
    RandomNumber,  // randomBytes bytes of the random pool appended as hexadecimal
    Command,
};

// One per command entry of the Commands list, in list order.
enum class Command {
    None,
    RestoreOriginalWindowSize,
    OpenHelpManualEnglish,
    OpenHelpManualGerman,
    ShowPriorities,
    ShowUserSettings,
    OpenCalculatorDirectory,
    OpenHelpDirectory,
    OpenSettingsDirectory,
    OpenExportsDirectory,
    OpenExecutedCalculations,
    ClearExportsDirectory,
    SetMaximumPrecision,
    SetMinimumPrecision,
    ShowAllFunctions,
    ShowAllConversions,
    ShowAllConstants,
    ShowAllCommands,
    LoadTestCalculation1,
    LoadTestCalculation2,
    LoadTestCalculation3,
};

struct SelectionItem {
    Text text;
    ItemAction action = ItemAction::Header;
    Text payload;  // the token or the literal
    int randomBytes = 0;
    Command command = Command::None;
};

// The Commands list's separator item: 72 '-'.
inline constexpr TextView kSelectionSeparator =
    u"------------------------------------------------------------------------";

// The items of a list in the display order of the language. The German Functions list shows three
// items in another order; every item keeps the action of its own row wherever it stands.
std::vector<SelectionItem> SelectionItems(SelectionList list, Language language);

// The formulas of "Load Test Calculation 1" to "3" (n = 1..3); empty for any other n.
TextView TestFormula(int n);

}  // namespace corvala
