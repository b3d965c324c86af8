/*
 * Keeps finished calculations, some of them only for a while after they were asked for. Arm opens
 * a window that Tick closes, and while it is open RecordCalculation stores value, tooltip note and
 * formula together. StepCalculationHistory writes those formulas back to the field, while
 * AppendExecutedCalculation fills its list whether or not the window is open.
 */
#include "input/calculation_record.h"

#include <utility>

#include "controls/control_ids.h"

namespace corvala {

CalculationRecord::CalculationRecord(FieldAccess& field, Registers& registers, Appearance& appearance)
    : field_(field), registers_(registers), appearance_(appearance) {}

void CalculationRecord::Arm(std::uint64_t tickCount) {
    recordUntilTick_ = tickCount + kRecordWindowTicks;
    recordArmed_ = true;
}

void CalculationRecord::Tick(std::uint64_t tickCount) {
    // Equality is enough only because no tick number is left out while the window is open: armed
    // at tick 5, it closes at 105. Arming again moves the end.
    if (tickCount == recordUntilTick_) {
        recordArmed_ = false;
    }
}

void CalculationRecord::RecordCalculation(double value) {
    if (!recordArmed_) {
        return;
    }
    Text formula = field_.Read(FieldAccess::NameForms::Display);
    const int slot = registers_.StoreAutomatic(value);
    appearance_.UpdateTooltip(control::kFirstAutomaticRecall + slot - 1, ValueNote(value, formula));
    ++historyCount_;
    // The new entry becomes the current one, so after three records a step back shows number 2.
    historyIndex_ = historyCount_;
    calculationHistory_.push_back(std::move(formula));
    field_.MoveCaretToEnd();
}

void CalculationRecord::AppendExecutedCalculation(const Text& resultText) {
    executedCalculations_.Append(field_.View(FieldAccess::NameForms::Display), resultText);
}

int CalculationRecord::StepCalculationHistory(HistoryDirection direction) {
    historyIndex_ = direction == HistoryDirection::Forward ? std::min(historyIndex_ + 1, historyCount_)
                                                           : std::max(historyIndex_ - 1, 0);
    field_.Write(historyIndex_ == 0 ? Text() : calculationHistory_[static_cast<size_t>(historyIndex_ - 1)]);
    return historyIndex_;
}

void CalculationRecord::ClearHistory() {
    calculationHistory_.clear();
    historyCount_ = 0;
    historyIndex_ = 0;
}

}  // namespace corvala
