#include "input/register_commands.h"

#include "engine/c_number.h"
#include "results/button_table.h"

namespace corvala {

namespace {

constexpr int kFirstAutomaticRecallId = 1097;
constexpr int kFirstSaveId = 1103;
constexpr int kFirstManualRecallId = 1109;
constexpr int kCopyResultId = 1115;

Text RegisterName(bool automatic, int k) { return (automatic ? u"rca" : u"rcl") + FormatInteger(k); }

}  // namespace

void RegisterCommands::Recall(bool automatic, int k) {
    const Text name = RegisterName(automatic, k);
    p_.log.AppendClickNotice(u"'" + name + u"'");
    p_.appearance.ClickAppearance(ButtonNumberOfId((automatic ? kFirstAutomaticRecallId : kFirstManualRecallId) + k - 1));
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
    const int saveId = kFirstSaveId + k - 1;
    p_.appearance.ClickAppearance(ButtonNumberOfId(saveId));
    const Text quoted = u"'sav" + FormatInteger(k) + u"'";
    const double value = p_.state.lastResult;
    if (value == NoValue) {
        p_.log.AppendClickNotice(quoted);
        p_.log.AppendToLB1(p_.catalogue.General(32));
        return;
    }
    p_.log.AppendToLB1(p_.catalogue.ClickNotice(quoted) + u" [rcl" + FormatInteger(k) + u" = " +
                       RenderLabel(value, p_.display) + u"]");
    p_.registers.StoreManual(k, value);
    const Text note = ValueNote(value, p_.field.Read(false));
    p_.appearance.UpdateTooltip(saveId, note);
    p_.appearance.UpdateTooltip(kFirstManualRecallId + k - 1, note);
}

void RegisterCommands::CopyResultToInput() {
    p_.log.AppendClickNotice(u"'<=='");
    p_.appearance.ClickAppearance(ButtonNumberOfId(kCopyResultId));
    if (p_.resultField.SelectedLine().empty() || p_.state.lastResult == NoValue) {
        return;
    }
    p_.field.Write(RenderFixed(p_.state.lastResult, 6));
}

}  // namespace corvala
