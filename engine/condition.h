#pragma once

namespace corvala {

// Why the calculator leaves the incremental mode (up to FunctionOperandMissing) and why a formula
// cannot be computed (from BracketCountsDiffer on). The condition reporter explains the first of
// each in LB1; the numbers are those of the catalogue's condition explanations.
enum class Condition : int {
    KeyboardInput = 0,
    BackOrDelUsed = 1,
    EqualsUsed = 2,
    BracketInput = 3,
    HigherPriorityAfterLower = 4,
    FunctionOperandMissing = 5,
    BracketCountsDiffer = 7,
    ClosingBracketFirst = 8,
    LeftOperandMissing = 9,
    OperatorNotFound = 10,
    FunctionNotFound = 11,
    InvalidCharacter = 12,
    NumberRequiredOnLeft = 13,
    UnconvertibleOperand = 14,
    // No condition: the formula passed its checks, so the error flags are cleared and the LED turns blue.
    ClearErrorFlags = -2,
};

// Whether a failure is reported as a condition or only ends in NoValue.
enum class Reporting { Silent, Report };

constexpr int ConditionNumber(Condition condition) { return static_cast<int>(condition); }

}  // namespace corvala
