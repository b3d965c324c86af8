#include "input/display_commands.h"

#include "engine/c_number.h"
#include "results/button_table.h"
#include "results/control_ids.h"

namespace corvala {

void DisplayCommands::RedisplayResult() {
    if (p_.state.lastResult != NoValue) {
        p_.resultField.Show(p_.RenderResult(p_.state.lastResult));
    }
}

void DisplayCommands::DecreasePrecision() {
    int& precision = p_.display.precision;
    if (precision <= kMinPrecision) {
        p_.log.AppendToLB1(p_.catalogue.General(10));
        precision = kMinPrecision;
    } else {
        --precision;
        p_.log.AppendToLB1(p_.catalogue.General(8) + FormatInteger(precision));
    }
    p_.appearance.ClickAppearance(ButtonNumberOfId(control::kPrecMinus));
    if (p_.display.numberBase == NumberBase::Decimal && !p_.resultField.SelectedLine().empty()) {
        RedisplayResult();
    }
}

void DisplayCommands::IncreasePrecision() {
    int& precision = p_.display.precision;
    if (precision >= kMaxPrecision) {
        p_.log.AppendToLB1(p_.catalogue.General(11));
        precision = kMaxPrecision;
    } else {
        ++precision;
        p_.log.AppendToLB1(p_.catalogue.General(9) + FormatInteger(precision));
    }
    p_.appearance.ClickAppearance(ButtonNumberOfId(control::kPrecPlus));
    if (p_.display.numberBase == NumberBase::Decimal && !p_.resultField.SelectedLine().empty()) {
        RedisplayResult();
    }
}

void DisplayCommands::CycleNumberBase() {
    const NumberBase base = NextBase(p_.display.numberBase);
    p_.display.numberBase = base;
    p_.appearance.SetNormalColour(ButtonNumberOfId(control::kNumberBase), BaseColour(base));
    p_.log.AppendToLB1(p_.catalogue.ClickNotice(u"'dec/hex/bin") + p_.catalogue.General(3) + Text(BaseWord(base)) + u".");
    if (!Trim(p_.resultField.SelectedLine()).empty()) {
        RedisplayResult();
    }
}

void DisplayCommands::SetPrecision(int precision) {
    p_.display.precision = precision;
    p_.log.AppendToLB1(p_.catalogue.General(7) + FormatInteger(precision) + u".");
    if (!p_.resultField.SelectedLine().empty() && p_.display.numberBase == NumberBase::Decimal) {
        RedisplayResult();
    }
}

}  // namespace corvala
