#include "shell/calculator_app.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "shell/calculator_dlg.h"
#include "shell/font_families.h"
#include "shell/termination_signals.h"

namespace corvala {

// Under X11 Qt would load the desktop's OpenGL stack at every start, although no control draws
// with it: that doubled the time to the first picture and the memory. A user's own choice stays.
void CCalculatorApp::PrepareEnvironment() { setenv("QT_XCB_GL_INTEGRATION", "none", 0); }

CCalculatorApp::CCalculatorApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Corvala"));
    setDesktopFileName(QStringLiteral("corvala"));
    FontFamilies::InstallSubstitutions();
}

int CCalculatorApp::InitInstance(const WindowOptions& options) {
    CCalculatorDlg dialog(std::filesystem::current_path());
    TerminationSignals termination(&dialog);
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &dialog, &QDialog::close);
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
    dialog.exec();
    return 0;
}

}  // namespace corvala
