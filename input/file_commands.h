#pragma once

#include <filesystem>
#include <optional>

#include "input/calculation_record.h"
#include "input/field_access.h"
#include "input/result_field.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "results/catalogue.h"
#include "results/folders.h"
#include "results/message_log.h"

namespace corvala {

enum class FolderKind { Base, Help, Settings, Exports };

// Exports of the lists and of the executed calculations, the purge of old exports, and the commands
// that open folders and manuals on the desktop.
class FileCommands {
public:
    FileCommands(const Folders& folders, Desktop& desktop, const Clock& clock, MessageLog& log,
                 const Catalogue& catalogue, const FieldAccess& field, const ResultField& resultField,
                 const CalculationRecord& record)
        : folders_(folders),
          desktop_(desktop),
          clock_(clock),
          log_(log),
          catalogue_(catalogue),
          field_(field),
          resultField_(resultField),
          record_(record) {}

    void ExportListBox(LogList list);
    void ExportAll();
    enum class AfterWriting { Keep, Open };
    void ExportExecutedCalculations(AfterWriting after);
    void ClearExportsFolder();
    // Deletes the exports dated more than 56 days back and logs what it did; returns the count.
    int PurgeOutdatedExports();
    // The desktop answers later; a failure is then reported in LB1.
    void OpenFolder(FolderKind kind);
    void OpenManual(Language language);

private:
    // Opens a file the calculator has just saved.
    void OpenSaved(const std::filesystem::path& file);
    void ReportNotOpened(Message message, const std::filesystem::path& path, const OpenOutcome& outcome);
    // Writes the export under a time-stamped name; the path, or nothing when it could not be written.
    std::optional<std::filesystem::path> WriteExport(TextView fileName, const Text& content);

    const Folders& folders_;
    Desktop& desktop_;
    const Clock& clock_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    const FieldAccess& field_;
    const ResultField& resultField_;
    const CalculationRecord& record_;
};

}  // namespace corvala
