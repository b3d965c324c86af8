#pragma once

#include "input/core_parts.h"

namespace corvala {

// The commands under the two list boxes, and "Clear All".
class LogCommands {
public:
    explicit LogCommands(CoreParts& parts) : p_(parts) {}

    // The "Stop Entries" check boxes: a checked box mutes its list.
    void SetStopEntries(bool lb1, bool checked);
    void ClearLB1();
    void ClearLB2();
    void CopyLine(bool lb1);
    void ClearAll();

private:
    CoreParts& p_;
};

}  // namespace corvala
