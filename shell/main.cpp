#include <optional>
#include <string>
#include <vector>

#include "shell/calculator_app.h"
#include "shell/registration_run.h"

int main(int argc, char** argv) {
    const corvala::WindowOptions options = corvala::ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> status = corvala::ApplyRegistrationSwitch(options.automation)) {
        return *status;
    }
    corvala::CCalculatorApp::PrepareEnvironment();
    corvala::CCalculatorApp app(argc, argv);
    return app.InitInstance(options);
}
