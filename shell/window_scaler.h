#pragma once

#include <QRect>
#include <functional>
#include <optional>

#include "input/scale_steps.h"
#include "results/message.h"
#include "results/settings_file.h"

class QWidget;

namespace corvala {

class DialogControls;
class FontFamilies;

// Window size and position: the proportional re-layout of every control with its scaled fonts, the
// sizes "size-"/"size+" ask for, the border drag, the saved start size and "Restore the Original
// Window Size".
// Window sizes are the dialog's own size, without the frame a window manager may add.
class WindowScaler {
public:
    WindowScaler(QWidget& window, DialogControls& controls, const FontFamilies& fonts);

    // Told of every new size after the first show; the calculator exists only after this object.
    void Attach(std::function<void(WindowSize)> sizeRecorded);

    // Before the first show: every control at its 100 % place, default fonts, the 100 % size.
    void LayOutAtStart();
    // Before the first show: the checked start position. Given before the window exists, it places
    // the frame's top-left corner, which is what the close saves; moved after the first show, the
    // window would put its client area there and come back lower with every start.
    void PlaceAtStart(const UserSettings& settings);
    // The first show: records the reference rectangle. Returns the start placement's notice for LB1,
    // when one is due.
    std::optional<Message> FirstShow();
    // The first tick: the saved size, when it differs from the first size.
    void ApplySavedSize();

    void Resized();
    void Moved();
    // The window at that factor of its first size.
    void ScaleWindow(double factor);
    // Whether the window at that factor of its first size, frame included, fits the available area of
    // its screen.
    bool WindowFits(double factor) const;
    void RestoreOriginalSize();
    // The size, when the user resized the window since the program last sized it.
    std::optional<WindowSize> UserResizedWindowSize() const;
    void SetInputFontStep(int step);

    WindowPoint winPos() const { return winPos_; }
    WindowSize winSizeLast() const { return winSizeLast_; }

private:
    // Window mode: a new window size relative to the first one; the controls follow from Resized().
    void ApplyWindowLayout(double factorX, double factorY);
    // Controls mode: every control scaled to the client size, then the fonts.
    void LayOutControls(int clientWidth, int clientHeight);
    void ApplyFonts(double scale);
    void RecordWindowSize();
    // The screen's available area less the window's frame, as far as the frame is known yet.
    WindowSize LargestWindowSize() const;

    QWidget& window_;
    DialogControls& controls_;
    const FontFamilies& fonts_;
    std::function<void(WindowSize)> sizeRecorded_;
    bool firstShowDone_ = false;
    QRect winRect_;
    double firstClientWidth_ = kOriginalWindowSize.width;
    double firstClientHeight_ = kOriginalWindowSize.height;
    // -1 after a resize by the program, then counts the layouts that follow; above 0 the user has
    // resized the window since.
    int layoutCount_ = 0;
    WindowPoint winPos_;
    WindowSize winSizeLast_ = kOriginalWindowSize;
    std::optional<Message> startNotice_;
};

}  // namespace corvala
