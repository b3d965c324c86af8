/*
 * Checks when a bus address is supplied for the session and when the given one is left alone, as a
 * table of environment values and expected answers.
 */
#include "window_logic/session_bus_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvala {
namespace {

struct BusCase {
    const char* address;
    const char* runtimeFolder;
    // No value means that the address stays as it is.
    std::optional<std::string> expected;
};

TEST(SessionBusAddress, names_the_user_bus_instead_of_autolaunching_and_keeps_a_given_address) {
    // An empty address still counts as given, whereas an empty runtime folder counts as unset and
    // falls back to /run/user/ with the user id, here 1000.
    const BusCase cases[] = {
        {nullptr, "/run/user/1000", "unix:path=/run/user/1000/bus"},
        {nullptr, "/tmp/runtime-x", "unix:path=/tmp/runtime-x/bus"},
        {nullptr, nullptr, "unix:path=/run/user/1000/bus"},
        {nullptr, "", "unix:path=/run/user/1000/bus"},
        {"unix:path=/tmp/other-bus", "/run/user/1000", std::nullopt},
        {"autolaunch:", nullptr, std::nullopt},
        {"", "/run/user/1000", std::nullopt},
    };
    for (const BusCase& c : cases) {
        EXPECT_EQ(SessionBusAddressWithoutAutolaunch(c.address, c.runtimeFolder, 1000), c.expected)
            << (c.address ? c.address : "(unset)") << " / " << (c.runtimeFolder ? c.runtimeFolder : "(unset)");
    }
}

}  // namespace
}  // namespace corvala
