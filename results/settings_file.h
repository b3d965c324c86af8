#pragma once

#include <filesystem>
#include <optional>

#include "engine/text.h"

namespace corvala {

struct WindowPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

struct WindowSize {
    int width = 918;
    int height = 579;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The four values that survive from one run to the next, with their defaults.
struct UserSettings {
    Text languageName = u"English";
    int precision = 3;
    WindowPoint savedPos;
    WindowSize savedSize;
};

// Reads Settings.txt (8-bit, UTF-8 with byte order mark, or UTF-16LE with byte order mark) line by
// line into the settings: valid lines take effect, later ones win, everything else is ignored.
// Returns the errno when the file cannot be read; the settings then keep their defaults. Only a plain
// file of at most 1 MiB is read: a folder gives EISDIR, a FIFO or device EINVAL (without waiting for
// it), a larger file EFBIG.
std::optional<int> ReadSettings(const std::filesystem::path& file, UserSettings& settings);

// The message box text for a settings file that could not be opened, in both languages at once.
Text SettingsErrorText(int errorNumber);

// Writes the four lines as ASCII with CR LF, replacing the file in one step so that a failed write
// leaves the old file intact. Returns 0, or the errno of the failure.
int WriteSettings(const std::filesystem::path& file, const UserSettings& settings);

}  // namespace corvala
