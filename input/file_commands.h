#pragma once

#include <filesystem>
#include <optional>

#include "input/core_parts.h"

namespace corvala {

enum class FolderKind { Base, Help, Settings, Exports };

// Exports of the lists and of the executed calculations, the purge of old exports, and the commands
// that open folders and manuals on the desktop.
class FileCommands {
public:
    explicit FileCommands(CoreParts& parts) : p_(parts) {}

    void ExportListBox(bool lb1);
    void ExportAll();
    void ExportExecutedCalculations(bool openAfterwards);
    void ClearExportsFolder();
    // Deletes the exports dated more than 56 days back and logs what it did; returns the count.
    int PurgeOutdatedExports();
    // The desktop answers later; a failure is then reported in LB1.
    void OpenFolder(FolderKind kind);
    void OpenManual(bool german);

private:
    // Opens a file the calculator has just saved.
    void OpenSaved(const std::filesystem::path& file);
    void ReportNotOpened(int message, const std::filesystem::path& path, const OpenOutcome& outcome);
    // Writes the export under a time-stamped name; the path, or nothing when it could not be written.
    std::optional<std::filesystem::path> WriteExport(TextView fileName, const Text& content);

    CoreParts& p_;
};

}  // namespace corvala
