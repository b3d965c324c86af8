#pragma once

#include <QObject>

class QComboBox;

namespace corvala {

// A closed selection list takes the mouse wheel only while it has the keyboard focus; its open popup
// scrolls as always. Unguarded, QComboBox runs the item the wheel lands on, so a wheel turned over an
// unfocused Commands list could clear the exports folder.
class FocusedWheelOnly final : public QObject {
    Q_OBJECT
public:
    // Guards the list for as long as it lives.
    static void Guard(QComboBox& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace corvala
