/*
 * Handles the buttons that change the input field, its font step and the result field's scrollbar,
 * or copy either text to the clipboard. Edits read the field in internal name forms and write it
 * back through the field access, which converts to display forms. Removing characters also relies
 * on the text remembered from the previous press, shared through the interactive state.
 */
#include "input/editing_commands.h"

#include "engine/c_number.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"

namespace corvala {

void EditingCommands::RemoveCharacter(TextView logName, End end) {
    const bool last = end == End::Last;
    InteractiveState& s = state_;
    log_.AppendClickNotice(logName);
    ++s.formulaModeCounter;
    conditions_.Report(Condition::BackOrDelUsed, Text());
    s.lastFormulaText.clear();
    const Text lower = ToLower(field_.Read(FieldAccess::NameForms::Internal));
    // While the field still shows what the previous press wrote, continue from that text, whose
    // letter case the lower-casing below would otherwise lose.
    Text text;
    // Both sides are compared in lower case, so a difference in case alone still continues from
    // the memory. With "aSIN(1" remembered and unchanged in the field, back leaves "aSIN(" with
    // its capitals intact.
    if (!s.backDelMemory.empty() && ToLower(s.backDelMemory) == lower) {
        text = s.backDelMemory;
    } else {
        text = lower;
        // The two tables are paired by index, so a name added to one needs its partner at the same
        // place in the other.
        for (size_t i = 0; i < LowerCaseNames.size(); ++i) {
            ReplaceAll(text, LowerCaseNames[i], UpperCaseNames[i]);
        }
    }
    // On an empty text, size() - 1 would wrap round to a huge position and erase would throw.
    if (!text.empty()) {
        text.erase(last ? text.size() - 1 : 0, 1);
    }
    // Stored before the write, because setting the field's text runs the change handler, which
    // would otherwise meet the old memory.
    s.backDelMemory = text;
    field_.Write(text);
}

void EditingCommands::Clear() {
    log_.AppendClickNotice(u"'Clear User Input'");
    // Set directly on the field, without the focus and caret move that Write adds.
    field_.field().SetText(Text());
    resultField_.Show(Text());
    reset_.Run();
}

void EditingCommands::Format() {
    log_.AppendClickNotice(u"'Format User Input'");
    field_.Write(NormaliseFormula(field_.Read(FieldAccess::NameForms::Internal)));
}

void EditingCommands::ChangeFontSize(Step direction) {
    const bool larger = direction == Step::Up;
    int& step = resultField_.inputFontSize;
    Text message;
    // The step stays within 3 to 7: font+ at 6 gives 7, and a further press only logs the maximum
    // notice. The surface and the field are still refreshed below in that case.
    if (larger && step >= 7) {
        message = catalogue_.General(Message::MaximumFontSize);
    } else if (!larger && step <= 3) {
        message = catalogue_.General(Message::MinimumFontSize);
    } else {
        step += larger ? 1 : -1;
        message = catalogue_.General(Message::NewFontSize) + FormatInteger(step) + u".";
    }
    log_.AppendToLB1(catalogue_.ClickNotice(larger ? u"'font+'" : u"'font-'") + message);
    surface_.SetInputFontStep(step);
    field_.Write(NormaliseFormula(field_.Read(FieldAccess::NameForms::Internal)));
}

void EditingCommands::ToggleScrollbar() {
    log_.AppendClickNotice(u"'bar'");
    resultField_.forcedScrollbar = !resultField_.forcedScrollbar;
    resultField_.UpdateScrollExtent(resultField_.SelectedLine().size());
}

void EditingCommands::CopyFormula() {
    log_.AppendClickNotice(u"'Copy Formula to Clip-board'");
    clipboard_.Copy(field_.Read(FieldAccess::NameForms::Internal));
}

void EditingCommands::CopyResult() {
    log_.AppendToLB1(catalogue_.General(Message::ClickNoticeStart) + catalogue_.General(Message::IntoClipboard) +
                     catalogue_.General(Message::ClickNoticeEnd));
    clipboard_.Copy(Text(Trim(resultField_.SelectedLine())));
}

}  // namespace corvala
