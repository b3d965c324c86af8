#include "input/token_processor.h"

#include <algorithm>

#include "engine/calendar.h"
#include "engine/formula_analysis.h"
#include "engine/function_library.h"
#include "engine/literals.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

// Named values that the keypad treats like a function token: Pi, the twelve registers and the
// first four constant tokens.
constexpr size_t kFunctionLikeNamedValues = 17;

bool IsOneArgFunction(TextView name) { return IsMemberOf(OneArgFunctions, name); }
bool IsConversion(TextView name) { return IsMemberOf(Conversions, name); }
bool IsTwoArgOperator(TextView name) { return IsMemberOf(TwoArgOperators, name); }

Text WithoutSpaces(TextView text) {
    Text out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c != u' ') {
            out.push_back(c);
        }
    }
    return out;
}

bool AllIn(TextView text, TextView allowed) {
    return std::all_of(text.begin(), text.end(), [allowed](char16_t c) { return Contains(allowed, c); });
}

bool IsFunctionLikeName(TextView name) {
    const auto first = NamedValueTokens.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(std::min(kFunctionLikeNamedValues, NamedValueTokens.size()));
    return IsOneArgFunction(name) || IsConversion(name) || std::find(first, last, name) != last;
}

// The operator as the keypad writes it, blank before and blank or end after, so that the sign of a
// negative first number is not taken for it; a typed operator without blanks is still found.
size_t FindOperatorWord(TextView text, TextView op) {
    for (size_t pos = text.find(op); pos != TextView::npos; pos = text.find(op, pos + 1)) {
        const size_t end = pos + op.size();
        if (pos > 0 && text[pos - 1] == u' ' && (end == text.size() || text[end] == u' ')) {
            return pos;
        }
    }
    return text.find(op);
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

std::pair<Text, Text> TokenProcessor::SplitAtInsertionPoint(const Text& input) const {
    const InputField& field = p_.field.field();
    if (field.selectionStart() == field.UnselectedLength()) {
        return {input, Text()};
    }
    const size_t split = std::min(static_cast<size_t>(field.selectionStart()), input.size());
    return {input.substr(0, split), input.substr(split)};
}

bool TokenProcessor::OperandExpectedAtCaret() const {
    return OperandExpectedAfter(SplitAtInsertionPoint(p_.field.Read(true)).first);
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
    if (!token.empty() && Contains(OperandChars, token)) {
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
    const Text input = p_.field.Read(true);
    const Text token = ToInternalForms(rawToken);
    InteractiveState& s = p_.state;

    if (s.incrementalState != IncrementalState::ContinueFromResult) {
        TypingCheck(input);
    }
    if (token == u"=") {
        p_.conditions.Report(2, Text());
    }
    if (token == u"ENTER" && !EnterStep(input)) {
        return;
    }

    auto [left, right] = SplitAtInsertionPoint(input);
    const TokenClass tokenClass = Classify(token, left);
    Text insertion;
    switch (tokenClass) {
        case TokenClass::Minus:
            CheckOperatorPriority(token);
            insertion = u" - ";
            break;
        case TokenClass::Sign: insertion = u"-"; break;
        case TokenClass::SignOff: left.pop_back(); break;
        case TokenClass::NumberCharacter: insertion = token; break;
        case TokenClass::OpenBracket: insertion = u" ("; break;
        case TokenClass::CloseBracket: insertion = u") "; break;
        case TokenClass::FunctionLike: insertion = u" " + token + u" "; break;
        case TokenClass::Operator:
            CheckOperatorPriority(token);
            insertion = u" " + token + u" ";
            break;
        case TokenClass::Other: break;
    }
    Text text = left + insertion + right;
    ReplaceAll(text, u"  ", u" ");
    p_.field.Write(text);
    s.previousInput = text;

    if (!token.empty() && Contains(BracketChars, token)) {
        ++s.formulaModeCounter;
        p_.conditions.Report(3, Text());
        return;
    }
    if (tokenClass == TokenClass::NumberCharacter || tokenClass == TokenClass::Sign ||
        tokenClass == TokenClass::SignOff) {
        return;
    }
    if (s.formulaModeCounter > 0) {
        ProcessFormula();
        s.pendingOperator.clear();
        return;
    }
    if (tokenClass == TokenClass::Minus || tokenClass == TokenClass::Operator) {
        OperatorStep(token);
        return;
    }
    if (s.incrementalState == IncrementalState::ReadyToCompute) {
        ComputeStep();
        return;
    }
    FunctionStep(token);
}

void TokenProcessor::TypingCheck(const Text& input) {
    const Text now = WithoutSpaces(input);
    const Text before = WithoutSpaces(p_.state.previousInput);
    if (now == before) {
        return;
    }
    const size_t found = before.empty() ? 0 : now.find(before);
    if (found == Text::npos) {
        p_.conditions.Report(0, Text());
        return;
    }
    const Text tail(Trim(TextView(now).substr(found + before.size())));
    if (!AllIn(tail, OperandChars)) {
        p_.conditions.Report(0, tail);
    }
}

bool TokenProcessor::EnterStep(const Text& input) {
    InteractiveState& s = p_.state;
    switch (p_.conditions.parseMode()) {
        case ParseMode::Incremental:
            switch (s.incrementalState) {
                case IncrementalState::NoOperand:
                    EstablishFirstOperand(s.pendingFunction, false);
                    if (s.incrementalState == IncrementalState::HaveFirst) {
                        s.lastResult = s.firstOperand;
                        ShowAndRecord(s.firstOperand);
                    }
                    return false;
                case IncrementalState::HaveFirst: return false;
                case IncrementalState::AwaitSecond: {
                    // With no operator pending the shown result stands; a second ENTER changes nothing.
                    if (s.pendingOperator.empty()) {
                        return false;
                    }
                    const Text word = LastWord(input);
                    if (word.empty()) {
                        return false;
                    }
                    const double value = OperandToDouble(word, false, p_);
                    if (value == NoValue) {
                        if (!std::all_of(input.begin(), input.end(), IsValidChar)) {
                            p_.conditions.Report(14, Text());
                        }
                        return false;
                    }
                    s.secondOperand = value;
                    s.incrementalState = IncrementalState::ReadyToCompute;
                    p_.field.field().Focus();
                    return true;
                }
                case IncrementalState::HaveSecond:
                    if (s.pendingOperator.empty()) {
                        return false;
                    }
                    s.secondOperand = s.lastResult.value_or(NoValue);
                    s.incrementalState = IncrementalState::ReadyToCompute;
                    p_.field.field().Focus();
                    return true;
                default: p_.field.field().Focus(); return true;
            }
        case ParseMode::FormulaParsing:
            if (AllIn(Trim(input), NumberChars)) {
                const double value = OperandToDouble(input, true, p_);
                s.lastResult = value;
                p_.resultField.Show(p_.RenderResult(value));
                p_.record.RecordCalculation(value);
            }
            return true;
        case ParseMode::Error: return true;
    }
    return true;
}

void TokenProcessor::OperatorStep(const Text& token) {
    InteractiveState& s = p_.state;
    if (s.pendingOperator.empty()) {
        s.pendingOperator = token;
        if (s.incrementalState == IncrementalState::ContinueFromResult) {
            s.firstOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::AwaitSecond;
        } else if (s.incrementalState == IncrementalState::NoOperand) {
            if (EstablishFirstOperand(token, true)) {
                s.incrementalState = IncrementalState::AwaitSecond;
            }
        } else {
            s.incrementalState = IncrementalState::AwaitSecond;
        }
        return;
    }
    s.nextOperator = token;
    switch (s.incrementalState) {
        case IncrementalState::ContinueFromResult:
            s.firstOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::AwaitSecond;
            [[fallthrough]];
        case IncrementalState::AwaitSecond:
            if (EstablishSecondOperand(token, true)) {
                s.incrementalState = IncrementalState::ReadyToCompute;
                ComputeStep();
            }
            return;
        case IncrementalState::HaveSecond:
            s.secondOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::ReadyToCompute;
            ComputeStep();
            return;
        default:
            s.incrementalState = IncrementalState::ReadyToCompute;
            ComputeStep();
            return;
    }
}

void TokenProcessor::ComputeStep() {
    InteractiveState& s = p_.state;
    if (s.pendingOperator.empty()) {
        s.incrementalState = IncrementalState::AwaitSecond;
        return;
    }
    const double result = EvaluateTwoArg(s.pendingOperator, s.firstOperand, s.secondOperand);
    const Text shown = ShowAndRecord(result);
    p_.log.AppendToLB2(p_.RenderResult(s.firstOperand) + u" " + s.pendingOperator + u" " +
                       p_.RenderResult(s.secondOperand) + u" = " + shown);
    s.firstOperand = result;
    s.lastResult = result;
    s.pendingOperator = s.nextOperator;
    s.nextOperator.clear();
    s.secondOperand = NoValue;
    s.incrementalState = IncrementalState::AwaitSecond;
}

void TokenProcessor::FunctionStep(const Text& function) {
    InteractiveState& s = p_.state;
    const bool incremental = p_.conditions.parseMode() == ParseMode::Incremental;
    if (!IsOneArgFunction(function) && !IsConversion(function)) {
        if (!incremental) {
            ProcessFormulaAndFlagError();
        }
        return;
    }
    s.pendingFunction = function;
    if (!incremental) {
        ProcessFormulaAndFlagError();
        return;
    }
    bool onFirst = true;
    switch (s.incrementalState) {
        case IncrementalState::ContinueFromResult:
            s.firstOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::HaveFirst;
            break;
        case IncrementalState::NoOperand:
            if (function == u"2ds" || function == u"wdy") {
                DateStep(function);
                return;
            }
            if (!EstablishFirstOperand(function, true)) {
                return;
            }
            break;
        case IncrementalState::AwaitSecond: {
            TextView rest = TrimRight(s.previousInput);
            while (!rest.empty() && Contains(function, rest.back())) {
                rest.remove_suffix(1);
            }
            const double value = OperandToDouble(LastWord(TrimRight(rest)), true, p_);
            if (value == NoValue) {
                return;
            }
            s.secondOperand = value;
            s.incrementalState = IncrementalState::HaveSecond;
            onFirst = false;
            break;
        }
        case IncrementalState::HaveFirst: break;
        case IncrementalState::HaveSecond: onFirst = false; break;
        default:
            p_.conditions.Report(5, Text());
            ProcessFormula();
            return;
    }
    double& operand = onFirst ? s.firstOperand : s.secondOperand;
    const double before = operand;
    const double result = EvaluateOneArg(function, before);
    operand = result;
    s.lastResult = result;
    const Text shown = ShowAndRecord(result);
    p_.log.AppendToLB2(p_.RenderResult(before) + u" " + function + u" = " + shown);
}

void TokenProcessor::DateStep(const Text& function) {
    Text date = p_.field.Read(true);
    const size_t at = date.find(function);
    if (at != Text::npos && at > 0) {
        date.resize(at);
    }
    date = Text(Trim(date));
    const double result = function == u"2ds" ? static_cast<double>(DaysUntil(ParseDate(date), p_.Today()))
                                             : WeekdayOf(date, p_);
    const Text shown = ShowAndRecord(result);
    p_.log.AppendToLB2(date + u" " + function + u" = " + shown);
}

Text TokenProcessor::ShowAndRecord(double value) {
    const Text shown = p_.RenderResult(value);
    p_.resultField.Show(shown);
    p_.record.RecordCalculation(value);
    p_.record.AppendExecutedCalculation(shown);
    return shown;
}

void TokenProcessor::ProcessFormulaAndFlagError() {
    ProcessFormula();
    if (p_.conditions.parseMode() == ParseMode::Error) {
        p_.log.AppendToLB2(p_.catalogue.General(39));
    }
}

bool TokenProcessor::EstablishFirstOperand(const Text& operatorText, bool reportFailures) {
    InteractiveState& s = p_.state;
    if (s.firstOperand != NoValue) {
        return true;
    }
    const TextView op = Trim(operatorText);
    const Text field = p_.field.Read(true);
    const TextView trimmedField = Trim(field);
    TextView operand = trimmedField;
    if (!op.empty()) {
        const size_t at = FindOperatorWord(trimmedField, op);
        if (at == TextView::npos) {
            if (reportFailures) {
                p_.conditions.Report(10, Text());
            }
            return false;
        }
        operand = Trim(trimmedField.substr(0, at));
        if (operand.empty()) {
            if (reportFailures) {
                p_.conditions.Report(9, Text());
            }
            return false;
        }
    }
    s.firstOperand = OperandToDouble(operand, true, p_);
    if (s.firstOperand == NoValue) {
        if (reportFailures) {
            p_.conditions.Report(14, Text());
        }
        return false;
    }
    s.incrementalState = IncrementalState::HaveFirst;
    return true;
}

bool TokenProcessor::EstablishSecondOperand(const Text& operatorText, bool reportFailures) {
    InteractiveState& s = p_.state;
    if (s.incrementalState == IncrementalState::HaveSecond) {
        return true;
    }
    const TextView op = Trim(operatorText);
    const Text field = p_.field.Read(true);
    TextView searched;
    size_t hit = TextView::npos;
    if (!op.empty()) {
        TextView rest = field;
        for (size_t at = rest.find(op); at != TextView::npos; at = rest.find(op)) {
            searched = rest;
            hit = at;
            rest = rest.substr(at + op.size());
        }
    }
    const TextView before = hit == TextView::npos ? TextView() : searched.substr(0, hit);
    s.secondOperand = OperandToDouble(LastWord(before), reportFailures, p_);
    if (s.secondOperand == NoValue) {
        return false;
    }
    s.incrementalState = IncrementalState::HaveSecond;
    return true;
}

bool TokenProcessor::CheckOperatorPriority(const Text& token) {
    int priorityClass = 4;
    if (IsOneArgFunction(token)) {
        priorityClass = 1;
    } else if (token == u"*" || token == u":") {
        priorityClass = 2;
    } else if (token == u"+" || token == u"-") {
        priorityClass = 3;
    }
    InteractiveState& s = p_.state;
    s.highestPriorityClass = std::max(s.highestPriorityClass, priorityClass);
    if (priorityClass > 1 && priorityClass < s.highestPriorityClass) {
        ++s.formulaModeCounter;
        p_.conditions.Report(4, Text());
        return true;
    }
    return false;
}

int TokenProcessor::ProcessFormula() {
    InteractiveState& s = p_.state;
    ++s.formulaModeCounter;
    const Text text = p_.field.Read(true);
    const Text last = p_.log.lb2.LastLine();
    if (!last.empty() && !Contains(last, kSeparatorLine)) {
        p_.log.AppendToLB2(kSeparatorLine);
    }
    const Text normalised = NormaliseFormula(text);
    s.lastFormulaText = normalised;
    p_.field.Write(normalised);

    const FormulaOutcome outcome = p_.engine.EvaluateFormula(normalised);
    if (!outcome.evaluated) {
        return outcome.code;
    }
    s.lastResult = outcome.value;
    const Text shown = p_.RenderResult(outcome.value);
    p_.resultField.Show(shown);
    p_.log.AppendToLB2(kSeparatorLine);
    p_.record.RecordCalculation(outcome.value);
    p_.record.AppendExecutedCalculation(shown);
    s.incrementalState = IncrementalState::ContinueFromResult;
    return 0;
}

void TokenProcessor::InputFieldChanged() {
    InteractiveState& s = p_.state;
    const Text normalised = NormaliseFormula(p_.field.Read(true));
    if (normalised == s.lastFormulaText) {
        return;
    }
    const InputField& field = p_.field.field();
    if (field.selectionStart() != field.UnselectedLength()) {
        return;
    }
    const Text word = LastWord(normalised);
    if (IsConversion(word) || IsOneArgFunction(word)) {
        ProcessFormula();
    } else {
        const Text trailingClass = TrailingOperatorClass(normalised);
        if (trailingClass.empty()) {
            return;
        }
        if (trailingClass[0] - u'0' >= p_.engine.LastPriorityClass()) {
            ProcessFormula();
        }
    }
    s.lastFormulaText = normalised;
    p_.field.Write(normalised);
}

}  // namespace corvala
