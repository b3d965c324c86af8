/*
 * Debounces window activity with a four-state machine stepped once per tick: a differing tick only
 * enters a pending state, and the next tick confirms or cancels it.
 */
#include "window_logic/led_activity.h"

namespace corvala {

LedActivity::Show LedActivity::Step(bool active) {
    switch (state_) {
        case kInactiveShown:
            if (active) {
                state_ = kActivePending;
            }
            return Show::Nothing;
        case kActivePending:
            // Active then active yields StatusColour; active then inactive returns to the start
            // unseen.
            state_ = active ? kActiveShown : kInactiveShown;
            return active ? Show::StatusColour : Show::Nothing;
        case kActiveShown:
            if (!active) {
                state_ = kInactivePending;
            }
            return Show::Nothing;
        case kInactivePending:
            state_ = active ? kActiveShown : kInactiveShown;
            return active ? Show::Nothing : Show::Inactive;
    }
    return Show::Nothing;
}

}  // namespace corvala
