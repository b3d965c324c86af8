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
    std::filesystem::path path =
        p_.folders.exports / (ToUtf8(ExportTimestamp(p_.platform.clock.Now())) + ToUtf8(fileName));
    if (WriteUnicodeTextFile(path, content) != 0) {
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
    p_.platform.desktop.OpenFile(*path);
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
    p_.platform.desktop.OpenFile(*path);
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
        p_.platform.desktop.OpenFile(*path);
    }
    p_.log.AppendToLB1(p_.catalogue.General(40) + PathText(*path));
}

void FileCommands::ClearExportsFolder() {
    for (const Text& name : ListFolder(p_.folders.exports, u".*")) {
        std::error_code error;
        std::filesystem::remove(p_.folders.exports / ToUtf8(name), error);
    }
}

int FileCommands::PurgeOutdatedExports() {
    const CivilDate today = p_.platform.clock.Today();
    int deleted = 0;
    for (const Text& name : ListFolder(p_.folders.exports, u".txt")) {
        if (!IsOutdatedExport(name, today)) {
            continue;
        }
        std::error_code error;
        if (std::filesystem::remove(p_.folders.exports / ToUtf8(name), error)) {
            ++deleted;
        } else {
            p_.log.AppendToLB1(p_.catalogue.General(33) + name + u". " + p_.catalogue.General(34) +
                               FormatInteger(error.value()) + u".");
        }
    }
    if (deleted > 0) {
        p_.log.AppendToLB1(p_.catalogue.General(35) + FormatInteger(deleted));
    }
    return deleted;
}

void FileCommands::OpenFolder(FolderKind kind) {
    switch (kind) {
        case FolderKind::Base: p_.platform.desktop.OpenFolder(p_.folders.base); return;
        case FolderKind::Help: p_.platform.desktop.OpenFolder(p_.folders.help); return;
        case FolderKind::Settings: p_.platform.desktop.OpenFolder(p_.folders.settings); return;
        case FolderKind::Exports: p_.platform.desktop.OpenFolder(p_.folders.exports); return;
    }
}

void FileCommands::OpenManual(bool german) {
    const std::filesystem::path manual = p_.folders.Manual(german);
    std::error_code error;
    // A desktop may report success even when nothing opens, so a missing manual is caught here.
    const bool opened = std::filesystem::is_regular_file(manual, error) && p_.platform.desktop.OpenFile(manual);
    if (!opened) {
        p_.log.AppendToLB1(WithPath(p_.catalogue.General(german ? 27 : 26), manual));
    }
}

}  // namespace corvala
