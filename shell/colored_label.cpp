#include "shell/colored_label.h"

#include <QPainter>

namespace corvala {

CColoredLabel::CColoredLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Painted with the next frame rather than at once: an immediate repaint also paints every other
// control waiting for its paint, such as an input field that has just taken a formula of 60,000
// characters, in the middle of the command that changed the colour.
void CColoredLabel::SetBackground(const QColor& colour) {
    if (colour == background_ && !useSystemBackground_) {
        return;
    }
    background_ = colour;
    useSystemBackground_ = false;
    update();
}

void CColoredLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), useSystemBackground_ ? palette().color(QPalette::Button) : background_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), static_cast<int>(alignment()), text());
}

}  // namespace corvala
