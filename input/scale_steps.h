#pragma once

#include "input/step.h"

#include <functional>
#include <optional>

#include "engine/text.h"
#include "results/catalogue.h"
#include "results/settings_file.h"

// The 36 window sizes from 50 % to 400 % and the "size-"/"size+" step rule.
namespace corvala {

inline constexpr int kScaleStepCount = 36;
inline constexpr int kDefaultScaleStep = 5;
// The window at 100 %.
inline constexpr WindowSize kOriginalWindowSize{918, 579};
// The window at 50 %, the smallest step: each side halved and truncated, as a resize computes it.
inline constexpr WindowSize kSmallestWindowSize{kOriginalWindowSize.width / 2, kOriginalWindowSize.height / 2};

// 0.5 + 0.1 * step, as the nearest double to that decimal, so the exact lookup below finds every step.
double ScaleFactor(int step);

// The step of a window the user has resized: the smaller of the two size ratios rounded to a tenth,
// looked up exactly; 100 % when that finds nothing or the window is wider but lower than at 100 %.
int RederiveScaleStep(WindowSize window);

struct SizeChange {
    int step = kDefaultScaleStep;
    // The click notice and the new size or the limit reached, for LB1.
    Text logLine;
    // False when the window keeps the size it has: the next step would not fit the screen.
    bool resize = true;
};

// Whether the window at a factor of its first size fits the screen; empty where there is no screen.
using FitsScreen = std::function<bool(double factor)>;

// "size-" (larger false) or "size+". resizedByUser holds the window's size when it was resized by
// other means since the program last sized it; the step is then first re-derived from it. A "size+"
// to a step that would not fit the screen keeps the step and the size.
SizeChange ChangeSize(Step direction, int step, std::optional<WindowSize> resizedByUser, const Catalogue& catalogue,
                      const FitsScreen& fitsScreen = {});

}  // namespace corvala
