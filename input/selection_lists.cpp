/*
 * Turns a choice from one of the four lists into its effect. Choose looks up the item's text, logs
 * it and then acts on the item's action: tokens take the keypad's path, literals and random
 * numbers are appended to the input, and commands go to RunCommand. That in turn delegates to the
 * parts for files, window size, precision and message boxes, or writes to the log or the input
 * field itself.
 */
#include "input/selection_lists.h"

#include "input/file_commands.h"

namespace corvala {

void SelectionLists::Choose(SelectionList list, int position) {
    const std::vector<SelectionItem>& items = catalogue_.Items(list);
    // A position outside the list, such as -1, gives an empty text instead of reading past the
    // items.
    const Text text = position >= 0 && static_cast<size_t>(position) < items.size()
                          ? items[static_cast<size_t>(position)].text
                          : Text();
    // In the commands list a separator is dropped before it is logged. Headers, and separators met
    // in another list, are logged first and stopped by the switch below.
    if (list == SelectionList::Commands && text == kSelectionSeparator) {
        return;
    }
    log_.AppendToLB1(u"'" + text + catalogue_.General(SelectionMessage(list)));
    // The item is found by its text, not its position: where two items share a text, the first one
    // decides the action.
    const SelectionItem* chosen = nullptr;
    for (const SelectionItem& item : items) {
        if (item.text == text) {
            chosen = &item;
            break;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    switch (chosen->action) {
        case ItemAction::Header:
        case ItemAction::Separator: return;
        case ItemAction::Token: tokens_.ProcessButtonToken(chosen->payload); return;
        case ItemAction::Literal: AppendToInput(chosen->payload); return;
        case ItemAction::RandomNumber:
            // Two hex digits stand for each byte, so 4 bytes ask for a width of 8. Take collects
            // the bytes in 64 bits, which hold at most 8 of them.
            AppendToInput(RenderHexWidth(randomPool_.Take(chosen->randomBytes), chosen->randomBytes * 2));
            return;
        case ItemAction::Command: RunCommand(chosen->command); return;
    }
}

// Adds to the end of the input wherever the caret stands, unlike a token, which goes in at the
// insertion point. The text is read with internal names, the form in which the token processor
// later compares it with previousInput.
void SelectionLists::AppendToInput(const Text& text) {
    const Text input = field_.Read(FieldAccess::NameForms::Internal) + text;
    field_.Write(input);
    // Not typed by the user: the token processor must not take it for keyboard input.
    state_.previousInput = input;
}

// Headers and separators are listed along with the items that can be chosen, in the catalogue's
// order.
void SelectionLists::ShowAllItems(SelectionList list) {
    log_.AppendToLB1(kSeparatorLine);
    for (const SelectionItem& item : catalogue_.Items(list)) {
        log_.AppendToLB1(item.text);
    }
}

void SelectionLists::RunCommand(Command command) {
    switch (command) {
        case Command::None: return;
        case Command::RestoreOriginalWindowSize: windowSize_.RestoreOriginalSize(); return;
        case Command::OpenHelpManualEnglish: files_.OpenManual(Language::English); return;
        case Command::OpenHelpManualGerman: files_.OpenManual(Language::German); return;
        // These requests count towards the message box budget, so after five in a run the choice
        // is still logged but shows no box.
        case Command::ShowPriorities: messageBoxes_.Request(catalogue_.General(Message::Priorities)); return;
        case Command::ShowUserSettings: messageBoxes_.Request(catalogue_.General(Message::UserSettings)); return;
        case Command::OpenCalculatorDirectory: files_.OpenFolder(FolderKind::Base); return;
        case Command::OpenHelpDirectory: files_.OpenFolder(FolderKind::Help); return;
        case Command::OpenSettingsDirectory: files_.OpenFolder(FolderKind::Settings); return;
        case Command::OpenExportsDirectory: files_.OpenFolder(FolderKind::Exports); return;
        case Command::OpenExecutedCalculations:
            files_.ExportExecutedCalculations(FileCommands::AfterWriting::Open);
            return;
        case Command::ClearExportsDirectory: files_.ClearExportsFolder(); return;
        case Command::SetMaximumPrecision: display_.SetPrecision(kMaxPrecision); return;
        case Command::SetMinimumPrecision: display_.SetPrecision(kMinPrecision); return;
        case Command::ShowAllFunctions: ShowAllItems(SelectionList::Functions); return;
        case Command::ShowAllConversions: ShowAllItems(SelectionList::Conversions); return;
        case Command::ShowAllConstants: ShowAllItems(SelectionList::Constants); return;
        case Command::ShowAllCommands: ShowAllItems(SelectionList::Commands); return;
        // The test formula takes the place of the whole input, where AppendToInput would keep what
        // is there.
        case Command::LoadTestCalculation1: field_.Write(Text(TestFormula(1))); return;
        case Command::LoadTestCalculation2: field_.Write(Text(TestFormula(2))); return;
        case Command::LoadTestCalculation3: field_.Write(Text(TestFormula(3))); return;
    }
}

}  // namespace corvala
