#pragma once

#include "input/core_parts.h"

namespace corvala {

// prec-, prec+, dec/hex/bin and the precision commands of the Commands list.
class DisplayCommands {
public:
    explicit DisplayCommands(CoreParts& parts) : p_(parts) {}

    // prec+ (up) and prec-, with their bound notices at 20 and 1.
    void StepPrecision(bool up);
    void CycleNumberBase();
    // "Set Maximum Precision" (20) and "Set Minimum Precision" (1).
    void SetPrecision(int precision);

private:
    // Shows the latest result again in the new form, if there is one.
    void RedisplayResult();

    CoreParts& p_;
};

}  // namespace corvala
