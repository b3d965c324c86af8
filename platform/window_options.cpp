/*
 * Picks the window's own switches out of the command line and ignores the other arguments.
 * WindowSwitchLength decides whether an argument is such a switch and how many arguments it
 * covers; ParseWindowOptions relies on that both to skip values and to read them. A repeated
 * screenshot switch keeps the last file, while clicks add up in order.
 */
#include "platform/window_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace corvala {

namespace {

struct NamedSwitch {
    std::string_view name;
    AutomationSwitch automation;
};

constexpr NamedSwitch kAutomationSwitches[] = {
    {"embedding", AutomationSwitch::Server},      {"automation", AutomationSwitch::Server},
    {"register", AutomationSwitch::Register},     {"regserver", AutomationSwitch::Register},
    {"unregister", AutomationSwitch::Unregister}, {"unregserver", AutomationSwitch::Unregister},
};

constexpr std::string_view kInDataFolder = "--in-data-folder";
constexpr std::string_view kQuitWhenShown = "--quit-when-shown";
constexpr std::string_view kScreenshot = "--screenshot";
constexpr std::string_view kClick = "--click";

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Strips the prefix and compares the rest without regard to ASCII case: "/RegServer" becomes
// "RegServer" and matches "regserver". A bare "register" has no prefix and is no switch.
std::optional<AutomationSwitch> AutomationSwitchOf(std::string_view argument) {
    // The double dash is tested first; otherwise "--register" would lose one dash and "-register"
    // would match nothing.
    const size_t prefix = argument.starts_with("--")                               ? 2
                          : argument.starts_with('-') || argument.starts_with('/') ? 1
                                                                                   : 0;
    if (prefix == 0) {
        return std::nullopt;
    }
    const std::string_view word = argument.substr(prefix);
    for (const NamedSwitch& candidate : kAutomationSwitches) {
        if (std::ranges::equal(word, candidate.name, {}, AsciiLower)) {
            return candidate.automation;
        }
    }
    return std::nullopt;
}

}  // namespace

// The index must be valid. Returns 0 for an argument that is not a window switch, and also for a
// value switch standing last, so a result of 2 guarantees that the value exists.
std::size_t WindowSwitchLength(const std::vector<std::string>& arguments, std::size_t index) {
    const std::string_view argument = arguments[index];
    if (argument == kInDataFolder || argument == kQuitWhenShown || AutomationSwitchOf(argument)) {
        return 1;
    }
    if ((argument == kScreenshot || argument == kClick) && index + 1 < arguments.size()) {
        return 2;
    }
    return 0;
}

WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments) {
    WindowOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const size_t length = WindowSwitchLength(arguments, i);
        if (length == 0) {
            continue;
        }
        const std::string& argument = arguments[i];
        if (argument == kInDataFolder) {
            options.inDataFolder = true;
        } else if (argument == kQuitWhenShown) {
            options.quitWhenShown = true;
        } else if (argument == kScreenshot) {
            options.screenshotFile = arguments[i + 1];
        } else if (argument == kClick) {
            const std::string& value = arguments[i + 1];
            int id = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
            // The whole value must be a number in int range: "12x" stops at the x and is dropped,
            // yet it still counts as consumed.
            if (error == std::errc() && end == value.data() + value.size()) {
                options.clicks.push_back(id);
            }
        } else if (const std::optional<AutomationSwitch> automation = AutomationSwitchOf(argument)) {
            // Server sticks once seen, whatever follows; between the others the last wins, so
            // "/register /unregister" ends as Unregister.
            if (options.automation != AutomationSwitch::Server) {
                options.automation = *automation;
            }
        }
        // The loop adds the remaining 1, so a switch with a value advances by 2 and the value is
        // not read as a switch.
        i += length - 1;
    }
    return options;
}

}  // namespace corvala
