/*
 * Locates the user's data folder from the environment, with the password database as fallback for
 * the home folder, and can make the calculator's folder below it the working folder. That change
 * is process-wide, so relative paths used afterwards resolve there.
 */
#include "window_logic/user_data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace corvala {

std::filesystem::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return dataHome;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    // A relative HOME ends the search here; the password entry is consulted only when HOME is
    // unset or empty.
    if (home == nullptr || !std::filesystem::path(home).is_absolute()) {
        return {};
    }
    return std::filesystem::path(home) / ".local/share";
}

bool EnterCalculatorDataFolder(std::string& error) {
    const std::filesystem::path dataFolder = UserDataFolder();
    if (dataFolder.empty()) {
        error = "no data folder: neither XDG_DATA_HOME nor a home folder is known";
        return false;
    }
    const std::filesystem::path folder = dataFolder / "corvala";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // An existing folder is no failure for create_directories.
    if (!failure) {
        std::filesystem::current_path(folder, failure);
    }
    if (failure) {
        error = folder.string() + ": " + failure.message();
        return false;
    }
    return true;
}

}  // namespace corvala
