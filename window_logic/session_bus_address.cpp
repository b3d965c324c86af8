#include "window_logic/session_bus_address.h"

namespace corvala {

std::optional<std::string> SessionBusAddressWithoutAutolaunch(const char* address, const char* runtimeFolder,
                                                              unsigned userId) {
    if (address != nullptr) {
        return std::nullopt;
    }
    // The bus library takes the runtime folder only when it is set and not empty.
    const std::string folder = runtimeFolder != nullptr && *runtimeFolder != '\0'
                                   ? std::string(runtimeFolder)
                                   : "/run/user/" + std::to_string(userId);
    return "unix:path=" + folder + "/bus";
}

}  // namespace corvala
