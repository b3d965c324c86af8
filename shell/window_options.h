#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvala {

// The registration switches: "Embedding" and "Automation" make a server run, "Register" and
// "Regserver" write the registration, "Unregister" and "Unregserver" remove it.
enum class AutomationSwitch { None, Server, Register, Unregister };

// Switches of the window program: the registration switches, --in-data-folder, and those that only
// scripts use (they are not in the usage text).
struct WindowOptions {
    // Leave right after the window has been painted for the first time (start-up measurements).
    bool quitWhenShown = false;
    // Buttons clicked, in order, once the window runs.
    std::vector<int> clicks;
    // Save a picture of the window after the clicks and leave.
    std::optional<std::string> screenshotFile;
    AutomationSwitch automation = AutomationSwitch::None;
    // Start in the data folder instead of the working folder (the launcher's and the bus's choice).
    bool inDataFolder = false;
};

// Unknown arguments are left alone: they belong to the toolkit. The registration switches are taken in
// any case after "-", "--" or "/"; a server switch wins, otherwise the last registration switch counts.
WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments);

}  // namespace corvala
