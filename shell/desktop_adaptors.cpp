#include "shell/desktop_adaptors.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "shell/qt_text.h"

namespace corvala {

namespace {

bool OpenPath(const std::filesystem::path& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

}  // namespace

ClipboardStatus SystemClipboard::SetText(const Text& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return ClipboardStatus::OpenFailed;
    }
    clipboard->setText(ToQString(text));
    return ClipboardStatus::Ok;
}

bool DesktopServices::OpenFile(const std::filesystem::path& file) { return OpenPath(file); }

bool DesktopServices::OpenFolder(const std::filesystem::path& folder) { return OpenPath(folder); }

}  // namespace corvala
