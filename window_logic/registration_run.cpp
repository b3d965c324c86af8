/*
 * Connects the command-line switch and the ordinary start to Register and Unregister, supplying
 * the user's data folder and, for registering, the running executable's path. Failures are printed
 * to stderr; only a switch run turns them into an exit status.
 */
#include "window_logic/registration_run.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "window_logic/registration.h"
#include "window_logic/user_data_folder.h"

namespace corvala {

namespace {

bool RegisterThisProgram(std::string& error) {
    const std::filesystem::path dataFolder = UserDataFolder();
    if (dataFolder.empty()) {
        error = "no data folder: neither XDG_DATA_HOME nor a home folder is known";
        return false;
    }
    std::error_code failure;
    // The kernel's link gives an absolute path however the program was called, which Register
    // requires; argv[0] could be relative or a bare name.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        error = "the program's own path is unknown: " + failure.message();
        return false;
    }
    return Register(dataFolder, program, error);
}

bool UnregisterThisProgram(std::string& error) {
    // Without a data folder nothing can have been registered.
    const std::filesystem::path dataFolder = UserDataFolder();
    return dataFolder.empty() || Unregister(dataFolder, error);
}

}  // namespace

// An empty result means carry on starting; a value means exit with it, 0 for success and 1 for
// failure.
std::optional<int> ApplyRegistrationSwitch(AutomationSwitch automation) {
    std::string error;
    switch (automation) {
        case AutomationSwitch::Server:
        case AutomationSwitch::None: return std::nullopt;
        case AutomationSwitch::Register:
            if (!RegisterThisProgram(error)) {
                std::fprintf(stderr, "corvala-window: cannot register the automation server: %s\n", error.c_str());
                return 1;
            }
            return 0;
        case AutomationSwitch::Unregister:
            if (!UnregisterThisProgram(error)) {
                std::fprintf(stderr, "corvala-window: cannot unregister the automation server: %s\n", error.c_str());
                return 1;
            }
            return 0;
    }
    // Reached only by a value outside the enumerators; the start then goes on.
    return std::nullopt;
}

// Cheap to repeat at each start, because WriteFile skips files whose content already matches.
void RefreshRegistration() {
    std::string error;
    if (!RegisterThisProgram(error)) {
        std::fprintf(stderr, "corvala-window: the automation server is not registered: %s\n", error.c_str());
    }
}

}  // namespace corvala
