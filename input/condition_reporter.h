#pragma once

#include <array>

#include "engine/condition.h"
#include "engine/text.h"
#include "input/appearance.h"
#include "input/storage_handover.h"
#include "results/catalogue.h"
#include "results/message_log.h"

namespace corvala {

enum class ParseMode { Incremental = 0, FormulaParsing = 1, Error = 2 };

// The one place where reasons to leave the incremental mode and formula errors are collected. It
// explains the first of each in LB1 and shows the mode on the LED.
class ConditionReporter {
public:
    ConditionReporter(MessageLog& log, const Catalogue& catalogue, Appearance& appearance)
        : log_(log), catalogue_(catalogue), appearance_(appearance) {}

    // Returns the resulting mode as a number: 1 for formula parsing, 2 for error. The argument is
    // what the explanation names: an invalid character; other conditions name nothing.
    int Report(Condition condition, TextView argument);
    // The reset's part: flags, mode and what was explained (the LED is the reset's own step).
    void Reset();

    ParseMode parseMode() const { return parseMode_; }
    // The error's explanation as LB1 received it (also while LB1 is muted); empty until an error.
    const Text& errorExplanation() const { return errorExplanation_; }
    bool flag(Condition condition) const {
        return conditionFlags_[static_cast<size_t>(ConditionNumber(condition))] != 0;
    }
    // For a new reporter: keeps the storage of the one it replaces (see storage_handover.h).
    void TakeStorageFrom(ConditionReporter& old) {
        TakeEmptiedStorage(errorExplanation_, old.errorExplanation_);
        TakeEmptiedStorage(line_, old.line_);
    }

private:
    std::array<int, 16> conditionFlags_{};
    ParseMode parseMode_ = ParseMode::Incremental;
    int announcedLevel_ = 0;
    Text errorExplanation_;
    // The LB1 line being put together; its storage serves every report, as nearly every formula
    // makes one.
    Text line_;

    MessageLog& log_;
    const Catalogue& catalogue_;
    Appearance& appearance_;
};

}  // namespace corvala
