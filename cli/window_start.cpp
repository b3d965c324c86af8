/*
 * Decides where the calculator runs when a window is wanted, and replaces this process with the
 * window program if it can. StartWindow first settles the cases that need no look at the display,
 * then asks the probe; a problem text leads to the terminal session or to a refusal. A successful
 * window start does not return, so a returned value comes from the terminal session or is 2.
 */
#include "cli/window_start.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/display_probe.h"
#include "cli/interactive_session.h"
#include "cli/terminal_output.h"
#include "platform/window_options.h"

namespace corvala::cli {

namespace {

bool NeedsDisplay(const Options& options) {
    const AutomationSwitch automation = ParseWindowOptions(options.windowArguments).automation;
    return automation != AutomationSwitch::Register && automation != AutomationSwitch::Unregister;
}

bool ToolkitPlatformChosen() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // An empty value counts as unset.
    return platform != nullptr && *platform != '\0';
}

// The window is a program of its own, so that a terminal run never loads the toolkit.
int ExecWindow(const Options& options) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path window = self.parent_path() / "corvala-window";
    std::vector<std::string> arguments{window.string()};
    arguments.insert(arguments.end(), options.windowArguments.begin(), options.windowArguments.end());
    std::vector<char*> argv;
    // argv holds pointers into these strings, so the list must not grow or change from here until
    // execv.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    if (!error) {
        // execv returns only when it fails, so the diagnostic below is reached just for a program
        // that could not be started or a link that could not be read.
        execv(window.c_str(), argv.data());
    }
    PrintDiagnostic("the calculator window is not installed beside this program (" + window.string() +
                    "); compute in the terminal with 'corvala -i' or 'corvala --eval FORMULA'");
    return 2;
}

}  // namespace

int StartWindow(const Options& options) {
    if (!NeedsDisplay(options) || ToolkitPlatformChosen()) {
        return ExecWindow(options);
    }
    const std::string problem = DisplayProblem(DisplayEnvironmentOfProcess());
    if (problem.empty()) {
        return ExecWindow(options);
    }
    if (options.windowArguments.empty() && isatty(STDIN_FILENO)) {
        PrintDiagnostic(problem + "; the calculator runs in the terminal");
        return RunInteractive(options);
    }
    PrintDiagnostic(problem + "; compute in the terminal with 'corvala -i' or 'corvala --eval FORMULA'");
    return 2;
}

}  // namespace corvala::cli
