#pragma once

#include <QProxyStyle>

namespace corvala {

// A check box's indicator no taller than the box: at the smaller window sizes the proportional layout
// makes the boxes lower than the style's indicator, which was then cut off at the top and bottom.
class FittedCheckBoxStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace corvala
