/*
 * Watches the key presses of the whole application and hands those meant for the dialog's own
 * window to the calculator as a virtual-key code with a shift state. The calculator's answer
 * decides what follows: true ends the event, false lets the control have it. Before that the press
 * is recorded by event, receiver and time stamp, and SeenBefore compares these to recognise the
 * same press on its way up the parents.
 */
#include "shell/keyboard_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "input/calculator.h"

namespace corvala {

namespace {

struct KeyCode {
    int key;
    int code;
};

// Both symbols of a key carry the same code, so ";" and ":" give 186 with or without Shift.
constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},      {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},         {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},         {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},          {Qt::Key_Up, 38},          {Qt::Key_Right, 39},       {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},        {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},        {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},      {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},  {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

// Shifted symbols of the digit row. A US keyboard's Shift+0 is ")"; it must not count as the "0" key
// with Shift, which is the "=" key of a German layout, so these get the code of no digit.
constexpr int kShiftedDigitRow = 0xDF;

bool IsEqualsKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Equal || (event.key() == Qt::Key_0 && event.modifiers().testFlag(Qt::ShiftModifier));
}

}  // namespace

int VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    // Qt numbers these keys by their ASCII codes, which are their virtual-key codes as well: Key_A
    // is 65.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // F1 gives 112 and F24 gives 112 + 23 = 135.
        return 112 + (key - Qt::Key_F1);
    }
    for (const KeyCode& named : kNamedKeys) {
        if (named.key == key) {
            return named.code;
        }
    }
    // Has to follow the table: the quote and the apostrophe lie inside this range too, but have
    // their own code 222 there.
    if (key >= Qt::Key_Exclam && key <= Qt::Key_ParenRight) {
        return kShiftedDigitRow;
    }
    return 0;
}

// The dialog owns the filter as its parent, and the application object must exist by now, since
// the filter is installed on it.
KeyboardFilter::KeyboardFilter(QWidget& dialog, Calculator& calculator, std::function<void()> keyPressed)
    : QObject(&dialog), dialog_(dialog), calculator_(calculator), keyPressed_(std::move(keyPressed)) {
    qApp->installEventFilter(this);
}

bool KeyboardFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt delivers a press to the native window object first, which is no QWidget. A message box is
    // a window of its own, so its keys are left to it.
    if (widget == nullptr || widget->window() != &dialog_) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Asked before the record below is overwritten: with watched already stored as the last
    // receiver, no press would ever count as seen.
    if (SeenBefore(watched, key)) {
        return false;
    }
    lastEvent_ = event;
    lastReceiver_ = watched;
    lastTimestamp_ = key.timestamp();
    keyPressed_();
    // Taken before the code lookup, which would turn Key_Equal into 187. Either way of typing "="
    // reaches the calculator as the zero key with Shift held.
    if (IsEqualsKey(key)) {
        calculator_.KeyDown(kKeyZero, Shift::Held);
        return true;
    }
    // Qt reports Shift+TAB as Key_Backtab, which shares code 9 with TAB, so only the shift state
    // tells the two apart.
    const bool shift = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
    return calculator_.KeyDown(VirtualKeyCode(key), shift ? Shift::Held : Shift::Released);
}

// The same event object with the same time stamp, now addressed to a parent of the widget that saw it.
bool KeyboardFilter::SeenBefore(QObject* watched, const QKeyEvent& event) const {
    // The address alone proves little, as a later event may be built in the same place, hence the
    // time stamp. The stored pointer is compared and never followed.
    if (&event != lastEvent_ || event.timestamp() != lastTimestamp_ || watched == lastReceiver_) {
        return false;
    }
    // The receiver may have been destroyed since; the QPointer is then null and the press counts
    // as new.
    for (QObject* parent = lastReceiver_.isNull() ? nullptr : lastReceiver_->parent(); parent != nullptr;
         parent = parent->parent()) {
        if (parent == watched) {
            return true;
        }
    }
    return false;
}

}  // namespace corvala
