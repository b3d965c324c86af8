#include "input/display_commands.h"

#include "engine/c_number.h"
#include "results/button_table.h"
#include "results/control_ids.h"

namespace corvala {

void DisplayCommands::RedisplayResult() {
    if (p_.state.lastResult) {
        p_.resultField.Show(p_.RenderResult(*p_.state.lastResult));
    }
}

void DisplayCommands::StepPrecision(bool up) {
    int& precision = p_.display.precision;
    if (up ? precision >= kMaxPrecision : precision <= kMinPrecision) {
        p_.log.AppendToLB1(p_.catalogue.General(up ? 11 : 10));
        precision = up ? kMaxPrecision : kMinPrecision;
    } else {
        precision += up ? 1 : -1;
        p_.log.AppendToLB1(p_.catalogue.General(up ? 9 : 8) + FormatInteger(precision));
    }
    p_.appearance.ClickAppearance(ButtonNumberOfId(up ? control::kPrecPlus : control::kPrecMinus));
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
