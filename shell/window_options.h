#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvala {

// Switches of the window program that only scripts use: they are not in the usage text.
struct WindowOptions {
    // Leave right after the window has been painted for the first time (start-up measurements).
    bool quitWhenShown = false;
    // Buttons clicked, in order, once the window runs.
    std::vector<int> clicks;
    // Save a picture of the window after the clicks and leave.
    std::optional<std::string> screenshotFile;
};

// Unknown arguments are left alone: they belong to the toolkit or to the automation switches.
WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments);

}  // namespace corvala
