/*
 * Carries a left-to-right calculation through the states of InteractiveState. Operands are cut out
 * of the field text, or taken from the last result, and an operator is held back until its second
 * operand is known. ComputeStep then works out the pair and makes the result the next first
 * operand, so a chain goes on from there. OperatorStep and FunctionStep act on tokens, while Enter
 * only prepares operands and tells its caller whether to go on. NoValue in an operand means that
 * it has not been set.
 */
#include "input/incremental_mode.h"

#include <algorithm>
#include <utility>

#include "engine/calendar.h"
#include "engine/function_library.h"
#include "engine/literals.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

bool IsOneArgFunction(TextView name) { return IsMemberOf<OneArgFunctions>(name); }
bool IsConversion(TextView name) { return IsMemberOf<Conversions>(name); }

// The operator as the keypad writes it, blank before and blank or end after, so that the sign of a
// negative first number is not taken for it; a typed operator without blanks is still found.
size_t FindOperatorWord(TextView text, TextView op) {
    // In "-5 - 3" the sign at 0 has no blank before it and is passed over; the minus at 3 is
    // returned.
    for (size_t pos = text.find(op); pos != TextView::npos; pos = text.find(op, pos + 1)) {
        const size_t end = pos + op.size();
        if (pos > 0 && text[pos - 1] == u' ' && (end == text.size() || text[end] == u' ')) {
            return pos;
        }
    }
    // In "5-3" no occurrence has a blank before it, so the plain search returns 1; npos means the
    // operator is absent altogether.
    return text.find(op);
}

// Whether a text can start in the middle of its own occurrence ("ibmi" in "ibmibmi").
bool OverlapsItself(TextView text) {
    // Compares each proper prefix with the suffix of the same length. For "ibmi" the prefix "i"
    // equals the suffix "i", so the answer is true; a single character has no proper prefix and
    // gives false.
    for (size_t k = 1; k < text.size(); ++k) {
        if (text.substr(0, k) == text.substr(text.size() - k)) {
            return true;
        }
    }
    return false;
}

// Of the occurrences of an operator that a search from the left finds one after the other, the last
// one, as the text from the end of the one before it (or from the start) and its position in that
// text. For an operator that cannot overlap itself these are all its occurrences, so the last two are
// found from the right and a long chain costs only its last link.
std::pair<TextView, size_t> LastOperatorOccurrence(TextView text, TextView op) {
    // A search from the right could settle on a different occurrence here: in "ibmibmi" rfind
    // gives "ibmi" at 3, while the search from the left finds it at 0 and then no more in "bmi".
    if (OverlapsItself(op)) {
        TextView searched;
        size_t hit = TextView::npos;
        TextView rest = text;
        for (size_t at = rest.find(op); at != TextView::npos; at = rest.find(op)) {
            searched = rest;
            hit = at;
            rest = rest.substr(at + op.size());
        }
        return {searched, hit};
    }
    // For "+" in "2 + 3 + 4" the last hit is 6 and the one before it is 2, so the result is " 3 +
    // 4" with position 3.
    const size_t last = text.rfind(op);
    if (last == TextView::npos) {
        return {TextView(), TextView::npos};
    }
    // An earlier occurrence must start at least one operator length before the last. The test
    // keeps the unsigned subtraction from wrapping round, which would let rfind search the whole
    // text again.
    const size_t before = last < op.size() ? TextView::npos : text.rfind(op, last - op.size());
    const size_t start = before == TextView::npos ? 0 : before + op.size();
    return {text.substr(start), last - start};
}

}  // namespace

bool IncrementalMode::Enter(const Text& input) {
    InteractiveState& s = state_;
    switch (s.incrementalState) {
        case IncrementalState::NoOperand:
            EstablishFirstOperand(s.pendingFunction, Reporting::Silent);
            // The state is tested and not the return value: a first operand that was already set
            // makes the call succeed but leaves NoOperand, and then nothing is shown or recorded
            // again.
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
            const TextView word = LastWord(input);
            if (word.empty()) {
                return false;
            }
            const double value = OperandToDouble(word, Reporting::Silent, host_);
            // The conversion was silent, so a failure is reported only when the input holds a
            // character that IsValidChar refuses. The state stays AwaitSecond, and a later ENTER
            // can try again.
            if (value == NoValue) {
                if (!std::all_of(input.begin(), input.end(), IsValidChar)) {
                    conditions_.Report(Condition::UnconvertibleOperand, Text());
                }
                return false;
            }
            s.secondOperand = value;
            s.incrementalState = IncrementalState::ReadyToCompute;
            field_.field().Focus();
            return true;
        }
        // A function has been applied to the second operand, and FunctionStep left its result in
        // lastResult, so no text has to be read.
        case IncrementalState::HaveSecond:
            if (s.pendingOperator.empty()) {
                return false;
            }
            s.secondOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::ReadyToCompute;
            field_.field().Focus();
            return true;
        // ReadyToCompute and ContinueFromResult end up here; their state and operands are left as
        // they are.
        default: field_.field().Focus(); return true;
    }
}

