#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "benchmarks/slow_shapes.h"
#include "shell/calculator_dlg.h"
#include "shell/qt_text.h"

// The calculator window under the offscreen platform, each event followed by the layout and painting
// it causes, in wall time, which is what a user waits: the slowest formula of each shape pasted with
// Ctrl+V and entered with RETURN (the counters give the two events apart), RETURN on a formula pasted
// at the field's limit, and one key typed at the end of a long formula.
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
        resultField_ = dialog_->findChild<QListView*>(QStringLiteral("result_field"));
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
    // The field's whole text replaced by one paste, as Ctrl+V over a selection does.
    void Paste(const Text& text) {
        QGuiApplication::clipboard()->setText(ToQString(text));
        field_->selectAll();
        Press(Qt::Key_V, Qt::ControlModifier);
    }
    // The result field's line without its leading blank.
    QString Result() const {
        const QAbstractItemModel* model = resultField_->model();
        return model->rowCount() == 0 ? QString() : model->index(0, 0).data().toString().mid(1);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<CCalculatorDlg> dialog_;
    QLineEdit* field_ = nullptr;
    QAbstractButton* clearAll_ = nullptr;
    QListView* resultField_ = nullptr;
};

// "1+1+...+1" with that many ones.
Text SumOfOnes(int ones) {
    Text formula = u"1";
    for (int i = 1; i < ones; ++i) {
        formula += u"+1";
    }
    return formula;
}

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

// RETURN on a formula pasted at the field's limit: 15,000 ones, 29,999 characters. The spaced form that
// the evaluation writes back is twice as long as the paste.
void BM_WindowReturnOnLongPaste(benchmark::State& state) {
    Window window;
    const Text formula = SumOfOnes(15000);
    for (auto _ : state) {
        state.PauseTiming();
        window.ClearAll();
        window.Paste(formula);
        state.ResumeTiming();
        window.Press(Qt::Key_Return);
    }
    if (window.Result() != QStringLiteral("15000")) {
        state.SkipWithError(("the window showed " + window.Result().toStdString()).c_str());
    }
}

// One more character typed at the end of a pasted formula of 10,000 characters ("1+1+...+10"): a digit
// only normalises, "+" also evaluates the whole formula.
void BM_WindowTypeIntoLongFormula(benchmark::State& state, Qt::Key key) {
    Window window;
    const Text formula = SumOfOnes(5000) + u"0";
    for (auto _ : state) {
        state.PauseTiming();
        window.ClearAll();
        window.Paste(formula);
        state.ResumeTiming();
        window.Press(key);
    }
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
    benchmark::RegisterBenchmark("BM_WindowReturnOnLongPaste", corvala::BM_WindowReturnOnLongPaste)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const auto& [name, key] : {std::pair{"digit", Qt::Key_1}, std::pair{"plus", Qt::Key_Plus}}) {
        benchmark::RegisterBenchmark((std::string("BM_WindowTypeIntoLongFormula/") + name).c_str(),
                                     corvala::BM_WindowTypeIntoLongFormula, key)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
