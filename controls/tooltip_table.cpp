#include "controls/tooltip_table.h"

#include "controls/button_table.h"
#include "controls/control_layout.h"

namespace corvala {

namespace {

std::array<TooltipRow, kTooltipRowCount> GatherRows() {
    std::array<TooltipRow, kTooltipRowCount> rows{};
    const auto add = [&rows](int controlId, const std::optional<TooltipTexts>& tooltip) {
        if (tooltip) {
            rows.at(static_cast<size_t>(tooltip->row - 1)) = {controlId, tooltip->english, tooltip->german};
        }
    };
    for (const ButtonSpec& button : ButtonTable) {
        add(button.controlId, button.tooltip);
    }
    for (const ControlSpec& control : OtherControls) {
        add(control.controlId, control.tooltip);
    }
    return rows;
}

}  // namespace

const std::array<TooltipRow, kTooltipRowCount>& TooltipTable() {
    static const std::array<TooltipRow, kTooltipRowCount> rows = GatherRows();
    return rows;
}

}  // namespace corvala
