/*
 * Derives the program's folders from one base path, picks the manual to open and creates what is
 * missing.
 */
#include "results/folders.h"

#include <system_error>

#include "results/file_failure.h"

namespace corvala {

Folders Folders::Below(const std::filesystem::path& base, const std::filesystem::path& installedHelp) {
    return Folders{base, base / "_Exports", base / "_Help", base / "_Settings", installedHelp};
}

std::filesystem::path Folders::Manual(Language language) const {
    const std::filesystem::path name = language == Language::German ? "Hilfe.pdf" : "Help.pdf";
    std::error_code error;
    // Without an installed copy the path in help is returned even if no file is there, so the
    // result may not exist.
    if (installedHelp.empty() || std::filesystem::is_regular_file(help / name, error)) {
        return help / name;
    }
    return installedHelp / name;
}

void Folders::CreateMissing() const {
    for (const std::filesystem::path& folder : {exports, help, settings}) {
        std::error_code error;
        // create_directory also returns false without an error when the folder has appeared
        // meanwhile, so only a set error is reported.
        if (!std::filesystem::exists(folder, error) && !std::filesystem::create_directory(folder, error) && error) {
            ReportFileFailure("cannot create the folder", folder, error.value());
        }
    }
}

}  // namespace corvala
