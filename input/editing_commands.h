#pragma once

#include "input/step.h"

#include "input/calculation_reset.h"
#include "input/clipboard_copy.h"
#include "input/condition_reporter.h"
#include "input/field_access.h"
#include "input/interactive_state.h"
#include "input/result_field.h"
#include "platform/surface.h"
#include "results/catalogue.h"
#include "results/message_log.h"

namespace corvala {

// The buttons that edit the input field or copy it: back, del, clear, Fmt and the two copy buttons.
class EditingCommands {
public:
    EditingCommands(FieldAccess& field, ResultField& resultField, InteractiveState& state,
                    ConditionReporter& conditions, MessageLog& log, const Catalogue& catalogue,
                    ClipboardCopy& clipboard, CalculationReset& reset, Surface& surface)
        : field_(field),
          resultField_(resultField),
          state_(state),
          conditions_(conditions),
          log_(log),
          catalogue_(catalogue),
          clipboard_(clipboard),
          reset_(reset),
          surface_(surface) {}

    void Back() { RemoveCharacter(u"'back'", End::Last); }
    void Del() { RemoveCharacter(u"'del'", End::First); }
    void Clear();
    void Format();
    void CopyFormula();
    void CopyResult();
    // font+ and font-: the input field's font size step, 3 to 7.
    void ChangeFontSize(Step direction);
    // "bar": forces a horizontal scrollbar on the result field, or lets the length decide again.
    void ToggleScrollbar();

private:
    enum class End { First, Last };
    void RemoveCharacter(TextView logName, End end);

    FieldAccess& field_;
    ResultField& resultField_;
    InteractiveState& state_;
    ConditionReporter& conditions_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    ClipboardCopy& clipboard_;
    CalculationReset& reset_;
    // Where the input field's font step shows.
    Surface& surface_;
};

}  // namespace corvala
