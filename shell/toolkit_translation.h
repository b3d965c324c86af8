#pragma once

#include <QTranslator>

#include "results/language.h"

namespace corvala {

// Qt's own German texts (the input field's context menu, the standard dialog buttons), installed
// while the calculator speaks German. Without the translation files the toolkit stays English.
class ToolkitTranslation {
public:
    void Apply(Language language);

private:
    QTranslator german_;
    bool installed_ = false;
};

}  // namespace corvala
