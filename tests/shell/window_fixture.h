#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "shell/calculator_dlg.h"

class QLineEdit;
class QWidget;

namespace corvala::testing {

// A started calculator window in a fresh working folder with a settings file (precision 4), so that no
// earlier run and no missing-file box can show. A watchdog fails the test when any box opens, and
// closes it.
class WindowTest : public ::testing::Test {
protected:
    // The settings file the window finds at start.
    virtual std::string StartSettings() const {
        return "Language = English\r\nPrecision = 4\r\nStartPosition = 0,0\r\nStartSize = 918,579\r\n";
    }
    // The name of the working folder, made in a fresh temporary folder; empty for that folder itself.
    virtual std::string BaseFolderName() const { return {}; }
    void SetUp() override;
    void TearDown() override;

    CCalculatorDlg& dialog() { return *dialog_; }
    // A control by its object name; the test fails when there is none.
    template <typename T = QWidget>
    T* Find(const char* objectName) const {
        T* widget = dialog_->findChild<T*>(QLatin1String(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }
    QWidget* Button(int controlId) const;

    void Click(std::initializer_list<int> controlIds);
    void DoubleClick(int controlId);
    QLineEdit* InputField() const;
    QString Input() const;
    // The result field's line without its leading blank.
    QString Result() const;
    QStringList LinesOf(const char* listName) const;
    QColor LedColour() const;
    std::string SettingsFileText() const;
    // Runs the event loop until the condition holds; false after five seconds.
    static bool WaitFor(const std::function<bool()>& condition);

    std::filesystem::path folder_;

private:
    std::filesystem::path root_;
    std::filesystem::path previousFolder_;
    std::unique_ptr<CCalculatorDlg> dialog_;
    QTimer watchdog_;
};

}  // namespace corvala::testing
