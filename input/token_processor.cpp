#include "input/token_processor.h"

#include <algorithm>
#include <utility>

#include "engine/literals.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

// Named values that the keypad treats like a function token: Pi, the twelve registers and the
// first four constant tokens.
constexpr size_t kFunctionLikeNamedValues = 17;

bool IsTwoArgOperator(TextView name) { return IsMemberOf<TwoArgOperators>(name); }

Text WithoutSpaces(TextView text) {
    // Copied at once and closed up in place: cheaper per character than appending one at a time.
    Text out(text);
    out.erase(std::remove(out.begin(), out.end(), u' '), out.end());
    return out;
}

// Whether the two texts are equal once their blanks are taken out.
bool SameWithoutSpaces(TextView a, TextView b) {
    std::size_t i = 0;
    std::size_t k = 0;
    for (;;) {
        while (i < a.size() && a[i] == u' ') {
            ++i;
        }
        while (k < b.size() && b[k] == u' ') {
            ++k;
        }
        if (i == a.size() || k == b.size()) {
            return i == a.size() && k == b.size();
        }
        if (a[i++] != b[k++]) {
            return false;
        }
    }
}

// Whether the text, its ends trimmed, holds nothing but operand characters; a blank is one, so the
// text may keep its blanks or not.
bool OperandCharactersOnly(TextView text) { return ConsistsOf(Trim(text), OperandCharSet); }

bool IsFunctionLikeName(TextView name) {
    const auto first = NamedValueTokens.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(std::min(kFunctionLikeNamedValues, NamedValueTokens.size()));
    return IsMemberOf<OneArgFunctions>(name) || IsMemberOf<Conversions>(name) || std::find(first, last, name) != last;
}

// A number may start after this text: it is empty, or ends in an operator or an opening bracket.
bool OperandExpectedAfter(TextView left) {
    const TextView trimmed = TrimRight(left);
    return trimmed.empty() || trimmed.back() == u'(' || IsTwoArgOperator(LastWord(trimmed));
}

// The text ends in a sign: a minus where a number must start.
bool EndsInSign(TextView left) {
    return !left.empty() && left.back() == u'-' && OperandExpectedAfter(left.substr(0, left.size() - 1));
}

}  // namespace

std::pair<TextView, TextView> TokenProcessor::SplitAtInsertionPoint(TextView input) const {
    const InputField& field = field_.field();
    if (field.selectionStart() == field.UnselectedLength()) {
        return {input, TextView()};
    }
    const size_t split = std::min(static_cast<size_t>(field.selectionStart()), input.size());
    return {input.substr(0, split), input.substr(split)};
}

bool TokenProcessor::OperandExpectedAtCaret() const {
    const Text input = field_.Read(FieldAccess::NameForms::Internal);
    return OperandExpectedAfter(SplitAtInsertionPoint(input).first);
}

TokenProcessor::TokenClass TokenProcessor::Classify(const Text& token, TextView leftPart) const {
    if (token == u"-") {
        // A minus where a number must start is its sign, from either minus button; a second one takes
        // the sign away again, as two signs cancel.
        if (EndsInSign(leftPart)) {
            return TokenClass::SignOff;
        }
        return OperandExpectedAfter(leftPart) ? TokenClass::Sign : TokenClass::Minus;
    }
    // A token with another character is no piece of the operand characters: most tokens tell it at
    // their first characters, without a search through them.
    if (!token.empty() && ConsistsOf(token, OperandCharSet) && Contains(OperandChars, token)) {
        return TokenClass::NumberCharacter;
    }
    if (token == u"(") {
        return TokenClass::OpenBracket;
    }
    if (token == u")") {
        return TokenClass::CloseBracket;
    }
    if (IsFunctionLikeName(RegisterTokenName(token))) {
        return TokenClass::FunctionLike;
    }
    if (IsTwoArgOperator(token)) {
        return TokenClass::Operator;
    }
    return TokenClass::Other;
}

