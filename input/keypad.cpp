/*
 * Turns button clicks and key presses into tokens for the token processor, with the notices and
 * button effects that go with them. ENTER and "=" take the same way from the keyboard as from the
 * buttons. Brackets are put off: a click only notes a due tick, and RunDeferredActions, called
 * with the running tick count, later sends the token or wraps the input.
 */
#include "input/keypad.h"

#include <algorithm>

#include "controls/button_table.h"
#include "controls/control_ids.h"
#include "engine/c_number.h"
#include "engine/normaliser.h"

namespace corvala {

namespace {

constexpr std::uint64_t kBracketDelayTicks = 10;

}  // namespace

void Keypad::Press(const ButtonSpec& button) {
    log_.AppendClickNotice(button.key->logName);
    appearance_.ClickAppearance(button.number);
    tokens_.ProcessButtonToken(Text(button.key->token));
}

void Keypad::Enter() {
    log_.AppendToLB1(catalogue_.General(Message::EnterClicked));
    appearance_.ClickAppearance(ButtonNumberOfId(control::kEnter));
    // Armed before the token goes out, because processing the token can already produce the result
    // to be recorded.
    record_.Arm(ticks_.value());
    tokens_.ProcessButtonToken(u"ENTER");
}

void Keypad::Equals() {
    log_.AppendClickNotice(u"'='");
    appearance_.ClickAppearance(ButtonNumberOfId(control::kEquals));
    record_.Arm(ticks_.value());
    tokens_.ProcessButtonToken(u"=");
}

void Keypad::BracketClicked(Bracket bracket) {
    // A further click on the same bracket before the action runs moves the due tick: clicks at 100
    // and 104 give one action at 114, not two. A due tick of 0 means that nothing is pending.
    const bool open = bracket == Bracket::Open;
    (open ? deferredOpenBracketTick_ : deferredCloseBracketTick_) = ticks_.value() + kBracketDelayTicks;
}

void Keypad::BracketDoubleClicked(Bracket bracket) {
    BracketClicked(bracket);
    bracketDoubleClicked_ = true;
}

void Keypad::RunDeferredActions(std::uint64_t tickCount) {
    // The test is for equality, so the caller must pass every tick; a due tick that is passed over
    // leaves its action pending.
    if (tickCount == deferredOpenBracketTick_) {
        RunDeferredBracket(Bracket::Open);
    }
    if (tickCount == deferredCloseBracketTick_) {
        RunDeferredBracket(Bracket::Close);
    }
}

void Keypad::RunDeferredBracket(Bracket bracket) {
    const bool open = bracket == Bracket::Open;
    appearance_.ClickAppearance(ButtonNumberOfId(open ? control::kOpenBracket : control::kCloseBracket));
    (open ? deferredOpenBracketTick_ : deferredCloseBracketTick_) = 0;
    const TextView logName = open ? u"'('" : u"')'";
    if (!bracketDoubleClicked_) {
        log_.AppendClickNotice(logName);
        tokens_.ProcessButtonToken(open ? u"(" : u")");
        return;
    }
    bracketDoubleClicked_ = false;
    log_.AppendToLB1(catalogue_.DoubleClickNotice(logName));
    WrapInputInBrackets();
}

void Keypad::WrapInputInBrackets() {
    const Text text = field_.Read(FieldAccess::NameForms::Internal);
    // The added 1 stands for the bracket that the wrapping contributes. For "(2+3" the counts are
    // 2 and 1, so the notice ends in "(2/1)."; the wrapped text is written all the same.
    const auto opening = std::count(text.begin(), text.end(), u'(') + 1;
    const auto closing = std::count(text.begin(), text.end(), u')') + 1;
    Text wrapped = NormaliseFormula(u"(" + text + u")");
    wrapped += u' ';
    formula_.WriteNormalised(wrapped);
    if (opening != closing) {
        log_.AppendToLB1(catalogue_.General(Message::BracketsDoNotMatch) + u"(" + FormatInteger(opening) + u"/" +
                         FormatInteger(closing) + u").");
    }
}

bool Keypad::KeyDown(int keyCode, Shift shift) {
    // Any key counts, whichever it is, and a counter above 0 means that formulas are built. The
    // condition is reported only on the step from 0 to 1.
    ++state_.formulaModeCounter;
    if (state_.formulaModeCounter == 1) {
        conditions_.Report(Condition::KeyboardInput, Text());
    }
    if (keyCode == kKeyReturn) {
        Enter();
    } else if (keyCode == kKeyZero && shift == Shift::Held) {
        Equals();
        return true;
    } else if (keyCode == kKeyTab) {
        const int number =
            record_.StepCalculationHistory(shift == Shift::Held ? HistoryDirection::Forward : HistoryDirection::Back);
        log_.AppendToLB1(catalogue_.General(Message::ActivatedPreviousCalculation) + FormatInteger(number));
    }
    return false;
}

}  // namespace corvala
