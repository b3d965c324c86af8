/*
 * Limits both indicator metrics to the widget's height and passes other metrics through.
 */
#include "shell/fitted_check_box_style.h"

#include <QWidget>
#include <algorithm>

namespace corvala {

int FittedCheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && widget != nullptr) {
        // The height limits the width too: a 16 by 16 indicator in a box 12 high becomes 12 by 12.
        return std::min(size, widget->height());
    }
    return size;
}

}  // namespace corvala
