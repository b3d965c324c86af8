/*
 * Puts the calculator on the screen and carries events to it: clicks and list choices go to
 * calculator_, which was handed the window's fields, lists, clipboard and clock as platform_. The
 * first show starts the calculator and then the timer; the first tick applies the saved size and
 * emits started. Each tick runs the calculator, then the LED and the hover highlight, and tells
 * timer_ whether it may sleep. Handlers for input that a tick has to follow therefore call
 * timer_.Wake().
 */
#include "shell/calculator_dlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <ctime>

#include "corvala_config.h"

#include "controls/button_table.h"
#include "shell/caret_blink.h"
#include "shell/colored_label.h"
#include "shell/colour_button.h"
#include "shell/destroyed_window_watch.h"
#include "shell/keyboard_filter.h"
#include "shell/qt_text.h"

namespace corvala {

namespace {

constexpr int kCommandsDropDownWidth = 285;

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/corvala-%1.png").arg(size));
    }
    return icon;
}

// The seed is the clock in whole seconds, so two starts within the same second get the same one.
CalculatorOptions OptionsFor(const std::filesystem::path& baseFolder,
                             const std::filesystem::path& installedHelpFolder) {
    CalculatorOptions options;
    options.baseFolder = baseFolder;
    options.installedHelpFolder = installedHelpFolder;
    options.randomSeed = static_cast<std::uint32_t>(std::time(nullptr));
    return options;
}

}  // namespace

// Members are built in the header's order, which has to stay: fonts_ and controls_ before scaler_,
// the adaptors before platform_, and that before calculator_. Destruction runs backwards, so
// timer_ with its callbacks goes before the calculator they use.
CCalculatorDlg::CCalculatorDlg(const std::filesystem::path& baseFolder,
                               const std::filesystem::path& installedHelpFolder, QWidget* parent)
    : QDialog(parent),
      controls_(*this),
      scaler_(*this, controls_, fonts_),
      surface_(*this, controls_, scaler_),
      inputField_(*controls_.inputField),
      resultField_(*controls_.resultField),
      lb1_(*controls_.lb1),
      lb2_(*controls_.lb2),
      platform_{inputField_, resultField_, lb1_, lb2_, surface_, clipboard_, desktop_, clock_},
      calculator_(platform_, OptionsFor(baseFolder, installedHelpFolder)),
      timer_(
          this, [this] { return Tick(); }, [this](std::uint64_t ticks) { calculator_.IdleTicks(ticks); }) {
    setObjectName(QStringLiteral("calculator_dialog"));
    setWindowTitle(QStringLiteral("Corvala v") + ToQString(kVersion) + QStringLiteral(" (a)"));
    setMouseTracking(true);
    // The lists and the scaler had to exist before calculator_ could be built, so what they need
    // from it is attached only now.
    resultField_.Attach(calculator_.resultLines());
    lb1_.Attach(calculator_.lb1Lines());
    lb2_.Attach(calculator_.lb2Lines());
    scaler_.Attach([this](WindowSize size) { calculator_.LogWindowSize(size); });
    scaler_.LayOutAtStart();
    ConnectControls();
    // close() sends a close event, so a destroyed window goes through closeEvent() too.
    connect(new DestroyedWindowWatch(*this), &DestroyedWindowWatch::windowDestroyed, this, &QWidget::close);
    keyboard_ = new KeyboardFilter(*this, calculator_, [this] { timer_.Wake(); });
    new CaretBlink(*this);
    scaler_.PlaceAtStart(calculator_.ReadSettingsFile());
    // Index 1 is the Commands list, following the order of kSelectionLists in dialog_controls.cpp.
    controls_.selectionLists[1].widget->view()->setMinimumWidth(kCommandsDropDownWidth);
    // Decoding the icon's sizes loads every image format plugin; the window manager takes the icon just as
    // well once the window is on the screen. As the application's icon it reaches every window without
    // one of its own, a message box opened before the first picture included.
    connect(
        this, &CCalculatorDlg::firstPainted, this, [] { QApplication::setWindowIcon(ApplicationIcon()); },
        Qt::QueuedConnection);
}

// The filter was given calculator_ and a callback on timer_, so it goes here, before those members
// are destroyed.
CCalculatorDlg::~CCalculatorDlg() { delete keyboard_; }

void CCalculatorDlg::ConnectControls() {
    for (size_t number = 1; number < controls_.buttons.size(); ++number) {
        CColourButton* button = controls_.buttons[number];
        const int id = button->controlId();
        connect(button, &QPushButton::clicked, this, [this, id] { ButtonClicked(id, Click::Single); });
        connect(button, &CColourButton::doubleClicked, this, [this, id] { ButtonClicked(id, Click::Double); });
    }
    for (const IdentifiedControl<QCheckBox>& box : controls_.checkBoxes) {
        // clicked, like activated below, is emitted for the user's action and not for a state set
        // by the program, so such a change does not come back as a command.
        connect(box.widget, &QCheckBox::clicked, this, [this, id = box.controlId] {
            timer_.Wake();
            calculator_.Click(id);
        });
    }
    for (const IdentifiedControl<QComboBox>& list : controls_.selectionLists) {
        connect(list.widget, &QComboBox::activated, this, [this, id = list.controlId](int index) {
            timer_.Wake();
            calculator_.Choose(id, index);
        });
    }
}

void CCalculatorDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!firstShowDone_) {
        FirstShow();
    }
}

// The scaler's notice is held until the calculator has started and is logged then. The timer comes
// last, so that no tick reaches a calculator that has not started.
void CCalculatorDlg::FirstShow() {
    const std::optional<Message> notice = scaler_.FirstShow();
    calculator_.Start();
    calculator_.PurgeOutdatedExports();
    if (notice) {
        calculator_.LogNotice(*notice);
    }
    firstShowDone_ = true;
    timer_.Start();
}

void CCalculatorDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        emit firstPainted();
    }
}

// The close box (and a termination signal) saves; Escape leaves through reject() without saving.
void CCalculatorDlg::closeEvent(QCloseEvent* event) {
    calculator_.Close(scaler_.winPos(), scaler_.winSizeLast());
    QDialog::closeEvent(event);
}

void CCalculatorDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    scaler_.Resized();
}

void CCalculatorDlg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    scaler_.Moved();
}

void CCalculatorDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The LED depends on whether the window is active, so a sleeping timer must wake to bring it
    // up to date.
    if (event->type() == QEvent::ActivationChange) {
        timer_.Wake();
    }
}

void CCalculatorDlg::enterEvent(QEnterEvent* event) {
    QDialog::enterEvent(event);
    timer_.Wake();
}

void CCalculatorDlg::leaveEvent(QEvent* event) {
    QDialog::leaveEvent(event);
    HoverStep();
    timer_.Wake();
}

// Only moves over the dialog's own background arrive here, never those over a control.
void CCalculatorDlg::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    ApplyHover(hover_.BackgroundMove());
    timer_.Wake();
}

void CCalculatorDlg::ButtonClicked(int controlId, Click click) {
    timer_.Wake();
    if (click == Click::Double) {
        calculator_.DoubleClick(controlId);
    } else {
        calculator_.Click(controlId);
    }
}

bool CCalculatorDlg::Tick() {
    calculator_.Tick();
    LedActivityStep();
    if (++firstTickCounter_ == 1) {
        scaler_.ApplySavedSize();
        emit started();
    }
    HoverStep();
    return MaySleep();
}

void CCalculatorDlg::LedActivityStep() {
    switch (led_.Step(isActiveWindow())) {
        case LedActivity::Show::Nothing: break;
        case LedActivity::Show::StatusColour: controls_.led->SetBackground(ToQColor(calculator_.ledColour())); break;
        case LedActivity::Show::Inactive: controls_.led->SetBackground(ToQColor(kLedInactive)); break;
    }
}

void CCalculatorDlg::HoverStep() {
    if (!firstShowDone_) {
        return;
    }
    std::vector<Rect> rects;
    rects.reserve(kButtonCount);
    for (size_t number = 1; number < controls_.buttons.size(); ++number) {
        // QRect::right() is left + width - 1, so the far edges are computed instead: a button at 6
        // that is 42 wide gives 48 rather than 47.
        const QRect g = controls_.buttons[number]->geometry();
        rects.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    ApplyHover(hover_.Step(ButtonAt(rects, {cursor.x(), cursor.y()})));
}

// A button number of 0 means none. Restoring comes first, so a change that restores all faces and
// highlights button 4 leaves 4 highlighted. The normal face comes from the calculator; the
// highlight goes straight to the surface.
void CCalculatorDlg::ApplyHover(const HoverTracker::Change& change) {
    if (change.restoreAll) {
        calculator_.RestoreButtonFaces();
    }
    if (change.restore > 0) {
        calculator_.RestoreButtonFace(change.restore);
    }
    if (change.highlight > 0) {
        surface_.SetButtonFace(change.highlight, kHighlight);
    }
}

// Asleep, the window costs nothing; every event that a tick would have to follow wakes the timer.
// Hidden while an automation client holds it, the window has nothing under the cursor to follow.
bool CCalculatorDlg::MaySleep() const {
    // A cursor resting anywhere within the frame, title bar included, keeps the timer running even
    // with no button highlighted, because moves over a button do not reach the dialog and could
    // not wake it. hoverButton() must be 0 so that no highlight is left behind during the sleep.
    return firstTickCounter_ > 0 && !calculator_.TickPending() && led_.Settled(isActiveWindow()) &&
           (isHidden() || (hover_.hoverButton() == 0 && !frameGeometry().contains(QCursor::pos())));
}

}  // namespace corvala
