#pragma once

#include <filesystem>
#include <string>

namespace corvala {

// The automation server's registration below the user's data folder: the session bus's activation
// file for the service name (dbus-1/services), which starts the program in the calculator's data
// folder with the Embedding switch, and the description of ICalculator (dbus-1/interfaces).

// Writes both files; no file is written when either folder cannot be used safely.
bool Register(const std::filesystem::path& dataFolder, const std::filesystem::path& program, std::string& error);
// Removes exactly the two files, where they are, and nothing else.
bool Unregister(const std::filesystem::path& dataFolder, std::string& error);

}  // namespace corvala
