/*
 * Declares the commands that mute, clear and copy from the two message lists, and one that resets
 * input, logs, registers and appearance together. The class keeps no data of its own and passes
 * the work on to the objects it refers to.
 */
#pragma once

#include "input/appearance.h"
#include "input/calculation_record.h"
#include "input/calculation_reset.h"
#include "input/clipboard_copy.h"
#include "input/field_access.h"
#include "input/random_pool.h"
#include "input/result_field.h"
#include "platform/list_box.h"
#include "results/catalogue.h"
#include "results/message_log.h"
#include "results/registers.h"

namespace corvala {

// The commands under the two list boxes, and "Clear All".
class LogCommands {
public:
    // Only references are stored, so the objects passed in have to outlive this one.
    LogCommands(MessageLog& log, const Catalogue& catalogue, const ListBox& lb1View, const ListBox& lb2View,
                ClipboardCopy& clipboard, FieldAccess& field, ResultField& resultField, CalculationReset& reset,
                Appearance& appearance, RandomPool& randomPool, Registers& registers, CalculationRecord& record)
        : log_(log),
          catalogue_(catalogue),
          lb1View_(lb1View),
          lb2View_(lb2View),
          clipboard_(clipboard),
          field_(field),
          resultField_(resultField),
          reset_(reset),
          appearance_(appearance),
          randomPool_(randomPool),
          registers_(registers),
          record_(record) {}

    // The "Stop Entries" check boxes: a checked box mutes its list.
    void SetStopEntries(LogList list, bool checked);
    void ClearLB1();
    void ClearLB2();
    // Copies the selected line in trimmed form; the notice goes to LB1 whichever list is copied.
    void CopyLine(LogList list);
    // Also runs the calculation reset and clears the history, then leaves the input field focused
    // with the caret at its end.
    void ClearAll();

private:
    MessageLog& log_;
    const Catalogue& catalogue_;
    // The list boxes know which line the user selected.
    const ListBox& lb1View_;
    const ListBox& lb2View_;
    ClipboardCopy& clipboard_;
    FieldAccess& field_;
    ResultField& resultField_;
    CalculationReset& reset_;
    Appearance& appearance_;
    RandomPool& randomPool_;
    Registers& registers_;
    CalculationRecord& record_;
};

}  // namespace corvala
