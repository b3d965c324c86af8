#include "input/register_commands.h"

#include "engine/c_number.h"
#include "results/button_table.h"
#include "results/control_ids.h"

namespace corvala {

namespace {

Text RegisterName(bool automatic, int k) { return (automatic ? u"rca" : u"rcl") + FormatInteger(k); }

}  // namespace

void RegisterCommands::Recall(bool automatic, int k) {
    const Text name = RegisterName(automatic, k);
    p_.log.AppendClickNotice(u"'" + name + u"'");
    p_.appearance.ClickAppearance(ButtonNumberOfId((automatic ? control::kFirstAutomaticRecall : control::kFirstManualRecall) + k - 1));
    const double value = p_.registers.Value(name);
    if (value == NoValue) {
        p_.log.AppendToLB1(p_.catalogue.General(31));
        return;
    }
    // Glued to a number or a finished formula, the token would silently take that number's place.
    if (!tokens_.OperandExpectedAtCaret()) {
        p_.log.AppendToLB1(p_.catalogue.General(46));
        return;
    }
    tokens_.ProcessButtonToken(RenderLabel(value, p_.display) + u"_" + name);
}

void RegisterCommands::Save(int k) {
    const int saveId = control::kFirstSave + k - 1;
    p_.appearance.ClickAppearance(ButtonNumberOfId(saveId));
    const Text quoted = u"'sav" + FormatInteger(k) + u"'";
    if (!p_.state.lastResult) {
        p_.log.AppendClickNotice(quoted);
        p_.log.AppendToLB1(p_.catalogue.General(32));
        return;
    }
    const double value = *p_.state.lastResult;
    p_.log.AppendToLB1(p_.catalogue.ClickNotice(quoted) + u" [rcl" + FormatInteger(k) + u" = " +
                       RenderLabel(value, p_.display) + u"]");
    p_.registers.StoreManual(k, value);
    const Text note = ValueNote(value, p_.field.Read(false));
    p_.appearance.UpdateTooltip(saveId, note);
    p_.appearance.UpdateTooltip(control::kFirstManualRecall + k - 1, note);
}

void RegisterCommands::CopyResultToInput() {
    p_.log.AppendClickNotice(u"'<=='");
    p_.appearance.ClickAppearance(ButtonNumberOfId(control::kCopyResultToInput));
    if (p_.resultField.SelectedLine().empty() || !p_.state.lastResult) {
        return;
    }
    p_.field.Write(RenderFixed(*p_.state.lastResult, 6));
}

}  // namespace corvala
