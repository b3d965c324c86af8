#include "input/keypad.h"

#include <algorithm>

#include "engine/c_number.h"
#include "engine/normaliser.h"
#include "results/button_table.h"
#include "results/control_ids.h"

namespace corvala {

namespace {

constexpr std::uint64_t kBracketDelayTicks = 10;

}  // namespace

void Keypad::Press(const KeypadKey& key) {
    p_.log.AppendClickNotice(key.logName);
    p_.appearance.ClickAppearance(key.buttonNumber);
    tokens_.ProcessButtonToken(Text(key.token));
}

void Keypad::Enter() {
    p_.log.AppendToLB1(p_.catalogue.General(15));
    p_.appearance.ClickAppearance(ButtonNumberOfId(control::kEnter));
    p_.record.Arm(p_.tickCount);
    tokens_.ProcessButtonToken(u"ENTER");
}

void Keypad::Equals() {
    p_.log.AppendClickNotice(u"'='");
    p_.appearance.ClickAppearance(ButtonNumberOfId(control::kEquals));
    p_.record.Arm(p_.tickCount);
    tokens_.ProcessButtonToken(u"=");
}

void Keypad::BracketClicked(bool open) {
    (open ? deferredOpenBracketTick_ : deferredCloseBracketTick_) = p_.tickCount + kBracketDelayTicks;
}

void Keypad::BracketDoubleClicked(bool open) {
    BracketClicked(open);
    bracketDoubleClicked_ = true;
}

void Keypad::RunDeferredActions(std::uint64_t tickCount) {
    if (tickCount == deferredOpenBracketTick_) {
        RunDeferredBracket(true);
    }
    if (tickCount == deferredCloseBracketTick_) {
        RunDeferredBracket(false);
    }
}

void Keypad::RunDeferredBracket(bool open) {
    p_.appearance.ClickAppearance(ButtonNumberOfId(open ? control::kOpenBracket : control::kCloseBracket));
    (open ? deferredOpenBracketTick_ : deferredCloseBracketTick_) = 0;
    const TextView logName = open ? u"'('" : u"')'";
    if (!bracketDoubleClicked_) {
        p_.log.AppendClickNotice(logName);
        tokens_.ProcessButtonToken(open ? u"(" : u")");
        return;
    }
    bracketDoubleClicked_ = false;
    p_.log.AppendToLB1(p_.catalogue.DoubleClickNotice(logName));
    WrapInputInBrackets();
}

void Keypad::WrapInputInBrackets() {
    const Text text = p_.field.Read(true);
    const auto opening = std::count(text.begin(), text.end(), u'(') + 1;
    const auto closing = std::count(text.begin(), text.end(), u')') + 1;
    Text wrapped = NormaliseFormula(u"(" + text + u")");
    wrapped += u' ';
    p_.state.lastFormulaText = wrapped;
    p_.field.Write(wrapped);
    if (opening != closing) {
        p_.log.AppendToLB1(p_.catalogue.General(30) + u"(" + FormatInteger(opening) + u"/" + FormatInteger(closing) +
                           u").");
    }
}

bool Keypad::KeyDown(int keyCode, bool shift) {
    ++p_.state.formulaModeCounter;
    if (p_.state.formulaModeCounter == 1) {
        p_.conditions.Report(0, Text());
    }
    if (keyCode == kKeyReturn) {
        Enter();
    } else if (keyCode == kKeyZero && shift) {
        Equals();
        return true;
    } else if (keyCode == kKeyTab) {
        const int number = p_.record.StepCalculationHistory(shift);
        p_.log.AppendToLB1(p_.catalogue.General(28) + FormatInteger(number));
    }
    return false;
}

}  // namespace corvala
