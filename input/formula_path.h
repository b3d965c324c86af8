#pragma once

#include "engine/engine_host.h"
#include "engine/formula_engine.h"
#include "input/calculation_record.h"
#include "input/condition_reporter.h"
#include "input/field_access.h"
#include "input/interactive_state.h"
#include "input/result_field.h"
#include "input/storage_handover.h"
#include "results/catalogue.h"
#include "results/message_log.h"

namespace corvala {

// The formula parsing: the whole input field is normalised, checked and evaluated with priorities,
// and the change handler follows typing at the end of the field.
//
// Every write to the input field, the program's own included, re-enters InputFieldChanged at once,
// before the write returns. A write of normalised text therefore goes through WriteNormalised, which
// records the text as the last formula first: the re-entered handler finds the field unchanged and
// returns, so a program write never evaluates the formula a second time. The handler tells a program
// write by the caret before it normalises anything, and the text it normalised is kept with its
// normal form: ProcessFormula on the same field text (RETURN after typing or a paste) does not
// normalise it again, so a keystroke costs one pass of the normaliser.
class FormulaPath {
public:
    FormulaPath(FieldAccess& field, InteractiveState& state, ConditionReporter& conditions, MessageLog& log,
                const Catalogue& catalogue, ResultField& resultField, CalculationRecord& record, FormulaEngine& engine,
                EngineHost& host)
        : field_(field),
          state_(state),
          conditions_(conditions),
          log_(log),
          catalogue_(catalogue),
          resultField_(resultField),
          record_(record),
          engine_(engine),
          host_(host) {}

    // Normalises, checks and evaluates the whole input field; 0, or 2 when a check rejected it.
    int ProcessFormula();
    // The same, with message 39 in LB2 when the formula ended in the error mode.
    void ProcessFormulaAndFlagError();
    // The input field's change notification: evaluates when a function name is completed or an
    // operator of a high enough class is typed at the end of the text.
    void InputFieldChanged();
    // ENTER in the formula mode on a field that holds only number characters shows that number.
    void ShowLoneNumber(const Text& input);
    // Writes normalised text into the field without evaluating it again (see above).
    void WriteNormalised(const Text& normalised);
    // For a new path: keeps the storage of the one it replaces (see storage_handover.h).
    void TakeStorageFrom(FormulaPath& old) { TakeEmptiedStorage(normalisedFrom_, old.normalisedFrom_); }

private:
    // The normal form of the field text, computed only when the text differs from the one before.
    const Text& Normalised(TextView text);

    FieldAccess& field_;
    InteractiveState& state_;
    ConditionReporter& conditions_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    ResultField& resultField_;
    CalculationRecord& record_;
    FormulaEngine& engine_;
    // Literal conversion and rendering go through the engine's view of the calculator.
    EngineHost& host_;
    bool normalisedValid_ = false;
    Text normalisedFrom_;
    Text normalised_;
};

}  // namespace corvala
