#pragma once

#include <cstdint>
#include <vector>

#include "engine/text.h"
#include "input/appearance.h"
#include "input/executed_calculations.h"
#include "input/field_access.h"
#include "input/storage_handover.h"
#include "results/registers.h"

namespace corvala {

// Shift+TAB goes forward through the history, TAB back.
enum class HistoryDirection { Back, Forward };

// Finished calculations: those asked for with ENTER or "=" fill the register ring and the TAB
// history; every one goes to the list of executed calculations that the export writes.
class CalculationRecord {
public:
    CalculationRecord(FieldAccess& field, Registers& registers, Appearance& appearance);

    // ENTER and "=" open the window in which results are recorded, for 100 ticks.
    void Arm(std::uint64_t tickCount);
    // The tick that closes the window.
    void Tick(std::uint64_t tickCount);
    bool armed() const { return recordArmed_; }

    void RecordCalculation(double value);
    void AppendExecutedCalculation(const Text& resultText);
    // Returns the history number now shown.
    int StepCalculationHistory(HistoryDirection direction);
    // "Clear All": only entry 0, the empty formula, is left. The executed calculations stay.
    void ClearHistory();

    int historyCount() const { return historyCount_; }
    int historyIndex() const { return historyIndex_; }
    const ExecutedCalculations& executedCalculations() const { return executedCalculations_; }
    // For a new record: keeps the storage of the one it replaces (see storage_handover.h).
    void TakeStorageFrom(CalculationRecord& old) {
        TakeEmptiedStorage(calculationHistory_, old.calculationHistory_);
        executedCalculations_.TakeStorageFrom(old.executedCalculations_);
    }

private:
    static constexpr std::uint64_t kRecordWindowTicks = 100;

    FieldAccess& field_;
    Registers& registers_;
    Appearance& appearance_;

    bool recordArmed_ = false;
    std::uint64_t recordUntilTick_ = 0;
    // Entry n is history number n + 1; number 0, the empty formula, is not stored.
    std::vector<Text> calculationHistory_;
    int historyCount_ = 0;
    int historyIndex_ = 0;
    ExecutedCalculations executedCalculations_;
};

}  // namespace corvala
