#pragma once

// The LED shows the status colour while the window is active and grey while it is not; a change of
// activity is shown only once it has lasted two ticks, so a passing focus flicker changes nothing.
namespace corvala {

class LedActivity {
public:
    enum class Show { Nothing, StatusColour, Inactive };

    Show Step(bool active);
    // True when further ticks with this activity would change nothing.
    bool Settled(bool active) const { return active ? state_ == kActiveShown : state_ == kInactiveShown; }

private:
    enum State { kInactiveShown = 0, kActivePending = 1, kInactivePending = 2, kActiveShown = 3 };
    State state_ = kInactiveShown;
};

}  // namespace corvala
