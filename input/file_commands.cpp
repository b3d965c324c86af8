/*
 * Writes exports of the lists and calculations, deletes old ones, and asks the desktop to open
 * files and folders. An export first gathers its whole content, writes it under a time-stamped
 * name, and then opens it where wanted and logs its path. The desktop answers through callbacks
 * that may run after the command has returned, so these carry their own copies of the paths and
 * need this object to be still alive. Failures end as log lines or file failure reports, not as
 * return values to the user interface.
 */
#include "input/file_commands.h"

#include <system_error>

#include "engine/c_number.h"
#include "input/result_field.h"
#include "results/exports.h"
#include "results/file_failure.h"

namespace corvala {

namespace {

// Each line is followed by a line break, including the last, so texts can be appended directly
// after it. An empty log gives an empty text.
Text AllLines(const LineLog& log) {
    Text content;
    for (size_t i = 0; i < log.size(); ++i) {
        log.line(i).AppendTo(content);
        content += u'\n';
    }
    return content;
}

// The failure texts of the manuals name the file the user should open by hand.
Text WithPath(Text message, const std::filesystem::path& file) {
    // Replaces the first marker only; a message without one is returned unchanged.
    const size_t marker = message.find(kPathMarker);
    if (marker != Text::npos) {
        message.replace(marker, kPathMarker.size(), PathText(file));
    }
    return message;
}

}  // namespace

std::optional<std::filesystem::path> FileCommands::WriteExport(TextView fileName, const Text& content) {
    // The names passed in start with a blank, which separates them from the time stamp.
    std::filesystem::path path = folders_.exports / (ToUtf8(ExportTimestamp(clock_.Now())) + ToUtf8(fileName));
    // A non-zero return is the error code. The failure is reported here, so callers simply stop
    // when they get no path.
    if (const int error = WriteUnicodeTextFile(path, content)) {
        ReportFileFailure("cannot write", path, error);
        return std::nullopt;
    }
    return path;
}

void FileCommands::ExportListBox(LogList list) {
    const bool lb1 = list == LogList::LB1;
    log_.AppendClickNotice(lb1 ? u"'Save LB1 to File'" : u"'Save-LB2-to-File'");
    Text content;
    // The LB2 export begins with the formula in the form the user sees; with an empty field the
    // heading is left out too.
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
    OpenSaved(*path);
    // Logged after the content was gathered and written, so an export never contains its own
    // creation notice.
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
    // Unlike the formula, the result keeps its heading even when the line is empty.
    content += u"The result was:\n" + resultField_.SelectedLine() + u"\n\n";
    content += u"Content of the right Listbox: \n" + AllLines(log_.lb2);
    content += u"\nContent of the left Listbox:\n" + AllLines(log_.lb1);
    const auto path = WriteExport(u" Listbox-All-Content.txt", content);
    if (!path) {
        return;
    }
    OpenSaved(*path);
    log_.AppendToLB2(catalogue_.General(Message::FileCreated) + PathText(*path));
}

void FileCommands::ExportExecutedCalculations(AfterWriting after) {
    Text content;
    const ExecutedCalculations& calculations = record_.executedCalculations();
    // A formula "1+2" with the result text "3" becomes the line "1+2 = 3". An empty list still
    // leads to a file, with no content.
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        content += calculations.formula(i);
        content += u" = ";
        content += calculations.result(i);
        content += u"\n";
    }
    const auto path = WriteExport(u" Executed-User-Calculations.txt", content);
    if (!path) {
        return;
    }
    if (after == AfterWriting::Open) {
        OpenSaved(*path);
    }
    log_.AppendToLB1(catalogue_.General(Message::FileCreated) + PathText(*path));
}

void FileCommands::ClearExportsFolder() {
    for (const std::filesystem::path& name : ListFolder(folders_.exports, u".*")) {
        std::error_code error;
        // remove returns false without an error when the file is already gone, so the second test
        // limits reports to real failures. The error_code overload lets the loop carry on with the
        // next file where the other one would throw.
        if (!std::filesystem::remove(folders_.exports / name, error) && error) {
            ReportFileFailure("cannot delete", folders_.exports / name, error.value());
        }
    }
}

