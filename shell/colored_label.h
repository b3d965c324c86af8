#pragma once

#include <QColor>
#include <QLabel>

namespace corvala {

// The LED and the caption labels: a label that paints its own background colour, or the dialog's
// button face until a colour is set.
class CColoredLabel final : public QLabel {
    Q_OBJECT
public:
    explicit CColoredLabel(QWidget* parent);

    void SetBackground(const QColor& colour);
    QColor background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    bool useSystemBackground_ = true;
};

}  // namespace corvala
