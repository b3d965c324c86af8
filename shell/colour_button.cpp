#include "shell/colour_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvala {

CColourButton::CColourButton(int controlId, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), controlId_(controlId) {
    setObjectName(QStringLiteral("button_%1").arg(controlId));
    // Return belongs to ENTER and the field keeps the keyboard, so no button may take either.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CColourButton::SetFace(const QColor& colour) {
    if (colour != face_) {
        face_ = colour;
        update();
    }
}

// Painted here rather than through a style sheet: the style would shade the face, and 98 style
// sheets cost noticeable start-up time.
void CColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), isDown() ? face_.darker(115) : face_);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(frame);
    // Dark faces of the command palette and the red highlight need light text to stay legible.
    const double luma = 0.2126 * face_.red() + 0.7152 * face_.green() + 0.0722 * face_.blue();
    painter.setPen(luma < 128 ? Qt::white : Qt::black);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void CColourButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit doubleClicked(controlId_);
        return;
    }
    QPushButton::mouseDoubleClickEvent(event);
}

}  // namespace corvala
