#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine_host.h"
#include "engine/text.h"
#include "input/storage_handover.h"

namespace corvala {

// Where the keypad's left-to-right computation stands.
enum class IncrementalState : std::int32_t {
    NoOperand = 0,
    HaveFirst = 1,
    AwaitSecond = 2,
    HaveSecond = 3,
    ReadyToCompute = 4,
    ContinueFromResult = -1,
};

// The state of interactive input that lives as long as the calculator. Texts hold internal name forms.
struct InteractiveState {
    IncrementalState incrementalState = IncrementalState::NoOperand;
    double firstOperand = NoValue;
    double secondOperand = NoValue;
    // Empty from the reset until a calculation finishes: nothing may show, recall or store a value that
    // was never computed. A finished calculation may well have NoValue as its result.
    std::optional<double> lastResult;
    Text pendingOperator;
    Text nextOperator;
    Text pendingFunction;
    Text previousInput;
    // Above 0 the calculator builds formulas instead of computing by itself.
    std::int32_t formulaModeCounter = 0;
    std::int32_t highestPriorityClass = 1;
    // The last normalised formula; the change handler compares the field with it.
    Text lastFormulaText;
    // What the last "back" or "del" wrote, so consecutive presses continue from it.
    Text backDelMemory;

    // For a new state: keeps the storage of the one it replaces (see storage_handover.h).
    void TakeStorageFrom(InteractiveState& old) {
        TakeEmptiedStorage(previousInput, old.previousInput);
        TakeEmptiedStorage(lastFormulaText, old.lastFormulaText);
    }
};

}  // namespace corvala
