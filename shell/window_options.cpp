/*
 * Reads the arguments from left to right into a WindowOptions. The program's own switches are
 * compared first and exactly; what matches none of them is tried as a registration switch in any
 * case. A switch with a value consumes the next argument whatever it looks like, and as the last
 * argument it has no value and is passed over.
 */
#include "shell/window_options.h"

#include <algorithm>
#include <charconv>
#include <optional>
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

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::optional<AutomationSwitch> AutomationSwitchOf(std::string_view argument) {
    // "--" is tested before "-", as "--register" starts with both and would otherwise leave
    // "-register" as the word.
    const size_t prefix = argument.starts_with("--")                               ? 2
                          : argument.starts_with('-') || argument.starts_with('/') ? 1
                                                                                   : 0;
    if (prefix == 0) {
        return std::nullopt;
    }
    const std::string_view word = argument.substr(prefix);
    for (const NamedSwitch& candidate : kAutomationSwitches) {
        // Only the argument is lowered, so the names in the table must be lower case.
        if (std::ranges::equal(word, candidate.name, {}, AsciiLower)) {
            return candidate.automation;
        }
    }
    return std::nullopt;
}

}  // namespace

WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments) {
    WindowOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--in-data-folder") {
            options.inDataFolder = true;
        } else if (argument == "--quit-when-shown") {
            options.quitWhenShown = true;
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshotFile = arguments[++i];
        } else if (argument == "--click" && hasValue) {
            const std::string& value = arguments[++i];
            int id = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
            // from_chars stops at the first character that is no digit: "12x" yields 12 with end
            // before the x. Such a value is dropped, though its argument is consumed.
            if (error == std::errc() && end == value.data() + value.size()) {
                options.clicks.push_back(id);
            }
        } else if (const std::optional<AutomationSwitch> automation = AutomationSwitchOf(argument)) {
            // Once Server is set it stays: "-Register -Embedding -Unregister" gives Server.
            if (options.automation != AutomationSwitch::Server) {
                options.automation = *automation;
            }
        }
    }
    return options;
}

}  // namespace corvala
