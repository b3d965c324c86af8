#pragma once

#include <string>

namespace corvala::cli {

struct DisplayEnvironment {
    const char* display = nullptr;         // DISPLAY
    const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* runtimeFolder = nullptr;   // XDG_RUNTIME_DIR, where a relative Wayland socket lies
};

DisplayEnvironment DisplayEnvironmentOfProcess();

// Empty when a Wayland compositor or an X server accepts a connection where the environment points;
// otherwise why the window could not be shown. Only the socket is tried: no toolkit is loaded.
std::string DisplayProblem(const DisplayEnvironment& environment);

}  // namespace corvala::cli
