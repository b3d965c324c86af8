#include "shell/colored_label.h"

#include <QPainter>

namespace corvala {

CColoredLabel::CColoredLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CColoredLabel::SetBackground(const QColor& colour) {
    background_ = colour;
    useSystemBackground_ = false;
    repaint();
}

void CColoredLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), useSystemBackground_ ? palette().color(QPalette::Button) : background_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), static_cast<int>(alignment()), text());
}

}  // namespace corvala
