#pragma once

#include <QDialog>
#include <filesystem>

#include "input/calculator.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "shell/desktop_adaptors.h"
#include "shell/dialog_controls.h"
#include "shell/dialog_surface.h"
#include "shell/font_families.h"
#include "shell/periodic_timer.h"
#include "shell/widget_input_field.h"
#include "shell/widget_list_box.h"
#include "shell/window_scaler.h"
#include "window_logic/hover_tracker.h"
#include "window_logic/led_activity.h"

namespace corvala {

class KeyboardFilter;

// The calculator window. It owns one calculator and the widgets that stand in for its platform,
// turns every user event into one of the calculator's commands, and keeps the window's own state:
// size and position, hover highlight, LED activity and the timer.
class CCalculatorDlg final : public QDialog {
    Q_OBJECT
public:
    // baseFolder: where the _Exports, _Help and _Settings folders are, normally the working directory.
    // installedHelpFolder: the manuals installed with the program, for a _Help folder without them.
    explicit CCalculatorDlg(const std::filesystem::path& baseFolder,
                            const std::filesystem::path& installedHelpFolder = {}, QWidget* parent = nullptr);
    ~CCalculatorDlg() override;

signals:
    void firstPainted();
    // The first tick has run: the saved size is applied and the window is complete.
    void started();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ConnectControls();
    void FirstShow();
    enum class Click { Single, Double };
    void ButtonClicked(int controlId, Click click);
    bool Tick();
    void LedActivityStep();
    void HoverStep();
    void ApplyHover(const HoverTracker::Change& change);
    bool MaySleep() const;

    FontFamilies fonts_;
    DialogControls controls_;
    WindowScaler scaler_;
    DialogSurface surface_;
    WidgetInputField inputField_;
    WidgetListBox resultField_;
    WidgetListBox lb1_;
    WidgetListBox lb2_;
    SystemClipboard clipboard_;
    DesktopOpener desktop_;
    SystemClock clock_;
    Platform platform_;
    Calculator calculator_;
    KeyboardFilter* keyboard_ = nullptr;
    PeriodicTimer timer_;
    LedActivity led_;
    HoverTracker hover_;
    int firstTickCounter_ = 0;
    bool firstShowDone_ = false;
    bool firstPaintDone_ = false;
};

}  // namespace corvala
