#include "input/formula_path.h"

#include "engine/formula_analysis.h"
#include "engine/literals.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"

namespace corvala {

int FormulaPath::ProcessFormula() {
    InteractiveState& s = state_;
    ++s.formulaModeCounter;
    const LogLine last = log_.lb2.LastLine();
    if (!last.empty() && !last.Contains(kSeparatorLine)) {
        log_.AppendSeparatorToLB2();
    }
    // The write re-enters the change handler with the caret at 0, which normalises nothing: the normal
    // form stays as it is while the formula is evaluated.
    const Text& normalised = Normalised(field_.View(FieldAccess::NameForms::Internal));
    WriteNormalised(normalised);

    const FormulaOutcome outcome = engine_.EvaluateFormula(normalised);
    if (!outcome.evaluated) {
        return outcome.code;
    }
    s.lastResult = outcome.value;
    const Text shown = host_.RenderResult(outcome.value);
    resultField_.Show(shown);
    log_.AppendSeparatorToLB2();
    record_.RecordCalculation(outcome.value);
    record_.AppendExecutedCalculation(shown);
    s.incrementalState = IncrementalState::ContinueFromResult;
    return 0;
}

void FormulaPath::ProcessFormulaAndFlagError() {
    ProcessFormula();
    if (conditions_.parseMode() == ParseMode::Error) {
        log_.AppendToLB2(catalogue_.General(Message::ErrorIdentified));
    }
}

void FormulaPath::InputFieldChanged() {
    // Only typing at the end of the text is followed. A program write notifies with the caret at 0, so
    // it stops here before its text is normalised; both early returns leave everything as it was, so
    // their order does not matter.
    const InputField& field = field_.field();
    if (field.selectionStart() != field.UnselectedLength()) {
        return;
    }
    const Text& current = Normalised(field_.View(FieldAccess::NameForms::Internal));
    if (current == state_.lastFormulaText) {
        return;
    }
    const TextView word = LastWord(current);
    const bool nameCompleted = IsMemberOf<Conversions>(word) || IsMemberOf<OneArgFunctions>(word);
    const Text trailingClass = nameCompleted ? Text() : TrailingOperatorClass(current);
    if (!nameCompleted && trailingClass.empty()) {
        return;
    }
    // Kept for the write after the evaluation, which normalises the field on its own.
    const Text normalised = current;
    if (nameCompleted || trailingClass[0] - u'0' >= engine_.LastPriorityClass()) {
        ProcessFormula();
    }
    WriteNormalised(normalised);
}

void FormulaPath::ShowLoneNumber(const Text& input) {
    if (ConsistsOf(Trim(input), NumberCharSet)) {
        const double value = OperandToDouble(input, Reporting::Report, host_);
        state_.lastResult = value;
        resultField_.Show(host_.RenderResult(value));
        record_.RecordCalculation(value);
    }
}

const Text& FormulaPath::Normalised(TextView text) {
    if (!normalisedValid_ || !SameText(text, normalisedFrom_)) {
        normalised_ = NormaliseFormula(text);
        normalisedFrom_ = text;
        normalisedValid_ = true;
    }
    return normalised_;
}

void FormulaPath::WriteNormalised(const Text& normalised) {
    state_.lastFormulaText = normalised;
    field_.Write(normalised);
}

}  // namespace corvala