int FileCommands::PurgeOutdatedExports() {
    // Read once, so that all files are measured against the same day even if midnight passes
    // during the loop.
    const CivilDate today = clock_.Today();
    int deleted = 0;
    for (const std::filesystem::path& name : ListFolder(folders_.exports, u".txt")) {
        // The age is judged from the file name, not from the file system's dates, so renaming an
        // export can change whether it is purged.
        if (!IsOutdatedExport(PathText(name), today)) {
            continue;
        }
        std::error_code error;
        if (std::filesystem::remove(folders_.exports / name, error)) {
            ++deleted;
        } else {
            log_.AppendToLB1(catalogue_.General(Message::ExportNotDeleted) + PathText(name) + u". " +
                             catalogue_.General(Message::ErrorCode) + FormatInteger(error.value()) + u".");
        }
    }
    // The total is logged only if something was deleted, which keeps a run with nothing to do out
    // of LB1.
    if (deleted > 0) {
        log_.AppendToLB1(catalogue_.General(Message::OutdatedExportsCleared) + FormatInteger(deleted));
    }
    return deleted;
}

void FileCommands::OpenFolder(FolderKind kind) {
    // Any kind not tested for here falls through to the exports folder, so a new FolderKind needs
    // its own branch.
    const std::filesystem::path& folder = kind == FolderKind::Base       ? folders_.base
                                          : kind == FolderKind::Help     ? folders_.help
                                          : kind == FolderKind::Settings ? folders_.settings
                                                                         : folders_.exports;
    // Although folder is a reference, the capture copies the path, so the answer does not depend
    // on the folders staying unchanged.
    desktop_.OpenFolder(folder, [this, folder](const OpenOutcome& outcome) {
        ReportNotOpened(Message::FolderNotOpened, folder, outcome);
    });
}

void FileCommands::OpenManual(Language language) {
    const bool german = language == Language::German;
    const std::filesystem::path manual = folders_.Manual(language);
    // Builds the message only when called, so its wording follows the catalogue at the time of the
    // failure, while the choice of manual stays that of the request.
    const auto failure = [this, german, manual] {
        return WithPath(catalogue_.General(german ? Message::GermanManualNotOpened : Message::EnglishManualNotOpened),
                        manual);
    };
    std::error_code error;
    // Told at once, without asking the desktop.
    if (!std::filesystem::is_regular_file(manual, error)) {
        log_.AppendToLB1(failure());
        return;
    }
    desktop_.OpenFile(manual, [this, failure](const OpenOutcome& outcome) {
        if (!outcome.opened()) {
            log_.AppendToLB1(failure());
        }
    });
}

void FileCommands::OpenSaved(const std::filesystem::path& file) {
    // The path is captured by value because the callers pass a local variable that may be gone
    // when the desktop answers.
    desktop_.OpenFile(
        file, [this, file](const OpenOutcome& outcome) { ReportNotOpened(Message::FileNotOpened, file, outcome); });
}

// In the language of the moment the answer comes, like every line.
void FileCommands::ReportNotOpened(Message message, const std::filesystem::path& path, const OpenOutcome& outcome) {
    Text reason;
    switch (outcome.result) {
        // Success leaves the function here, before the log line at the end.
        case OpenOutcome::Result::Opened: return;
        case OpenOutcome::Result::OpenerMissing: reason = catalogue_.General(Message::OpenerMissing); break;
        case OpenOutcome::Result::NoApplication: reason = catalogue_.General(Message::NoApplication); break;
        case OpenOutcome::Result::NotFound: reason = catalogue_.General(Message::PathMissing); break;
        case OpenOutcome::Result::Failed:
            // The catalogue text has to open the bracket that is closed after the status number.
            reason = catalogue_.General(Message::OpenerStatus) + FormatInteger(outcome.status) + u").";
            break;
    }
    log_.AppendToLB1(catalogue_.General(message) + PathText(path) + reason);
}

}  // namespace corvala
