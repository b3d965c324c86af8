#pragma once

#include <filesystem>
#include <string>

namespace corvala {

// $XDG_DATA_HOME, or ~/.local/share when that is unset or not absolute; empty when there is no home.
std::filesystem::path UserDataFolder();

// The calculator keeps its files below the folder it starts in. A launch from the desktop menu or by
// the session bus has no folder of the user's choosing (it would be the home folder), so such a launch
// makes the data folder for Corvala, UserDataFolder()/corvala, its working folder, created when
// missing. False, with the reason, when that cannot be done.
bool EnterCalculatorDataFolder(std::string& error);

}  // namespace corvala
