#include "shell/calculator_app.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QDBusConnection>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "corvala_config.h"
#include "shell/calculator_class_factory.h"
#include "shell/calculator_dlg.h"
#include "shell/qt_text.h"
#include "shell/termination_signals.h"
#include "window_logic/installed_manuals.h"
#include "window_logic/registration_run.h"
#include "window_logic/session_bus_address.h"

namespace corvala {

// Under X11 Qt would load the desktop's OpenGL stack at every start, although no control draws
// with it: that doubled the time to the first picture and the memory. A user's own choice stays.
// Without a session bus, the accessibility bridge would launch one of its own and wait for it.
void CCalculatorApp::PrepareEnvironment() {
    setenv("QT_XCB_GL_INTEGRATION", "none", 0);
    if (const std::optional<std::string> address = SessionBusAddressWithoutAutolaunch(
            std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"), getuid())) {
        setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
    }
}

CCalculatorApp::CCalculatorApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Corvala"));
    setDesktopFileName(ToQString(kDesktopId));
}

int CCalculatorApp::InitInstance(const WindowOptions& options) {
    CCalculatorDlg dialog(std::filesystem::current_path(), InstalledManualFolder());
    const std::unique_ptr<CalculatorClassFactory> factory =
        options.automation == AutomationSwitch::Server ? ServeAutomation() : nullptr;
    TerminationSignals termination(&dialog);
    // Once the window is hidden for a client there is nothing left to close: the request ends the process.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &dialog, [&dialog] {
        if (dialog.isHidden()) {
            QCoreApplication::exit(0);
        } else {
            dialog.close();
        }
    });
    // The registration is not needed to show the window, and on a first start its flush to disk delayed
    // the window. The first tick stands in for the first picture where a start is never painted.
    bool registrationRefreshed = false;
    const auto refreshRegistration = [&registrationRefreshed] {
        if (!std::exchange(registrationRefreshed, true)) {
            RefreshRegistration();
        }
    };
    if (options.automation == AutomationSwitch::None) {
        QObject::connect(&dialog, &CCalculatorDlg::firstPainted, &dialog, refreshRegistration, Qt::QueuedConnection);
        QObject::connect(&dialog, &CCalculatorDlg::started, &dialog, refreshRegistration);
    }
    if (options.quitWhenShown) {
        // Queued, so the whole window has been painted and sent to the display. Nothing is saved on
        // this path, and skipping the teardown lets a measurement end at the first picture.
        QObject::connect(&dialog, &CCalculatorDlg::firstPainted, &dialog,
                         [&dialog] { QTimer::singleShot(0, &dialog, [] { std::_Exit(0); }); });
    }
    if (options.screenshotFile) {
        QObject::connect(&dialog, &CCalculatorDlg::started, &dialog, [&dialog, &options] {
            for (int id : options.clicks) {
                if (auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("button_%1").arg(id))) {
                    button->click();
                }
            }
            QTimer::singleShot(0, &dialog, [&dialog, &options] {
                dialog.grab().save(QString::fromStdString(*options.screenshotFile));
                dialog.done(QDialog::Rejected);
            });
        });
    }
    // Closing the window and Escape both hide it, which ends the dialog's loop. While a client holds a
    // proxy the process stays, until the last proxy's lock on the application goes.
    dialog.exec();
    if (factory && factory->HoldsProxies()) {
        exec();
    }
    return 0;
}

// A server run that cannot serve still opens its window, as an ordinary start would.
std::unique_ptr<CalculatorClassFactory> CCalculatorApp::ServeAutomation() {
    QString error;
    std::unique_ptr<CalculatorClassFactory> factory =
        CalculatorClassFactory::Serve(QDBusConnection::sessionBus(), error);
    if (!factory) {
        std::fprintf(stderr, "corvala-window: not serving automation clients: %s\n", qPrintable(error));
    }
    return factory;
}

}  // namespace corvala
