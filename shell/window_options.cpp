#include "shell/window_options.h"

#include <charconv>

namespace corvala {

WindowOptions ParseWindowOptions(const std::vector<std::string>& arguments) {
    WindowOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--quit-when-shown") {
            options.quitWhenShown = true;
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshotFile = arguments[++i];
        } else if (argument == "--click" && hasValue) {
            const std::string& value = arguments[++i];
            int id = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
            if (error == std::errc() && end == value.data() + value.size()) {
                options.clicks.push_back(id);
            }
        }
    }
    return options;
}

}  // namespace corvala
