/*
 * Changes how results are displayed, by precision or number base, and logs each change in LB1. The
 * new setting goes into the shared display settings first; the stored number is then rendered
 * again from them, so no digits are lost through repeated conversion of shown text.
 */
#include "input/display_commands.h"

#include "controls/button_table.h"
#include "controls/control_ids.h"
#include "engine/c_number.h"

namespace corvala {

void DisplayCommands::RedisplayResult() {
    if (state_.lastResult) {
        resultField_.Show(RenderResult(*state_.lastResult, display_));
    }
}

void DisplayCommands::StepPrecision(Step step) {
    const bool up = step == Step::Up;
    int& precision = display_.precision;
    // At a bound the value is set to that bound rather than left alone, which also pulls in a
    // value from outside the range: prec+ at 20 stays at 20, and at 25 would return to 20.
    if (up ? precision >= kMaxPrecision : precision <= kMinPrecision) {
        log_.AppendToLB1(catalogue_.General(up ? Message::PrecPlusAtMaximum : Message::PrecMinusAtMinimum));
        precision = up ? kMaxPrecision : kMinPrecision;
    } else {
        precision += up ? 1 : -1;
        log_.AppendToLB1(catalogue_.General(up ? Message::PrecPlusNewPrecision : Message::PrecMinusNewPrecision) +
                         FormatInteger(precision));
    }
    appearance_.ClickAppearance(ButtonNumberOfId(up ? control::kPrecPlus : control::kPrecMinus));
    // In another base the new precision is kept but the shown line is left as it is. An empty line
    // also stays empty, even if a result is still held.
    if (display_.numberBase == NumberBase::Decimal && !resultField_.SelectedLine().empty()) {
        RedisplayResult();
    }
}

void DisplayCommands::CycleNumberBase() {
    const NumberBase base = NextBase(display_.numberBase);
    display_.numberBase = base;
    appearance_.SetNormalColour(ButtonNumberOfId(control::kNumberBase), BaseColour(base));
    log_.AppendToLB1(catalogue_.ClickNotice(u"'dec/hex/bin") + catalogue_.General(Message::NewFormat) +
                     Text(BaseWord(base)) + u".");
    // A line of nothing but blanks counts as empty here.
    if (!Trim(resultField_.SelectedLine()).empty()) {
        RedisplayResult();
    }
}

void DisplayCommands::SetPrecision(int precision) {
    display_.precision = precision;
    log_.AppendToLB1(catalogue_.General(Message::NewPrecision) + FormatInteger(precision) + u".");
    if (!resultField_.SelectedLine().empty() && display_.numberBase == NumberBase::Decimal) {
        RedisplayResult();
    }
}

}  // namespace corvala
