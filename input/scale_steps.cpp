/*
 * Maps the window's scale steps to factors and works out what a "size-" or "size+" click leads to.
 * ChangeSize alters no window itself: it returns the step, the log line and whether to resize. A
 * window resized by the user is first brought back to a step of the table, from which the click
 * then moves on.
 */
#include "input/scale_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/c_number.h"

namespace corvala {

namespace {

// Written out rather than summed, so each entry is the double nearest to its decimal value.
constexpr std::array<double, kScaleStepCount> kScaleTable{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6,
                                                          1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8,
                                                          2.9, 3.0, 3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7, 3.8, 3.9, 4.0};

constexpr int kLastStep = kScaleStepCount - 1;

}  // namespace

// Steps outside 0..35 are clamped to the nearest end of the table.
double ScaleFactor(int step) { return kScaleTable[static_cast<size_t>(std::clamp(step, 0, kLastStep))]; }

int RederiveScaleStep(WindowSize window) {
    const double ratioX = window.width / static_cast<double>(kOriginalWindowSize.width);
    const double ratioY = window.height / static_cast<double>(kOriginalWindowSize.height);
    if (ratioX > 1 && ratioY < 1) {
        return kDefaultScaleStep;
    }
    // A window of 1100 x 700 has ratios of about 1.198 and 1.209; the smaller becomes 12 / 10 =
    // 1.2, which is step 7. Dividing a whole number by 10 gives the same double as the written-out
    // entry, so the exact search can find it.
    const double rounded = std::round(std::min(ratioX, ratioY) * 10) / 10;
    const auto found = std::find(kScaleTable.begin(), kScaleTable.end(), rounded);
    // A ratio rounded to 0.4 or 4.1 lies outside the table and gives the default step.
    return found == kScaleTable.end() ? kDefaultScaleStep : static_cast<int>(found - kScaleTable.begin());
}

SizeChange ChangeSize(Step direction, int step, std::optional<WindowSize> resizedByUser, const Catalogue& catalogue,
                      const FitsScreen& fitsScreen) {
    const bool larger = direction == Step::Up;
    const int limit = larger ? kLastStep : 0;
    const auto atLimit = [&](int s) { return larger ? s >= limit : s <= limit; };
    SizeChange change{step, Text()};
    Text message;
    if (atLimit(step)) {
        message = catalogue.General(larger ? Message::MaximumDialogSize : Message::MinimumDialogSize);
    } else {
        if (resizedByUser) {
            change.step = RederiveScaleStep(*resizedByUser);
        }
        // The re-derived step can itself be the last one in this direction; resize then stays
        // true.
        if (atLimit(change.step)) {
            change.step = limit;
            message = catalogue.General(larger ? Message::MaximumDialogSize : Message::MinimumDialogSize);
        } else if (larger && fitsScreen && !fitsScreen(ScaleFactor(change.step + 1))) {
            // Only growing asks about the screen, and an empty function counts as fitting. The
            // step stays as given or re-derived.
            change.resize = false;
            message = catalogue.General(Message::ScreenSizeReached);
        } else {
            change.step += larger ? 1 : -1;
            message =
                catalogue.General(Message::NewDialogSize) + FormatFixed(ScaleFactor(change.step) * 100, 1) + u" %.";
        }
    }
    change.logLine = catalogue.ClickNotice(larger ? u"'size+'" : u"'size-'") + message;
    return change;
}

}  // namespace corvala
