#include "input/calculation_reset.h"

namespace corvala {

void CalculationReset::Run() {
    engine_.Reset();
    conditions_.Reset();
    // A reset leaves no result behind: nothing may show, recall or store a value never computed.
    state_ = InteractiveState{};
    const LogLine last = log_.lb2.LastLine();
    if (!last.empty() && !last.Contains(kSeparatorLine)) {
        log_.AppendSeparatorToLB2();
    }
    appearance_.SetLedColour(kLedGreen);
    field_.field().Focus();
}

}  // namespace corvala
