#pragma once

#include <filesystem>

#include "results/language.h"

namespace corvala {

// The folders below the base folder (the working directory at start, not the executable's folder).
struct Folders {
    std::filesystem::path base;
    std::filesystem::path exports;
    std::filesystem::path help;
    std::filesystem::path settings;
    // Where the manuals installed with the program lie; empty when there are none.
    std::filesystem::path installedHelp;

    static Folders Below(const std::filesystem::path& base, const std::filesystem::path& installedHelp = {});
    std::filesystem::path settingsFile() const { return settings / "Settings.txt"; }
    // The manual in _Help/ when the user keeps one there, else the installed one.
    std::filesystem::path Manual(Language language) const;

    // Creates the exports, help and settings folders where missing, one level only. A failure is only
    // reported on standard error; the operations that later need the folder fail on their own terms.
    void CreateMissing() const;
};

}  // namespace corvala
