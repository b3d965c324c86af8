/*
 * Steps the window's scale and logs its size. The step kept here goes into a free function
 * together with any size the user dragged, and the step it returns is stored before the surface
 * scales to it.
 */
#include "input/window_size_commands.h"

#include "engine/c_number.h"

namespace corvala {

void WindowSizeCommands::ChangeSize(Step step) {
    // Without the qualifier the name would find this method, not the free function.
    const SizeChange change = corvala::ChangeSize(step, scaleStep_, surface_.UserResizedWindowSize(), catalogue_,
                                                  [this](double factor) { return surface_.WindowFits(factor); });
    scaleStep_ = change.step;
    log_.AppendToLB1(change.logLine);
    if (change.resize) {
        surface_.ScaleWindow(ScaleFactor(scaleStep_));
    }
}

void WindowSizeCommands::RestoreOriginalSize() {
    scaleStep_ = kDefaultScaleStep;
    surface_.RestoreOriginalWindowSize();
}

void WindowSizeCommands::LogWindowSize(WindowSize size) {
    log_.AppendToLB1(u"winSizeLast.x: " + FormatInteger(size.width) + u"; winSizeLast.y: " +
                     FormatInteger(size.height));
}

}  // namespace corvala
