#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <list>
#include <string>

namespace corvala::testing {

// Written out rather than taken from the program, so that a change to any of them fails a test.
inline const QString kService = QStringLiteral("Calculator.Application");
inline const QString kFactoryPath = QStringLiteral("/Calculator/Application");
inline const QString kFactoryInterface = QStringLiteral("Calculator.Application.ClassFactory");
inline const QString kInterface = QStringLiteral("Calculator.Application.ICalculator");

// Generous: the bus starts the calculator, a sanitizer build included.
constexpr int kPatienceMs = 60000;
inline const char* const kHoldProxySwitch = "--hold-proxy";
// The misbehaving clients, which are this program again with one of these switches.
inline const char* const kCreateManySwitch = "--create-many";
inline const char* const kMisuseSwitch = "--misuse";
inline const char* const kFloodSwitch = "--flood";
// Set to the private folders' root once the test program runs under its private bus.
inline const char* const kPrivateRootVariable = "CORVALA_TEST_PRIVATE_ROOT";

struct RunResult {
    int exitCode = -1;
    std::string err;
    std::string out;
};

// Runs inside the private session bus that the test program starts around itself, in its private data
// and working folders. Every process a test starts, the calculator that the bus starts included, has
// ended or is killed when the test ends.
class AutomationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs corvala-window, or a copy of it, to its end; extra environment entries as "NAME=value".
    RunResult RunWindow(const QStringList& arguments, const QStringList& environment = {});
    static RunResult Run(const std::filesystem::path& program, const QStringList& arguments,
                         const QStringList& environment = {});
    // Runs this test program as one of the misbehaving clients, to its end.
    static RunResult RunClient(const QStringList& arguments);
    // Starts a client that floods the calculator with calls and is killed while they are under way.
    void KillFloodingClient(int calls);
    // Starts a client that takes a proxy (the bus starts the calculator for it) and holds it until
    // killed; returns the proxy's object path, empty when it got none.
    QString StartHolder();
    void KillHolder();
    // The calculator's process, remembered so that the test can end it, and its unique name on the bus.
    pid_t ServerPid();
    QString ServerName() const;
    // The resident memory of a process, in KiB, as /proc tells it (VmRSS, or VmHWM for the peak).
    static long MemoryKiB(pid_t pid, const char* field = "VmRSS");
    // True when the calculator behind the unique name still serves clients.
    static bool Serves(const QString& uniqueName);
    static bool Ended(pid_t pid);
    // Runs the event loop until the condition holds; false after the patience ran out.
    static bool WaitFor(const std::function<bool()>& condition);
    void SendTermination();
    // The settings file of a calculator that the bus started, in the calculator's data folder.
    std::string SettingsText() const;

    std::filesystem::path dataFolder_;
    // Where a calculator started by the bus or the desktop keeps its files: dataFolder_/corvala.
    std::filesystem::path calculatorFolder_;
    std::filesystem::path workFolder_;
    std::filesystem::path program_;

private:
    static pid_t OwnerPid();

    std::list<QProcess> holders_;
    pid_t serverPid_ = 0;
};

}  // namespace corvala::testing
