#pragma once

#include "engine/formula_engine.h"
#include "input/appearance.h"
#include "input/condition_reporter.h"
#include "input/field_access.h"
#include "input/interactive_state.h"
#include "results/message_log.h"

namespace corvala {

// Returns every part of the calculation to its start values, for "clear" and "Clear All"; fields and
// lists stay as they are.
class CalculationReset {
public:
    CalculationReset(FormulaEngine& engine, ConditionReporter& conditions, InteractiveState& state, MessageLog& log,
                     Appearance& appearance, FieldAccess& field)
        : engine_(engine), conditions_(conditions), state_(state), log_(log), appearance_(appearance), field_(field) {}

    void Run();

private:
    FormulaEngine& engine_;
    ConditionReporter& conditions_;
    InteractiveState& state_;
    MessageLog& log_;
    Appearance& appearance_;
    FieldAccess& field_;
};

}  // namespace corvala