void TokenProcessor::ProcessButtonToken(const Text& rawToken) {
    const Text input = field_.Read(FieldAccess::NameForms::Internal);
    const Text token = ToInternalForms(rawToken);
    InteractiveState& s = state_;

    if (s.incrementalState != IncrementalState::ContinueFromResult) {
        TypingCheck(input);
    }
    if (token == u"=") {
        conditions_.Report(Condition::EqualsUsed, Text());
    }
    if (token == u"ENTER" && !EnterStep(input)) {
        return;
    }

    auto [left, right] = SplitAtInsertionPoint(input);
    const TokenClass tokenClass = Classify(token, left);
    Text insertion;
    switch (tokenClass) {
        case TokenClass::Minus:
            incremental_.CheckOperatorPriority(token);
            insertion = u" - ";
            break;
        case TokenClass::Sign: insertion = u"-"; break;
        case TokenClass::SignOff: left.remove_suffix(1); break;
        case TokenClass::NumberCharacter: insertion = token; break;
        case TokenClass::OpenBracket: insertion = u" ("; break;
        case TokenClass::CloseBracket: insertion = u") "; break;
        case TokenClass::FunctionLike: insertion = u" " + token + u" "; break;
        case TokenClass::Operator:
            incremental_.CheckOperatorPriority(token);
            insertion = u" " + token + u" ";
            break;
        case TokenClass::Other: break;
    }
    // The field as the keypad leaves it, which the next token's typing check compares the field with,
    // written over the one before. The write re-enters the change handler while the caret still
    // stands at 0, where it leaves the text to the keypad.
    Text& text = s.previousInput;
    text.assign(left);
    text += insertion;
    text += right;
    ReplaceAll(text, u"  ", u" ");
    field_.Write(text);

    if (!token.empty() && Contains(BracketChars, token)) {
        ++s.formulaModeCounter;
        conditions_.Report(Condition::BracketInput, Text());
        return;
    }
    if (tokenClass == TokenClass::NumberCharacter || tokenClass == TokenClass::Sign ||
        tokenClass == TokenClass::SignOff) {
        return;
    }
    if (s.formulaModeCounter > 0) {
        formula_.ProcessFormula();
        s.pendingOperator.clear();
        return;
    }
    if (tokenClass == TokenClass::Minus || tokenClass == TokenClass::Operator) {
        incremental_.OperatorStep(token);
        return;
    }
    if (s.incrementalState == IncrementalState::ReadyToCompute) {
        incremental_.ComputeStep();
        return;
    }
    incremental_.FunctionStep(token);
}

// The field is compared with what the keypad left in it, both without their blanks: it was typed in
// when that is not found in it, or when more than operand characters follow it. The usual cases, the
// field as the keypad left it and a keypad that left nothing, need no copies without blanks to tell.
void TokenProcessor::TypingCheck(const Text& input) {
    const TextView previous = state_.previousInput;
    if (SameText(input, previous) || SameWithoutSpaces(input, previous)) {
        return;
    }
    if (std::all_of(previous.begin(), previous.end(), [](char16_t c) { return c == u' '; })) {
        if (!OperandCharactersOnly(input)) {
            conditions_.Report(Condition::KeyboardInput, TextView());
        }
        return;
    }
    const Text now = WithoutSpaces(input);
    const Text before = WithoutSpaces(previous);
    const size_t found = now.find(before);
    if (found == Text::npos || !OperandCharactersOnly(TextView(now).substr(found + before.size()))) {
        conditions_.Report(Condition::KeyboardInput, TextView());
    }
}

bool TokenProcessor::EnterStep(const Text& input) {
    switch (conditions_.parseMode()) {
        case ParseMode::Incremental: return incremental_.Enter(input);
        case ParseMode::FormulaParsing: formula_.ShowLoneNumber(input); return true;
        case ParseMode::Error: return true;
    }
    return true;
}

}  // namespace corvala