void IncrementalMode::OperatorStep(const Text& token) {
    InteractiveState& s = state_;
    // With the first operator there is nothing to compute yet. It is stored, and the state decides
    // where the first operand comes from: the last result, the field, or an operand already held.
    if (s.pendingOperator.empty()) {
        s.pendingOperator = token;
        if (s.incrementalState == IncrementalState::ContinueFromResult) {
            s.firstOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::AwaitSecond;
        } else if (s.incrementalState == IncrementalState::NoOperand) {
            if (EstablishFirstOperand(token, Reporting::Report)) {
                s.incrementalState = IncrementalState::AwaitSecond;
            }
        } else {
            s.incrementalState = IncrementalState::AwaitSecond;
        }
        return;
    }
    // The new operator waits here because pendingOperator is still needed for the computation. For
    // "2 + 3 -" the "+" is computed first, and ComputeStep then makes "-" the pending one.
    s.nextOperator = token;
    switch (s.incrementalState) {
        // The last result replaces the first operand, but the second is still to be read from the
        // field, hence the fall through.
        case IncrementalState::ContinueFromResult:
            s.firstOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::AwaitSecond;
            [[fallthrough]];
        case IncrementalState::AwaitSecond:
            // The second operand stands in front of the operator just given, so that operator and
            // not the pending one is searched for.
            if (EstablishSecondOperand(token, Reporting::Report)) {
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

void IncrementalMode::ComputeStep() {
    InteractiveState& s = state_;
    // Without an operator the operands are left untouched and the mode waits for the next token.
    if (s.pendingOperator.empty()) {
        s.incrementalState = IncrementalState::AwaitSecond;
        return;
    }
    const double result = EvaluateTwoArg(s.pendingOperator, s.firstOperand, s.secondOperand);
    const Text shown = ShowAndRecord(result);
    // The log line has to be built before the operands and the operator are overwritten below.
    log_.AppendToLB2(host_.RenderResult(s.firstOperand) + u" " + s.pendingOperator + u" " +
                     host_.RenderResult(s.secondOperand) + u" = " + shown);
    s.firstOperand = result;
    s.lastResult = result;
    // After 2 + 3 with "-" waiting, 5 is the first operand and "-" is pending. With no operator
    // waiting, pendingOperator becomes empty, which is how Enter and OperatorStep recognise a
    // finished chain.
    s.pendingOperator = s.nextOperator;
    s.nextOperator.clear();
    s.secondOperand = NoValue;
    s.incrementalState = IncrementalState::AwaitSecond;
}

void IncrementalMode::FunctionStep(const Text& function) {
    InteractiveState& s = state_;
    const bool incremental = conditions_.parseMode() == ParseMode::Incremental;
    if (!IsOneArgFunction(function) && !IsConversion(function)) {
        if (!incremental) {
            formula_.ProcessFormulaAndFlagError();
        }
        return;
    }
    // Stored in both modes; Enter later uses it to find the end of the first operand in the field.
    s.pendingFunction = function;
    if (!incremental) {
        formula_.ProcessFormulaAndFlagError();
        return;
    }
    bool onFirst = true;
    switch (s.incrementalState) {
        case IncrementalState::ContinueFromResult:
            s.firstOperand = s.lastResult.value_or(NoValue);
            s.incrementalState = IncrementalState::HaveFirst;
            break;
        case IncrementalState::NoOperand:
            // These two work on a date and not on a number, so DateStep reads the field itself and
            // sets neither operand nor state.
            if (function == u"2ds" || function == u"wdy") {
                DateStep(function);
                return;
            }
            if (!EstablishFirstOperand(function, Reporting::Report)) {
                return;
            }
            break;
        case IncrementalState::AwaitSecond: {
            TextView rest = TrimRight(s.previousInput);
            // Strips trailing characters that occur in the function's name, so a partly typed name
            // goes too. "2 + 16 wdy" loses y, d and w, stops at the blank, and "16" is left as the
            // last word.
            while (!rest.empty() && Contains(function, rest.back())) {
                rest.remove_suffix(1);
            }
            const double value = OperandToDouble(LastWord(TrimRight(rest)), Reporting::Report, host_);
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
        // Only ReadyToCompute gets here: no operand is open for a function, so the field goes to
        // the formula path.
        default:
            conditions_.Report(Condition::FunctionOperandMissing, Text());
            formula_.ProcessFormula();
            return;
    }
    // The reference makes the result replace the operand it came from, while a pending operator
    // stays in force. The old value is kept for the log line, and lastResult is set because
    // OperatorStep and Enter read it in HaveSecond.
    double& operand = onFirst ? s.firstOperand : s.secondOperand;
    const double before = operand;
    const double result = EvaluateOneArg(function, before);
    operand = result;
    s.lastResult = result;
    const Text shown = ShowAndRecord(result);
    log_.AppendToLB2(host_.RenderResult(before) + u" " + function + u" = " + shown);
}

void IncrementalMode::DateStep(const Text& function) {
    Text date = field_.Read(FieldAccess::NameForms::Internal);
    // The text before the function's name is the date; without the name in the field, the whole
    // text is used.
    const size_t at = date.find(function);
    if (at != Text::npos && at > 0) {
        date.resize(at);
    }
    date = Text(Trim(date));
    const double result =
        function == u"2ds" ? static_cast<double>(DaysUntil(ParseDate(date), host_.Today())) : WeekdayOf(date, host_);
    const Text shown = ShowAndRecord(result);
    log_.AppendToLB2(date + u" " + function + u" = " + shown);
}

Text IncrementalMode::ShowAndRecord(double value) {
    // Rendered once, so the result field, the record and the caller's log line carry the same
    // text.
    const Text shown = host_.RenderResult(value);
    resultField_.Show(shown);
    record_.RecordCalculation(value);
    record_.AppendExecutedCalculation(shown);
    return shown;
}

bool IncrementalMode::EstablishFirstOperand(const Text& operatorText, Reporting reporting) {
    const bool reportFailures = reporting == Reporting::Report;
    InteractiveState& s = state_;
    // An operand that is already set is never overwritten, and the state is not changed on this
    // way out.
    if (s.firstOperand != NoValue) {
        return true;
    }
    const TextView op = Trim(operatorText);
    // The views below point into this copy, which therefore has to live until the conversion is
    // done.
    const Text field = field_.Read(FieldAccess::NameForms::Internal);
    const TextView trimmedField = Trim(field);
    TextView operand = trimmedField;
    // For "12 +" and "+" the operator is found at 3 and "12" remains. An empty operator text makes
    // the whole field the operand.
    if (!op.empty()) {
        const size_t at = FindOperatorWord(trimmedField, op);
        if (at == TextView::npos) {
            if (reportFailures) {
                conditions_.Report(Condition::OperatorNotFound, Text());
            }
            return false;
        }
        operand = Trim(trimmedField.substr(0, at));
        if (operand.empty()) {
            if (reportFailures) {
                conditions_.Report(Condition::LeftOperandMissing, Text());
            }
            return false;
        }
    }
    s.firstOperand = OperandToDouble(operand, Reporting::Report, host_);
    // A failed conversion leaves NoValue, the same as no operand, so the next call reads the field
    // afresh.
    if (s.firstOperand == NoValue) {
        if (reportFailures) {
            conditions_.Report(Condition::UnconvertibleOperand, Text());
        }
        return false;
    }
    s.incrementalState = IncrementalState::HaveFirst;
    return true;
}

bool IncrementalMode::EstablishSecondOperand(const Text& operatorText, Reporting reporting) {
    InteractiveState& s = state_;
    if (s.incrementalState == IncrementalState::HaveSecond) {
        return true;
    }
    const TextView op = Trim(operatorText);
    const Text field = field_.Read(FieldAccess::NameForms::Internal);
    // In "1 + 2 + 3 +" the last "+" is the one just given; the searched part begins after the "+"
    // before it, so only " 3 " is left to take the operand from.
    const auto [searched, hit] = op.empty() ? std::pair(TextView(), TextView::npos) : LastOperatorOccurrence(field, op);
    const TextView before = hit == TextView::npos ? TextView() : searched.substr(0, hit);
    s.secondOperand = OperandToDouble(LastWord(before), reporting, host_);
    if (s.secondOperand == NoValue) {
        return false;
    }
    s.incrementalState = IncrementalState::HaveSecond;
    return true;
}

bool IncrementalMode::CheckOperatorPriority(const Text& token) {
    // A lower number binds tighter; tokens not named below, such as other operators, keep 4.
    int priorityClass = 4;
    if (IsOneArgFunction(token)) {
        priorityClass = 1;
    } else if (token == u"*" || token == u":") {
        priorityClass = 2;
    } else if (token == u"+" || token == u"-") {
        priorityClass = 3;
    }
    InteractiveState& s = state_;
    s.highestPriorityClass = std::max(s.highestPriorityClass, priorityClass);
    // "*" after "+" is 2 against 3 and ends the mode, since 2 + 3 would already have been
    // computed; "+" after "*" is 3 against 3 and goes on. Class 1 is exempt because a function
    // changes just one operand.
    if (priorityClass > 1 && priorityClass < s.highestPriorityClass) {
        ++s.formulaModeCounter;
        conditions_.Report(Condition::HigherPriorityAfterLower, Text());
        return true;
    }
    return false;
}

}  // namespace corvala
