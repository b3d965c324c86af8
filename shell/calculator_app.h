#pragma once

#include <QApplication>
#include <memory>

#include "platform/window_options.h"

namespace corvala {

class CalculatorClassFactory;

// The window program: prepares the process for Qt, then runs the calculator dialog until it closes.
class CCalculatorApp final : public QApplication {
    Q_OBJECT
public:
    // Before the application object exists: settings Qt reads only once at its start.
    static void PrepareEnvironment();

    CCalculatorApp(int& argc, char** argv);

    // Returns the process's exit status.
    int InitInstance(const WindowOptions& options);

private:
    static std::unique_ptr<CalculatorClassFactory> ServeAutomation();
};

}  // namespace corvala
