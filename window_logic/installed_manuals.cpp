/*
 * Joins the folder of the running executable with a configured path and resolves dot-dot parts
 * textually, without consulting the disk.
 */
#include "window_logic/installed_manuals.h"

#include <system_error>

#include "corvala_config.h"

namespace corvala {

std::filesystem::path InstalledManualFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return (program.parent_path() / kManualFolderFromPrograms).lexically_normal();
}

}  // namespace corvala
