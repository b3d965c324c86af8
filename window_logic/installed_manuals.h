#pragma once

#include <filesystem>

namespace corvala {

// The folder of the manuals installed with the program. It is found from the program's own path, so
// an installation below any prefix, and an uninstalled build, each find their own; empty when the
// program's path is unknown.
std::filesystem::path InstalledManualFolder();

}  // namespace corvala
