#pragma once

#include <cstdint>

#include "input/core_parts.h"
#include "input/token_processor.h"
#include "results/keypad_table.h"

namespace corvala {

// Virtual-key codes the keyboard handler acts on.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyZero = 48;

// The keypad buttons, ENTER and "=", the two bracket buttons with their click/double-click
// deferral, and the keyboard's key-down messages.
class Keypad {
public:
    Keypad(CoreParts& parts, TokenProcessor& tokens) : p_(parts), tokens_(tokens) {}

    void Press(const KeypadKey& key);
    void Enter();
    void Equals();
    // Brackets act ten ticks after a click; a double click in between turns the action into wrapping.
    void BracketClicked(bool open);
    void BracketDoubleClicked(bool open);
    // Runs the bracket actions that fall on this tick, "(" first.
    void RunDeferredActions(std::uint64_t tickCount);
    bool bracketPending() const { return deferredOpenBracketTick_ != 0 || deferredCloseBracketTick_ != 0; }

    // Every key press passes here first; returns true when the key is swallowed (Shift+0, the "=").
    bool KeyDown(int keyCode, bool shift);

private:
    void RunDeferredBracket(bool open);
    void WrapInputInBrackets();

    CoreParts& p_;
    TokenProcessor& tokens_;
    std::uint64_t deferredOpenBracketTick_ = 0;
    std::uint64_t deferredCloseBracketTick_ = 0;
    bool bracketDoubleClicked_ = false;
};

}  // namespace corvala
