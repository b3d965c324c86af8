#pragma once

#include <filesystem>

namespace corvala {

// The folders below the base folder (the working directory at start, not the executable's folder).
struct Folders {
    std::filesystem::path base;
    std::filesystem::path exports;
    std::filesystem::path help;
    std::filesystem::path settings;

    static Folders Below(const std::filesystem::path& base);
    std::filesystem::path settingsFile() const { return settings / "Settings.txt"; }
    std::filesystem::path englishManual() const { return help / "Help.pdf"; }
    std::filesystem::path germanManual() const { return help / "Hilfe.pdf"; }

    // Creates the exports, help and settings folders where missing, one level only. A failure is only
    // reported on standard error; the operations that later need the folder fail on their own terms.
    void CreateMissing() const;
};

}  // namespace corvala
