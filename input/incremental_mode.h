#pragma once

#include "engine/engine_host.h"
#include "input/calculation_record.h"
#include "input/condition_reporter.h"
#include "input/field_access.h"
#include "input/formula_path.h"
#include "input/interactive_state.h"
#include "input/result_field.h"
#include "results/message_log.h"

namespace corvala {

// The pocket-calculator mode of the keypad: left to right, each partial result shown at once, from
// the operands and the operator kept in the interactive state. Where it cannot go on it hands the
// field to the formula path.
class IncrementalMode {
public:
    IncrementalMode(FieldAccess& field, InteractiveState& state, ConditionReporter& conditions, MessageLog& log,
                    ResultField& resultField, CalculationRecord& record, FormulaPath& formula, EngineHost& host)
        : field_(field),
          state_(state),
          conditions_(conditions),
          log_(log),
          resultField_(resultField),
          record_(record),
          formula_(formula),
          host_(host) {}

    // ENTER while the mode lasts; returns false when the ENTER step ends the call.
    bool Enter(const Text& input);
    void OperatorStep(const Text& token);
    void ComputeStep();
    void FunctionStep(const Text& function);
    // Raises the highest priority class seen; true when the token's lower class ends the mode.
    bool CheckOperatorPriority(const Text& token);

private:
    bool EstablishFirstOperand(const Text& operatorText, Reporting reporting);
    bool EstablishSecondOperand(const Text& operatorText, Reporting reporting);
    void DateStep(const Text& function);
    // Shows a computed value, records it, and returns the text shown.
    Text ShowAndRecord(double value);

    FieldAccess& field_;
    InteractiveState& state_;
    ConditionReporter& conditions_;
    MessageLog& log_;
    ResultField& resultField_;
    CalculationRecord& record_;
    FormulaPath& formula_;
    // Literal conversion, dates and rendering go through the engine's view of the calculator.
    EngineHost& host_;
};

}  // namespace corvala
