#include "results/folders.h"

#include <system_error>

#include "results/file_failure.h"

namespace corvala {

Folders Folders::Below(const std::filesystem::path& base) {
    return Folders{base, base / "_Exports", base / "_Help", base / "_Settings"};
}

void Folders::CreateMissing() const {
    for (const std::filesystem::path& folder : {exports, help, settings}) {
        std::error_code error;
        if (!std::filesystem::exists(folder, error) && !std::filesystem::create_directory(folder, error) &&
            error) {
            ReportFileFailure("cannot create the folder", folder, error.value());
        }
    }
}

}  // namespace corvala
