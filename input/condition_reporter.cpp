/*
 * Collects reported conditions as flags and derives the parse mode from the highest one raised:
 * from kFirstError on it is the error mode, below that formula parsing. Report returns 2 for the
 * error mode and 1 otherwise, and logs only when a level is first reached. The error mode lasts
 * until Reset.
 */
#include "input/condition_reporter.h"

namespace corvala {

namespace {

constexpr int kFirstError = ConditionNumber(Condition::BracketCountsDiffer);
constexpr int kLastCondition = ConditionNumber(Condition::UnconvertibleOperand);

}  // namespace

int ConditionReporter::Report(Condition condition, TextView argument) {
    if (condition == Condition::ClearErrorFlags) {
        // The condition just below the first error is cleared too. Parse mode and announced level
        // stay as they are.
        for (int c = kFirstError - 1; c <= kLastCondition; ++c) {
            conditionFlags_[static_cast<size_t>(c)] = 0;
        }
        appearance_.SetLedColour(kLedBlue);
        return 1;
    }
    const int code = ConditionNumber(condition);
    if (code < 0 || code > kLastCondition) {
        return parseMode_ == ParseMode::Error ? 2 : 1;
    }
    // Set even in the error mode, so a query still finds the condition although nothing more is
    // logged.
    conditionFlags_[static_cast<size_t>(code)] = 1;
    if (parseMode_ == ParseMode::Error) {
        return 2;
    }
    int highest = 0;
    // With flags 2 and 5 raised, highest ends as 5; an earlier condition can thus outrank the one
    // reported now.
    for (int c = 0; c <= kLastCondition; ++c) {
        if (conditionFlags_[static_cast<size_t>(c)] != 0) {
            highest = c;
        }
    }
    if (highest >= kFirstError) {
        if (announcedLevel_ < 2) {
            log_.AppendToLB1(catalogue_.General(Message::CalculationImpossible));
            errorExplanation_ = catalogue_.Condition(highest);
            // Only the error mode's first condition is explained, so an invalid character as the
            // highest is the one reported now.
            if (highest == ConditionNumber(Condition::InvalidCharacter)) {
                errorExplanation_ += catalogue_.General(Message::InvalidCharacterWas);
                errorExplanation_ += argument;
            }
            log_.AppendToLB1(errorExplanation_);
        }
        parseMode_ = ParseMode::Error;
        announcedLevel_ = 2;
        appearance_.SetLedColour(kLedRed);
        return 2;
    }
    if (announcedLevel_ == 0) {
        line_.assign(catalogue_.General(Message::FormulaParsingActivated));
        line_ += u' ';
        line_ += catalogue_.Condition(highest);
        log_.AppendToLB1(line_);
        announcedLevel_ = 1;
        appearance_.SetLedColour(kLedBlue);
    }
    parseMode_ = ParseMode::FormulaParsing;
    return 1;
}

// Leaves the LED alone; CalculationReset sets its colour afterwards.
void ConditionReporter::Reset() {
    conditionFlags_.fill(0);
    parseMode_ = ParseMode::Incremental;
    announcedLevel_ = 0;
    errorExplanation_.clear();
}

}  // namespace corvala
