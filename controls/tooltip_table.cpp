/*
 * Gathers the tooltips scattered over the button and control records into one table in row order,
 * and builds a second table that leads from a control id back to its row. Both are built once, on
 * first use; the index is made from the finished rows, so asking for a row index first builds the
 * rows too.
 */
#include "controls/tooltip_table.h"

#include "controls/button_table.h"
#include "controls/control_ids.h"
#include "controls/control_layout.h"

namespace corvala {

namespace {

std::array<TooltipRow, kTooltipRowCount> GatherRows() {
    std::array<TooltipRow, kTooltipRowCount> rows{};
    // Row 1 lands at index 0 and row 87 at index 86; a row outside 1..87 makes at() throw. A
    // repeated row number would overwrite the earlier text, and a skipped one would leave control
    // id 0 for IndexRows to trip over.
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

// Indexed by control id from kFirstControlId; kTooltipRowCount for a control without a row.
std::array<size_t, control::kControlCount> IndexRows() {
    std::array<size_t, control::kControlCount> index{};
    // Zero cannot mark a control without a tooltip, because it is the index of row 1.
    index.fill(kTooltipRowCount);
    const auto& rows = TooltipTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        index.at(static_cast<size_t>(rows[i].controlId - control::kFirstControlId)) = i;
    }
    return index;
}

}  // namespace

const std::array<TooltipRow, kTooltipRowCount>& TooltipTable() {
    static const std::array<TooltipRow, kTooltipRowCount> rows = GatherRows();
    return rows;
}

std::optional<size_t> TooltipRowIndex(int controlId) {
    static const std::array<size_t, control::kControlCount> index = IndexRows();
    const int slot = controlId - control::kFirstControlId;
    // The range tests must come first, as they keep the unchecked array access within bounds.
    if (slot < 0 || slot >= control::kControlCount || index[static_cast<size_t>(slot)] == kTooltipRowCount) {
        return std::nullopt;
    }
    return index[static_cast<size_t>(slot)];
}

}  // namespace corvala
