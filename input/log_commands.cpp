/*
 * Empties, mutes and copies from the two message lists, and in ClearAll takes input, logs,
 * registers and appearance through one fixed sequence.
 */
#include "input/log_commands.h"

#include "input/result_field.h"

namespace corvala {

void LogCommands::SetStopEntries(LogList list, bool checked) {
    (list == LogList::LB1 ? log_.lb1 : log_.lb2).SetEnabled(!checked);
}

void LogCommands::ClearLB1() {
    log_.lb1.Clear();
    // Written after the clearing, so that the clearing cannot take the notice away with the old
    // lines.
    log_.AppendClickNotice(u"'Clear LB1'");
}

void LogCommands::ClearLB2() {
    log_.AppendClickNotice(u"'Clear LB2'");
    log_.lb2.Clear();
}

void LogCommands::CopyLine(LogList list) {
    const bool lb1 = list == LogList::LB1;
    const TextView name = lb1 ? u"'Copy LB1 Line'" : u"'Copy LB2 Line'";
    log_.AppendToLB1(catalogue_.General(Message::ClickNoticeStart) + Text(name) +
                     catalogue_.General(Message::IntoClipboard) + catalogue_.General(Message::ClickNoticeEnd));
    // The selection is taken from the view and the lines from the log, so both must belong to the
    // same list.
    const LineLog& lines = lb1 ? log_.lb1 : log_.lb2;
    const ListBox& view = lb1 ? lb1View_ : lb2View_;
    clipboard_.Copy(Text(Trim(ReadSelectedLine(lines, view))));
}

void LogCommands::ClearAll() {
    field_.field().SetText(Text());
    resultField_.Show(Text());
    reset_.Run();
    log_.lb2.Clear();
    log_.lb1.Clear();
    // Comes after both lists are emptied, so the notice outlasts them.
    log_.AppendClickNotice(u"'Clear All'");
    appearance_.AssignRandomColours(randomPool_.Generator());
    registers_.Reset();
    appearance_.ResetTooltips();
    appearance_.BuildTooltips(catalogue_.language());
    record_.ClearHistory();
    field_.field().Focus();
    field_.MoveCaretToEnd();
}

}  // namespace corvala
