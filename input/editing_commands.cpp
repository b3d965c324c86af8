#include "input/editing_commands.h"

#include "engine/c_number.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"

namespace corvala {

void EditingCommands::RemoveCharacter(TextView logName, bool last) {
    InteractiveState& s = p_.state;
    p_.log.AppendClickNotice(logName);
    ++s.formulaModeCounter;
    p_.conditions.Report(1, Text());
    s.lastFormulaText.clear();
    const Text lower = ToLower(p_.field.Read(true));
    // While the field still shows what the previous press wrote, continue from that text, whose
    // letter case the lower-casing below would otherwise lose.
    Text text;
    if (!s.backDelMemory.empty() && ToLower(s.backDelMemory) == lower) {
        text = s.backDelMemory;
    } else {
        text = lower;
        for (size_t i = 0; i < LowerCaseNames.size(); ++i) {
            ReplaceAll(text, LowerCaseNames[i], UpperCaseNames[i]);
        }
    }
    if (!text.empty()) {
        text.erase(last ? text.size() - 1 : 0, 1);
    }
    s.backDelMemory = text;
    p_.field.Write(text);
}

void EditingCommands::Clear() {
    p_.log.AppendClickNotice(u"'Clear User Input'");
    p_.field.field().SetText(Text());
    p_.resultField.Show(Text());
    p_.ResetCalculation();
}

void EditingCommands::Format() {
    p_.log.AppendClickNotice(u"'Format User Input'");
    p_.field.Write(NormaliseFormula(p_.field.Read(true)));
}

void EditingCommands::ChangeFontSize(bool larger) {
    int& step = p_.resultField.inputFontSize;
    Text message;
    if (larger && step >= 7) {
        message = p_.catalogue.General(5);
    } else if (!larger && step <= 3) {
        message = p_.catalogue.General(6);
    } else {
        step += larger ? 1 : -1;
        message = p_.catalogue.General(4) + FormatInteger(step) + u".";
    }
    p_.log.AppendToLB1(p_.catalogue.ClickNotice(larger ? u"'font+'" : u"'font-'") + message);
    p_.platform.surface.SetInputFontStep(step);
    p_.field.Write(NormaliseFormula(p_.field.Read(true)));
}

void EditingCommands::ToggleScrollbar() {
    p_.log.AppendClickNotice(u"'bar'");
    p_.resultField.forcedScrollbar = !p_.resultField.forcedScrollbar;
    p_.resultField.UpdateScrollExtent(p_.resultField.SelectedLine().size());
}

void EditingCommands::CopyFormula() {
    p_.log.AppendClickNotice(u"'Copy Formula to Clip-board'");
    p_.CopyToClipboard(p_.field.Read(true));
}

void EditingCommands::CopyResult() {
    p_.log.AppendToLB1(p_.catalogue.General(0) + p_.catalogue.General(2) + p_.catalogue.General(1));
    p_.CopyToClipboard(Text(Trim(p_.resultField.SelectedLine())));
}

}  // namespace corvala
