/*
 * Builds and removes the surroundings of one window test, and gives the tests their ways to click,
 * read and wait. SetUp makes a temporary folder with a settings file, enters it, starts the
 * watchdog and only then creates the window, returning once `started` has been emitted. The
 * helpers find controls by object name below that window, so they work only between SetUp and
 * TearDown. TearDown goes backwards: watchdog, window, working folder, files.
 */
#include "window_fixture.h"

#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <fstream>
#include <sstream>

#include "shell/colored_label.h"

namespace corvala::testing {

void WindowTest::SetUp() {
    // An array of its own, since mkdtemp overwrites the six X in place.
    char folderTemplate[] = "/tmp/corvala-window-test-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    root_ = folderTemplate;
    folder_ = BaseFolderName().empty() ? root_ : root_ / BaseFolderName();
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::create_directories(folder_ / "_Settings");
    std::filesystem::current_path(folder_);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the window is created; binary mode keeps the "\r\n" as given.
    std::ofstream(folder_ / "_Settings" / "Settings.txt", std::ios::binary) << StartSettings();

    // A modal box runs an event loop of its own, in which this timer still fires; closing the box
    // there lets the blocked test go on.
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            const auto* message = qobject_cast<QMessageBox*>(box);
            ADD_FAILURE() << "unexpected modal box: " << (message ? message->text() : box->objectName()).toStdString();
            box->close();
        }
    });
    watchdog_.start(20);

    dialog_ = std::make_unique<CCalculatorDlg>(folder_);
    bool started = false;
    // Connected before the window is shown, so that an early signal is not missed.
    QObject::connect(dialog_.get(), &CCalculatorDlg::started, [&started] { started = true; });
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    ASSERT_TRUE(WaitFor([&] { return started; }));
}

void WindowTest::TearDown() {
    watchdog_.stop();
    dialog_.reset();
    std::filesystem::current_path(previousFolder_);
    std::error_code ignored;
    // The error_code form does not throw, so a failed removal does not fail the test.
    std::filesystem::remove_all(root_, ignored);
}

QWidget* WindowTest::Button(int controlId) const {
    auto* button = dialog_->findChild<QAbstractButton*>(QStringLiteral("button_%1").arg(controlId));
    EXPECT_NE(button, nullptr) << controlId;
    return button;
}

void WindowTest::Click(std::initializer_list<int> controlIds) {
    for (int id : controlIds) {
        QTest::mouseClick(Button(id), Qt::LeftButton);
    }
}

// Through the window, so the button sees the press, release, double-click, release of a real one.
void WindowTest::DoubleClick(int controlId) {
    QWidget* button = Button(controlId);
    const QPoint centre = button->mapTo(dialog_.get(), button->rect().center());
    QTest::mouseDClick(dialog_->windowHandle(), Qt::LeftButton, {}, centre);
}

QLineEdit* WindowTest::InputField() const { return Find<QLineEdit>("input_field"); }

QString WindowTest::Input() const { return InputField()->text(); }

QString WindowTest::Result() const {
    const QStringList lines = LinesOf("result_field");
    return lines.isEmpty() ? QString() : lines.first().mid(1);
}

QStringList WindowTest::LinesOf(const char* listName) const {
    // The lines an event appends reach the view once that event has been handled.
    QCoreApplication::processEvents();
    QStringList lines;
    const QAbstractItemModel* model = Find<QListView>(listName)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        lines << model->index(row, 0).data().toString();
    }
    return lines;
}

QColor WindowTest::LedColour() const { return Find<CColoredLabel>("led")->background(); }

std::string WindowTest::SettingsFileText() const {
    std::ifstream file(folder_ / "_Settings" / "Settings.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WindowTest::WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

}  // namespace corvala::testing
