#pragma once

#include <utility>

#include "engine/text.h"
#include "input/core_parts.h"

namespace corvala {

// Writes keypad tokens into the input field with fixed spacing and, while it can, computes like a
// pocket calculator: left to right, each partial result shown at once. When that is no longer
// possible it hands the whole field to the formula processing.
class TokenProcessor {
public:
    explicit TokenProcessor(CoreParts& parts) : p_(parts) {}

    // The token in display or internal form.
    void ProcessButtonToken(const Text& token);
    // Normalises, checks and evaluates the whole input field; 0, or 2 when a check rejected it.
    int ProcessFormula();
    // The input field's change notification: follows typing at the end of the text.
    void InputFieldChanged();
    // Whether a number may start at the caret: the field is empty there, or an operator or an
    // opening bracket stands before it.
    bool OperandExpectedAtCaret() const;

    bool EstablishFirstOperand(const Text& operatorText, bool reportFailures);
    bool EstablishSecondOperand(const Text& operatorText, bool reportFailures);
    bool CheckOperatorPriority(const Text& token);

private:
    enum class TokenClass {
        Minus,
        Sign,
        SignOff,
        NumberCharacter,
        OpenBracket,
        CloseBracket,
        FunctionLike,
        Operator,
        Other
    };

    // The text before and after the point where a token goes: appended at the end, unless the caret
    // stands inside the text (a selection is not replaced).
    std::pair<Text, Text> SplitAtInsertionPoint(const Text& input) const;
    TokenClass Classify(const Text& token, TextView leftPart) const;
    void TypingCheck(const Text& input);
    // Returns false when the ENTER step ends the call.
    bool EnterStep(const Text& input);
    void OperatorStep(const Text& token);
    void ComputeStep();
    void FunctionStep(const Text& token);
    void DateStep(const Text& function);
    void ProcessFormulaAndFlagError();
    // Shows a computed value, records it, and returns the text shown.
    Text ShowAndRecord(double value);

    CoreParts& p_;
};

}  // namespace corvala
