/*
 * Starts the program: reads the options, deals with a registration switch, enters the data folder
 * if asked, then builds and runs the application.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "shell/calculator_app.h"
#include "window_logic/registration_run.h"
#include "window_logic/user_data_folder.h"

int main(int argc, char** argv) {
    const corvala::WindowOptions options = corvala::ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc));
    // A status ends the process before the application object is made; an empty result goes on to
    // the window.
    if (const std::optional<int> status = corvala::ApplyRegistrationSwitch(options.automation)) {
        return *status;
    }
    std::string error;
    // A failure is reported but does not stop the start.
    if (options.inDataFolder && !corvala::EnterCalculatorDataFolder(error)) {
        std::fprintf(stderr, "corvala-window: staying in the current folder: %s\n", error.c_str());
    }
    corvala::CCalculatorApp::PrepareEnvironment();
    corvala::CCalculatorApp app(argc, argv);
    return app.InitInstance(options);
}
