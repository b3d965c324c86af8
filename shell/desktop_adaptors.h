#pragma once

#include <QObject>

#include "platform/clipboard.h"
#include "platform/desktop.h"

namespace corvala {

class SystemClipboard final : public Clipboard {
public:
    ClipboardStatus SetText(const Text& text) override;
};

// Files and folders open through the desktop's opener, xdg-open, which picks the default application
// or the file manager. The window goes on while the opener runs; its exit status arrives through the
// event loop.
class DesktopOpener final : public QObject, public Desktop {
public:
    void OpenFile(const std::filesystem::path& file, Answer answer) override;
    void OpenFolder(const std::filesystem::path& folder, Answer answer) override;

private:
    void Open(const std::filesystem::path& path, Answer answer);
};

}  // namespace corvala
