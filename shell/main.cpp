#include <string>
#include <vector>

#include "shell/calculator_app.h"

int main(int argc, char** argv) {
    corvala::CCalculatorApp::PrepareEnvironment();
    corvala::CCalculatorApp app(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return app.InitInstance(corvala::ParseWindowOptions(arguments));
}
