#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "benchmarks/slow_shapes.h"
#include "shell/calculator_dlg.h"
#include "shell/qt_text.h"

// The slowest formula of each shape through the calculator window under the offscreen platform: a
// paste with Ctrl+V and RETURN, each event followed by the layout and painting it causes. The counters
// give the two events apart in wall time, which is what a user waits.
namespace corvala {
namespace {

constexpr int kClearAll = 1085;

class Window {
public:
    Window() {
        char folderTemplate[] = "/tmp/corvala-window-benchmark-XXXXXX";
        folder_ = mkdtemp(folderTemplate);
        std::filesystem::create_directory(folder_ / "_Settings");
        std::ofstream(folder_ / "_Settings" / "Settings.txt", std::ios::binary)
            << "Language = English\r\nPrecision = 3\r\nStartPosition = 0,0\r\nStartSize = 918,579\r\n";
        dialog_ = std::make_unique<CCalculatorDlg>(folder_);
        dialog_->show();
        if (!QTest::qWaitForWindowExposed(dialog_.get())) {
            std::abort();
        }
        field_ = dialog_->findChild<QLineEdit*>(QStringLiteral("input_field"));
        clearAll_ = dialog_->findChild<QAbstractButton*>(QStringLiteral("button_%1").arg(kClearAll));
    }
    ~Window() {
        dialog_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Milliseconds from the key press until the window has handled what it caused.
    double Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(field_, key, modifiers);
        QCoreApplication::processEvents();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    void ClearAll() {
        clearAll_->click();
        QCoreApplication::processEvents();
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<CCalculatorDlg> dialog_;
    QLineEdit* field_ = nullptr;
    QAbstractButton* clearAll_ = nullptr;
};

void BM_WindowSlowShape(benchmark::State& state, const Text& formula) {
    Window window;
    QGuiApplication::clipboard()->setText(ToQString(formula));
    double pasteMs = 0.0;
    double returnMs = 0.0;
    for (auto _ : state) {
        pasteMs += window.Press(Qt::Key_V, Qt::ControlModifier);
        returnMs += window.Press(Qt::Key_Return);
        state.PauseTiming();
        window.ClearAll();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["paste_ms"] = pasteMs / iterations;
    state.counters["return_ms"] = returnMs / iterations;
}

}  // namespace
}  // namespace corvala

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    for (const corvala::SlowShape& shape : corvala::SlowShapes()) {
        benchmark::RegisterBenchmark((std::string("BM_WindowSlowShape/") + shape.name).c_str(),
                                     corvala::BM_WindowSlowShape, shape.formula)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
