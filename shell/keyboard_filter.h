#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace corvala {

class Calculator;

// The virtual-key code the calculator's keyboard handler knows a key by (13 RETURN, 9 TAB, 48 the
// "0" key); 0 for a key without one.
int VirtualKeyCode(const QKeyEvent& event);

// Sees every key press of the dialog and its controls before they do, and hands it to the calculator.
// A key a control ignores travels on to its parents as the same event; it is acted on only once.
class KeyboardFilter final : public QObject {
    Q_OBJECT
public:
    KeyboardFilter(QWidget& dialog, Calculator& calculator, std::function<void()> keyPressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SeenBefore(QObject* watched, const QKeyEvent& event) const;

    QWidget& dialog_;
    Calculator& calculator_;
    std::function<void()> keyPressed_;
    const QEvent* lastEvent_ = nullptr;
    QPointer<QObject> lastReceiver_;
    quint64 lastTimestamp_ = 0;
};

}  // namespace corvala
