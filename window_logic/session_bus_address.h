#pragma once

#include <optional>
#include <string>

namespace corvala {

// Where this process finds the session bus. Without DBUS_SESSION_BUS_ADDRESS the bus library falls
// back to the per-user socket in XDG_RUNTIME_DIR and, when that is missing, to "autolaunch": the first
// use of the bus (the toolkit's accessibility bridge, at the first widget) then starts dbus-launch and
// a bus daemon that outlive the window, and the window waits for them. Naming the per-user socket
// keeps a running user bus and never launches one.
//
// address and runtimeFolder are the variables' values (nullptr when unset); nullopt leaves the
// variable as it is.
std::optional<std::string> SessionBusAddressWithoutAutolaunch(const char* address, const char* runtimeFolder,
                                                              unsigned userId);

}  // namespace corvala
