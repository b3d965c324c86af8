#include "input/condition_reporter.h"

namespace corvala {

int ConditionReporter::Report(int code, const Text& argument) {
    if (code == kClearErrorFlags) {
        for (size_t c = 6; c <= 14; ++c) {
            conditionFlags_[c] = 0;
        }
        appearance_.SetLedColour(kLedBlue);
        return 1;
    }
    if (code < 0 || code > 14) {
        return parseMode_ == ParseMode::Error ? 2 : 1;
    }
    conditionFlags_[static_cast<size_t>(code)] = 1;
    if (!argument.empty()) {
        lastConditionArgument_ = argument;
    }
    if (parseMode_ == ParseMode::Error) {
        return 2;
    }
    int highest = 0;
    for (int c = 0; c <= 14; ++c) {
        if (conditionFlags_[static_cast<size_t>(c)] != 0) {
            highest = c;
        }
    }
    if (highest >= 7) {
        if (announcedLevel_ < 2) {
            log_.AppendToLB1(catalogue_.General(19));
            Text explanation = catalogue_.Condition(highest);
            if (highest == 12) {
                explanation += catalogue_.General(20);
                explanation += lastConditionArgument_;
            }
            log_.AppendToLB1(explanation);
        }
        parseMode_ = ParseMode::Error;
        announcedLevel_ = 2;
        appearance_.SetLedColour(kLedRed);
        return 2;
    }
    if (announcedLevel_ == 0) {
        Text line = catalogue_.General(21);
        line += u' ';
        line += catalogue_.Condition(highest);
        log_.AppendToLB1(line);
        announcedLevel_ = 1;
        appearance_.SetLedColour(kLedBlue);
    }
    parseMode_ = ParseMode::FormulaParsing;
    return 1;
}

void ConditionReporter::Reset() {
    conditionFlags_.fill(0);
    parseMode_ = ParseMode::Incremental;
    announcedLevel_ = 0;
    lastConditionArgument_.clear();
}

}  // namespace corvala
