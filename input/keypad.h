#pragma once

#include <cstdint>

#include "controls/button_table.h"
#include "input/appearance.h"
#include "input/calculation_record.h"
#include "input/condition_reporter.h"
#include "input/field_access.h"
#include "input/formula_path.h"
#include "input/interactive_state.h"
#include "input/tick_count.h"
#include "input/token_processor.h"

namespace corvala {

// Virtual-key codes the keyboard handler acts on.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyZero = 48;

enum class Bracket { Open, Close };
// Whether Shift was held with a key.
enum class Shift { Released, Held };

// The keypad buttons, ENTER and "=", the two bracket buttons with their click/double-click
// deferral, and the keyboard's key-down messages.
class Keypad {
public:
    Keypad(TokenProcessor& tokens, FormulaPath& formula, FieldAccess& field, InteractiveState& state,
           ConditionReporter& conditions, MessageLog& log, const Catalogue& catalogue, Appearance& appearance,
           CalculationRecord& record, const TickCount& ticks)
        : tokens_(tokens),
          formula_(formula),
          field_(field),
          state_(state),
          conditions_(conditions),
          log_(log),
          catalogue_(catalogue),
          appearance_(appearance),
          record_(record),
          ticks_(ticks) {}

    // A button of the keypad, one with a key.
    void Press(const ButtonSpec& button);
    void Enter();
    void Equals();
    // Brackets act ten ticks after a click; a double click in between turns the action into wrapping.
    void BracketClicked(Bracket bracket);
    void BracketDoubleClicked(Bracket bracket);
    // Runs the bracket actions that fall on this tick, "(" first.
    void RunDeferredActions(std::uint64_t tickCount);
    bool bracketPending() const { return deferredOpenBracketTick_ != 0 || deferredCloseBracketTick_ != 0; }

    // Every key press passes here first; returns true when the key is swallowed (Shift+0, the "=").
    bool KeyDown(int keyCode, Shift shift);

private:
    void RunDeferredBracket(Bracket bracket);
    void WrapInputInBrackets();

    TokenProcessor& tokens_;
    FormulaPath& formula_;
    FieldAccess& field_;
    InteractiveState& state_;
    ConditionReporter& conditions_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    Appearance& appearance_;
    CalculationRecord& record_;
    const TickCount& ticks_;
    std::uint64_t deferredOpenBracketTick_ = 0;
    std::uint64_t deferredCloseBracketTick_ = 0;
    bool bracketDoubleClicked_ = false;
};

}  // namespace corvala
