#pragma once

#include "input/step.h"

#include "input/scale_steps.h"
#include "platform/surface.h"
#include "results/catalogue.h"
#include "results/message_log.h"

namespace corvala {

// "size-" and "size+" step the window through the 36 sizes from 50 % to 400 %; the window applies the
// size and reports a border drag, after which the step is found again from the window.
class WindowSizeCommands {
public:
    WindowSizeCommands(Surface& surface, MessageLog& log, const Catalogue& catalogue)
        : surface_(surface), log_(log), catalogue_(catalogue) {}

    void ChangeSize(Step step);
    // "Restore the Original Window Size" from the Commands list: 100 % again.
    void RestoreOriginalSize();
    // The window logs every new size it takes after the first show.
    void LogWindowSize(WindowSize size);

private:
    Surface& surface_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    int scaleStep_ = kDefaultScaleStep;
};

}  // namespace corvala
