#pragma once

#include <array>
#include <optional>

#include "engine/text.h"
#include "results/language.h"

// The fixed texts of the balloon tooltips in row order, gathered from the button and control records.
// The window keeps its own copy of the texts, because a register button's row is replaced by its stored
// value at run time.
namespace corvala {

struct TooltipRow {
    int controlId;
    TextView english;
    TextView german;
};

inline constexpr size_t kTooltipRowCount = 87;

// In row order (row 1 is index 0). An empty text means the control shows no tooltip in that language.
const std::array<TooltipRow, kTooltipRowCount>& TooltipTable();
// The index into TooltipTable of the control's row; none for a control without a tooltip.
std::optional<size_t> TooltipRowIndex(int controlId);

constexpr TextView TooltipText(const TooltipRow& row, Language language) {
    return language == Language::English ? row.english : row.german;
}

}  // namespace corvala
