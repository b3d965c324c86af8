#pragma once

#include <QRect>

#include "results/settings_file.h"
#include "shell/scale_steps.h"

class QWidget;

namespace corvala {

class DialogControls;
class FontFamilies;
class MessageLog;
class Catalogue;

// Window size and position: the proportional re-layout of every control with its scaled fonts,
// "size-"/"size+", the border drag, the saved start size and "Restore the Original Window Size".
// Window sizes are the dialog's own size, without the frame a window manager may add.
class WindowScaler {
public:
    WindowScaler(QWidget& window, DialogControls& controls, const FontFamilies& fonts);

    // The log the size lines go to; the calculator exists only after this object.
    void Attach(MessageLog& log, const Catalogue& catalogue);

    // Before the first show: every control at its 100 % place, default fonts, the 100 % size.
    void LayOutAtStart();
    // The first show: records the reference rectangle and applies the checked start position.
    // Returns the GeneralMessages entry of the notice for LB1, 0 for none.
    int FirstShow(const UserSettings& settings);
    // The first tick: the saved size, when it differs from the first size.
    void ApplySavedSize();

    void Resized();
    void Moved();
    void ChangeSize(bool larger);
    void RestoreOriginalSize();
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

    QWidget& window_;
    DialogControls& controls_;
    const FontFamilies& fonts_;
    MessageLog* log_ = nullptr;
    const Catalogue* catalogue_ = nullptr;
    bool firstShowDone_ = false;
    QRect winRect_;
    double firstClientWidth_ = kOriginalWindowSize.width;
    double firstClientHeight_ = kOriginalWindowSize.height;
    // -1 after a resize by the program, then counts the layouts that follow; above 0 the user has
    // resized the window since.
    int layoutCount_ = 0;
    int scaleStep_ = kDefaultScaleStep;
    WindowPoint winPos_;
    WindowSize winSizeLast_ = kOriginalWindowSize;
};

}  // namespace corvala
