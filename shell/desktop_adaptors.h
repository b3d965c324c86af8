#pragma once

#include "platform/clipboard.h"
#include "platform/desktop.h"

namespace corvala {

class SystemClipboard final : public Clipboard {
public:
    ClipboardStatus SetText(const Text& text) override;
};

// The desktop's default application for a file and its file manager for a folder; never a shell.
class DesktopServices final : public Desktop {
public:
    bool OpenFile(const std::filesystem::path& file) override;
    bool OpenFolder(const std::filesystem::path& folder) override;
};

}  // namespace corvala
