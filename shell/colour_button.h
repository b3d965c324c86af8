#pragma once

#include <QColor>
#include <QPushButton>

namespace corvala {

// A keypad or command button with a solid face colour. A double click is reported on its own, and its
// second press does not click again, so a double click means one click and one double click.
class CColourButton final : public QPushButton {
    Q_OBJECT
public:
    CColourButton(int controlId, const QString& caption, QWidget* parent);

    int controlId() const { return controlId_; }
    void SetFace(const QColor& colour);
    QColor face() const { return face_; }

signals:
    void doubleClicked(int controlId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int controlId_;
    QColor face_ = Qt::white;
};

}  // namespace corvala
