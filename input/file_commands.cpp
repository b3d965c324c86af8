#include "input/file_commands.h"

#include <system_error>

#include "engine/c_number.h"
#include "input/result_field.h"
#include "results/exports.h"
#include "results/file_failure.h"

namespace corvala {

namespace {

enum Message {
    kFileNotOpened = 51,
    kFolderNotOpened = 52,
    kOpenerMissing = 53,
    kNoApplication = 54,
    kPathMissing = 55,
    kOpenerStatus = 56,
};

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
    std::filesystem::path path =
        p_.folders.exports / (ToUtf8(ExportTimestamp(p_.platform.clock.Now())) + ToUtf8(fileName));
    if (const int error = WriteUnicodeTextFile(path, content)) {
        ReportFileFailure("cannot write", path, error);
        return std::nullopt;
    }
    return path;
}

void FileCommands::ExportListBox(bool lb1) {
    p_.log.AppendClickNotice(lb1 ? u"'Save LB1 to File'" : u"'Save-LB2-to-File'");
    Text content;
    if (!lb1) {
        const Text formula = p_.field.Read(false);
        if (!formula.empty()) {
            content = u"Formula, which was input by the User: \n" + formula + u"\n\n";
        }
    }
    content += AllLines(lb1 ? p_.log.lb1 : p_.log.lb2);
    const auto path = WriteExport(lb1 ? u" Listbox-1-Content.txt" : u" Listbox-2-Content.txt", content);
    if (!path) {
        return;
    }
    OpenSaved(*path);
    const Text notice = p_.catalogue.General(40) + PathText(*path);
    if (lb1) {
        p_.log.AppendToLB1(notice);
    } else {
        p_.log.AppendToLB2(notice);
    }
}

void FileCommands::ExportAll() {
    p_.log.AppendClickNotice(u"'Save All'");
    Text content;
    const Text formula = p_.field.Read(false);
    if (!formula.empty()) {
        content = u"Formula, which was input by the User: \n" + formula + u"\n\n";
    }
    content += u"The result was:\n" + p_.resultField.SelectedLine() + u"\n\n";
    content += u"Content of the right Listbox: \n" + AllLines(p_.log.lb2);
    content += u"\nContent of the left Listbox:\n" + AllLines(p_.log.lb1);
    const auto path = WriteExport(u" Listbox-All-Content.txt", content);
    if (!path) {
        return;
    }
    OpenSaved(*path);
    p_.log.AppendToLB2(p_.catalogue.General(40) + PathText(*path));
}

void FileCommands::ExportExecutedCalculations(bool openAfterwards) {
    Text content;
    for (const ExecutedCalculation& calculation : p_.record.executedCalculations()) {
        content += calculation.formula + u" = " + calculation.result + u"\n";
    }
    const auto path = WriteExport(u" Executed-User-Calculations.txt", content);
    if (!path) {
        return;
    }
    if (openAfterwards) {
        OpenSaved(*path);
    }
    p_.log.AppendToLB1(p_.catalogue.General(40) + PathText(*path));
}

void FileCommands::ClearExportsFolder() {
    for (const std::filesystem::path& name : ListFolder(p_.folders.exports, u".*")) {
        std::error_code error;
        if (!std::filesystem::remove(p_.folders.exports / name, error) && error) {
            ReportFileFailure("cannot delete", p_.folders.exports / name, error.value());
        }
    }
}

int FileCommands::PurgeOutdatedExports() {
    const CivilDate today = p_.platform.clock.Today();
    int deleted = 0;
    for (const std::filesystem::path& name : ListFolder(p_.folders.exports, u".txt")) {
        if (!IsOutdatedExport(PathText(name), today)) {
            continue;
        }
        std::error_code error;
        if (std::filesystem::remove(p_.folders.exports / name, error)) {
            ++deleted;
        } else {
            p_.log.AppendToLB1(p_.catalogue.General(33) + PathText(name) + u". " + p_.catalogue.General(34) +
                               FormatInteger(error.value()) + u".");
        }
    }
    if (deleted > 0) {
        p_.log.AppendToLB1(p_.catalogue.General(35) + FormatInteger(deleted));
    }
    return deleted;
}

void FileCommands::OpenFolder(FolderKind kind) {
    const std::filesystem::path& folder = kind == FolderKind::Base       ? p_.folders.base
                                          : kind == FolderKind::Help     ? p_.folders.help
                                          : kind == FolderKind::Settings ? p_.folders.settings
                                                                         : p_.folders.exports;
    p_.platform.desktop.OpenFolder(folder, [this, folder](const OpenOutcome& outcome) {
        ReportNotOpened(kFolderNotOpened, folder, outcome);
    });
}

void FileCommands::OpenManual(bool german) {
    const std::filesystem::path manual = p_.folders.Manual(german);
    const auto failure = [this, german, manual] { return WithPath(p_.catalogue.General(german ? 27 : 26), manual); };
    std::error_code error;
    // Told at once, without asking the desktop.
    if (!std::filesystem::is_regular_file(manual, error)) {
        p_.log.AppendToLB1(failure());
        return;
    }
    p_.platform.desktop.OpenFile(manual, [this, failure](const OpenOutcome& outcome) {
        if (!outcome.opened()) {
            p_.log.AppendToLB1(failure());
        }
    });
}

void FileCommands::OpenSaved(const std::filesystem::path& file) {
    p_.platform.desktop.OpenFile(
        file, [this, file](const OpenOutcome& outcome) { ReportNotOpened(kFileNotOpened, file, outcome); });
}

// In the language of the moment the answer comes, like every line.
void FileCommands::ReportNotOpened(int message, const std::filesystem::path& path, const OpenOutcome& outcome) {
    Text reason;
    switch (outcome.result) {
        case OpenOutcome::Result::Opened: return;
        case OpenOutcome::Result::OpenerMissing: reason = p_.catalogue.General(kOpenerMissing); break;
        case OpenOutcome::Result::NoApplication: reason = p_.catalogue.General(kNoApplication); break;
        case OpenOutcome::Result::NotFound: reason = p_.catalogue.General(kPathMissing); break;
        case OpenOutcome::Result::Failed:
            reason = p_.catalogue.General(kOpenerStatus) + FormatInteger(outcome.status) + u").";
            break;
    }
    p_.log.AppendToLB1(p_.catalogue.General(message) + PathText(path) + reason);
}

}  // namespace corvala
