#pragma once

#include <utility>

#include "engine/text.h"
#include "input/condition_reporter.h"
#include "input/field_access.h"
#include "input/formula_path.h"
#include "input/incremental_mode.h"
#include "input/interactive_state.h"

namespace corvala {

// Writes keypad tokens into the input field with fixed spacing, then lets the incremental mode
// compute while it can, and the formula path once the calculator builds formulas.
class TokenProcessor {
public:
    TokenProcessor(FieldAccess& field, InteractiveState& state, ConditionReporter& conditions,
                   IncrementalMode& incremental, FormulaPath& formula)
        : field_(field), state_(state), conditions_(conditions), incremental_(incremental), formula_(formula) {}

    // The token in display or internal form.
    void ProcessButtonToken(const Text& token);
    // Whether a number may start at the caret: the field is empty there, or an operator or an
    // opening bracket stands before it.
    bool OperandExpectedAtCaret() const;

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
    // The parts of the text before and after the caret, as views into it.
    std::pair<TextView, TextView> SplitAtInsertionPoint(TextView input) const;
    TokenClass Classify(const Text& token, TextView leftPart) const;
    // Keyboard input since the keypad last wrote the field ends the incremental mode.
    void TypingCheck(const Text& input);
    // Returns false when the ENTER step ends the call.
    bool EnterStep(const Text& input);

    FieldAccess& field_;
    InteractiveState& state_;
    ConditionReporter& conditions_;
    IncrementalMode& incremental_;
    FormulaPath& formula_;
};

}  // namespace corvala
