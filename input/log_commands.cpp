#include "input/log_commands.h"

#include "input/result_field.h"

namespace corvala {

void LogCommands::SetStopEntries(bool lb1, bool checked) { (lb1 ? p_.log.lb1 : p_.log.lb2).SetEnabled(!checked); }

void LogCommands::ClearLB1() {
    p_.log.lb1.Clear();
    p_.log.AppendClickNotice(u"'Clear LB1'");
}

void LogCommands::ClearLB2() {
    p_.log.AppendClickNotice(u"'Clear LB2'");
    p_.log.lb2.Clear();
}

void LogCommands::CopyLine(bool lb1) {
    const TextView name = lb1 ? u"'Copy LB1 Line'" : u"'Copy LB2 Line'";
    p_.log.AppendToLB1(p_.catalogue.General(0) + Text(name) + p_.catalogue.General(2) + p_.catalogue.General(1));
    const LineLog& lines = lb1 ? p_.log.lb1 : p_.log.lb2;
    const ListBox& view = lb1 ? p_.platform.lb1 : p_.platform.lb2;
    p_.CopyToClipboard(Text(Trim(ReadSelectedLine(lines, view))));
}

void LogCommands::ClearAll() {
    p_.field.field().SetText(Text());
    p_.resultField.Show(Text());
    p_.ResetCalculation();
    p_.log.lb2.Clear();
    p_.log.lb1.Clear();
    p_.log.AppendClickNotice(u"'Clear All'");
    p_.appearance.AssignRandomColours(p_.random);
    p_.registers.Reset();
    p_.appearance.ResetTooltips();
    p_.appearance.BuildTooltips(p_.language());
    p_.record.ClearHistory();
    p_.field.field().Focus();
    p_.field.MoveCaretToEnd();
}

}  // namespace corvala
