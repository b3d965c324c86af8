/*
 * Installs or removes Qt's German texts as the language changes, loading them on first use;
 * installed_ turns a repeated request into a no-op.
 */
#include "shell/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace corvala {

void ToolkitTranslation::Apply(Language language) {
    const bool german = language == Language::German;
    if (german == installed_) {
        return;
    }
    if (german) {
        // After a failed load german_ is still empty and installed_ false, so the next request for
        // German tries again.
        if (german_.isEmpty() &&
            !german_.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            return;
        }
        installed_ = QCoreApplication::installTranslator(&german_);
    } else {
        QCoreApplication::removeTranslator(&german_);
        installed_ = false;
    }
}

}  // namespace corvala
