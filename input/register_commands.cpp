/*
 * Carries out the register clicks and "<==". Every click is logged and passed to the button
 * appearance, even when the action is then refused. Recall hands its value to the token processor
 * as a keypad token, while the copy writes the input field directly. Both Save and the copy take
 * the number from the shared state's latest result, not from displayed text.
 */
#include "input/register_commands.h"

#include "controls/button_table.h"
#include "controls/control_ids.h"
#include "engine/c_number.h"

namespace corvala {

namespace {

Text RegisterName(bool automatic, int k) { return (automatic ? u"rca" : u"rcl") + FormatInteger(k); }

}  // namespace

void RegisterCommands::Recall(RegisterBank bank, int k) {
    const bool automatic = bank == RegisterBank::Automatic;
    const Text name = RegisterName(automatic, k);
    log_.AppendClickNotice(u"'" + name + u"'");
    // Registers count from 1 and the ids run on from the first button, so k = 3 is the first id
    // plus 2.
    appearance_.ClickAppearance(
        ButtonNumberOfId((automatic ? control::kFirstAutomaticRecall : control::kFirstManualRecall) + k - 1));
    const double value = registers_.Value(name);
    if (value == NoValue) {
        log_.AppendToLB1(catalogue_.General(Message::RegisterEmpty));
        return;
    }
    // Glued to a number or a finished formula, the token would silently take that number's place.
    if (!tokens_.OperandExpectedAtCaret()) {
        log_.AppendToLB1(catalogue_.General(Message::RecallOnlyWhereANumberMayStand));
        return;
    }
    // The name after the underscore lets the token processor class the token as function-like and
    // set blanks around it.
    tokens_.ProcessButtonToken(RenderLabel(value, display_) + u"_" + name);
}

void RegisterCommands::Save(int k) {
    const int saveId = control::kFirstSave + k - 1;
    appearance_.ClickAppearance(ButtonNumberOfId(saveId));
    const Text quoted = u"'sav" + FormatInteger(k) + u"'";
    if (!state_.lastResult) {
        log_.AppendClickNotice(quoted);
        log_.AppendToLB1(catalogue_.General(Message::NoCalculationYet));
        return;
    }
    const double value = *state_.lastResult;
    log_.AppendToLB1(catalogue_.ClickNotice(quoted) + u" [rcl" + FormatInteger(k) + u" = " +
                     RenderLabel(value, display_) + u"]");
    // The number itself is stored; the display settings shape only its label in the log.
    registers_.StoreManual(k, value);
    const Text note = ValueNote(value, field_.Read(FieldAccess::NameForms::Display));
    appearance_.UpdateTooltip(saveId, note);
    appearance_.UpdateTooltip(control::kFirstManualRecall + k - 1, note);
}

void RegisterCommands::CopyResultToInput() {
    log_.AppendClickNotice(u"'<=='");
    appearance_.ClickAppearance(ButtonNumberOfId(control::kCopyResultToInput));
    // The selected line is only tested for being empty; what gets written is rendered from the
    // number.
    if (resultField_.SelectedLine().empty() || !state_.lastResult) {
        return;
    }
    field_.Write(RenderFixed(*state_.lastResult, 6));
}

}  // namespace corvala
