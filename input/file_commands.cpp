#include "input/file_commands.h"

#include <system_error>

#include "engine/c_number.h"
#include "input/result_field.h"
#include "results/exports.h"

namespace corvala {

namespace {

Text AllLines(const LineLog& log) {
    Text content;
    for (const Text& line : log.lines()) {
        content += line;
        content += u'\n';
    }
    return content;
}

// The failure texts of the manuals name the file the user should open by hand.
Text WithPath(Text message, const std::filesystem::path& file) {
    const size_t marker = message.find(kPathMarker);
    if (marker != Text::npos) {
        message.replace(marker, kPathMarker.size(), PathText(file));
    }
    return message;
}

}  // namespace

std::optional<std::filesystem::path> FileCommands::WriteExport(TextView fileName, const Text& content) {
    std::filesystem::path path = folders_.exports / (ToUtf8(ExportTimestamp(clock_.Now())) + ToUtf8(fileName));
    if (WriteUnicodeTextFile(path, content) != 0) {
        return std::nullopt;
    }
    return path;
}

void FileCommands::ExportListBox(LogList list) {
    const bool lb1 = list == LogList::LB1;
    log_.AppendClickNotice(lb1 ? u"'Save LB1 to File'" : u"'Save-LB2-to-File'");
    Text content;
    if (!lb1) {
        const Text formula = field_.Read(FieldAccess::NameForms::Display);
        if (!formula.empty()) {
            content = u"Formula, which was input by the User: \n" + formula + u"\n\n";
        }
    }
    content += AllLines(lb1 ? log_.lb1 : log_.lb2);
    const auto path = WriteExport(lb1 ? u" Listbox-1-Content.txt" : u" Listbox-2-Content.txt", content);
    if (!path) {
        return;
    }
    desktop_.OpenFile(*path);
    const Text notice = catalogue_.General(Message::FileCreated) + PathText(*path);
    if (lb1) {
        log_.AppendToLB1(notice);
    } else {
        log_.AppendToLB2(notice);
    }
}

void FileCommands::ExportAll() {
    log_.AppendClickNotice(u"'Save All'");
    Text content;
    const Text formula = field_.Read(FieldAccess::NameForms::Display);
    if (!formula.empty()) {
        content = u"Formula, which was input by the User: \n" + formula + u"\n\n";
    }
    content += u"The result was:\n" + resultField_.SelectedLine() + u"\n\n";
    content += u"Content of the right Listbox: \n" + AllLines(log_.lb2);
    content += u"\nContent of the left Listbox:\n" + AllLines(log_.lb1);
    const auto path = WriteExport(u" Listbox-All-Content.txt", content);
    if (!path) {
        return;
    }
    desktop_.OpenFile(*path);
    log_.AppendToLB2(catalogue_.General(Message::FileCreated) + PathText(*path));
}

void FileCommands::ExportExecutedCalculations(AfterWriting after) {
    Text content;
    for (const ExecutedCalculation& calculation : record_.executedCalculations()) {
        content += calculation.formula + u" = " + calculation.result + u"\n";
    }
    const auto path = WriteExport(u" Executed-User-Calculations.txt", content);
    if (!path) {
        return;
    }
    if (after == AfterWriting::Open) {
        desktop_.OpenFile(*path);
    }
    log_.AppendToLB1(catalogue_.General(Message::FileCreated) + PathText(*path));
}

void FileCommands::ClearExportsFolder() {
    for (const Text& name : ListFolder(folders_.exports, u".*")) {
        std::error_code error;
        std::filesystem::remove(folders_.exports / ToUtf8(name), error);
    }
}

int FileCommands::PurgeOutdatedExports() {
    const CivilDate today = clock_.Today();
    int deleted = 0;
    for (const Text& name : ListFolder(folders_.exports, u".txt")) {
        if (!IsOutdatedExport(name, today)) {
            continue;
        }
        std::error_code error;
        if (std::filesystem::remove(folders_.exports / ToUtf8(name), error)) {
            ++deleted;
        } else {
            log_.AppendToLB1(catalogue_.General(Message::ExportNotDeleted) + name + u". " +
                             catalogue_.General(Message::ErrorCode) + FormatInteger(error.value()) + u".");
        }
    }
    if (deleted > 0) {
        log_.AppendToLB1(catalogue_.General(Message::OutdatedExportsCleared) + FormatInteger(deleted));
    }
    return deleted;
}

void FileCommands::OpenFolder(FolderKind kind) {
    switch (kind) {
        case FolderKind::Base: desktop_.OpenFolder(folders_.base); return;
        case FolderKind::Help: desktop_.OpenFolder(folders_.help); return;
        case FolderKind::Settings: desktop_.OpenFolder(folders_.settings); return;
        case FolderKind::Exports: desktop_.OpenFolder(folders_.exports); return;
    }
}

void FileCommands::OpenManual(Language language) {
    const bool german = language == Language::German;
    const std::filesystem::path manual = folders_.Manual(language);
    std::error_code error;
    // A desktop may report success even when nothing opens, so a missing manual is caught here.
    const bool opened = std::filesystem::is_regular_file(manual, error) && desktop_.OpenFile(manual);
    if (!opened) {
        log_.AppendToLB1(
            WithPath(catalogue_.General(german ? Message::GermanManualNotOpened : Message::EnglishManualNotOpened), manual));
    }
}

}  // namespace corvala
