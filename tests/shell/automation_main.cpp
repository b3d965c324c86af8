/*
 * Plays several parts, chosen in main() by the arguments and one environment variable. Started
 * plainly, it creates private folders and runs itself again under dbus-run-session; that second
 * run finds the variable set and runs the tests. The tests in turn start this same program with a
 * switch, so that each client is a process with its own bus connection, which can be killed
 * without harming the tests. Clients report on standard output, in the exact form the tests
 * compare.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "automation_fixture.h"

namespace {

// Runs this program again under a private session bus, in private folders that the bus hands on to
// the calculator it starts: data folder, runtime folder, home and working folder. Removes them after.
int RunUnderPrivateBus(int argc, char** argv) {
    // A writable array and not a pointer to a literal, because mkdtemp replaces the six X in
    // place.
    char rootTemplate[] = "/tmp/corvala-automation-XXXXXX";
    if (mkdtemp(rootTemplate) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path root = rootTemplate;
    for (const char* folder : {"data", "runtime", "home", "work"}) {
        std::filesystem::create_directory(root / folder);
    }
    // A runtime folder is expected to be accessible to its owner only, whatever the umask was when
    // it was created.
    std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
    // All variables are set before the fork, so the bus, the second run and the calculator the bus
    // starts inherit them. The final 1 replaces values from the user's own session.
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Also the mark that ends the recursion: the second run finds it and goes on to the tests
    // instead of starting another bus.
    setenv(corvala::testing::kPrivateRootVariable, root.c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Created files then show the ordinary permissions the tests expect.
    umask(022);
    std::filesystem::current_path(root / "work");

    std::error_code error;
    // Taken from /proc because argv[0] may be a relative path, which would no longer lead here
    // after the change of folder above.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::vector<char*> arguments = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--"),
                                    const_cast<char*>(self.c_str())};
    // Passes the caller's arguments on, such as a test filter. The null pointer added next is the
    // end mark that execvp needs, and self must live until the call because the vector only points
    // into it.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(arguments[0], arguments.data());
        // Reached only when execvp failed. _exit leaves the child without running the exit
        // handlers or flushing the buffers it shares in copy with the parent; 127 is the shell's
        // code for a command that cannot be run.
        std::perror("dbus-run-session");
        _exit(127);
    }
    int status = 0;
    // The folders may go only after the bus session has ended. Removal reports through the error
    // code instead of throwing, so a failed clean-up does not hide the test result.
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(root, error);
    // dbus-run-session passes on the exit code of the program it ran; an end by a signal counts as
    // failure 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The automation client that the tests start and kill: it takes a proxy, prints its path and holds it
// until it is killed or its standard input closes.
int HoldProxy(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(corvala::testing::kService, corvala::testing::kFactoryPath,
                                       corvala::testing::kFactoryInterface, QStringLiteral("CreateInstance")),
        QDBus::Block, corvala::testing::kPatienceMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "CreateInstance: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    std::printf("%s\n", qPrintable(reply.arguments().value(0).value<QDBusObjectPath>().path()));
    // Standard output is a pipe here and therefore fully buffered. Without the flush the path
    // would stay in this process and StartHolder would wait in vain.
    std::fflush(stdout);
    char byte = 0;
    // Blocking here keeps the bus connection, and with it the proxy, alive. The end of input ends
    // the loop, so the client does not outlive the test program.
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}

QDBusMessage FactoryCall(const QString& method, const QVariantList& arguments = {}) {
    // Uses the service name, not a unique name, so that the bus starts a calculator when none is
    // running.
    QDBusMessage call = QDBusMessage::createMethodCall(corvala::testing::kService, corvala::testing::kFactoryPath,
                                                       corvala::testing::kFactoryInterface, method);
    call.setArguments(arguments);
    return call;
}

// One client asking for many proxies at once: all calls are sent before the first answer is read.
// Prints how many were granted, how many refused past the limit, and how many failed otherwise.
int CreateMany(int argc, char** argv, int count) {
    QCoreApplication app(argc, argv);
    std::vector<QDBusPendingCall> calls;
    calls.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        calls.push_back(QDBusConnection::sessionBus().asyncCall(FactoryCall(QStringLiteral("CreateInstance")),
                                                                corvala::testing::kPatienceMs));
    }
    int granted = 0;
    int refused = 0;
    int failed = 0;
    QString refusal;
    for (QDBusPendingCall& call : calls) {
        call.waitForFinished();
        if (!call.isError()) {
            // Only the limit's own error counts as a refusal; a timeout or a lost connection goes
            // to the failures, so it cannot pass for a working limit.
            ++granted;
        } else if (call.error().type() == QDBusError::LimitsExceeded) {
            ++refused;
            refusal = call.error().message();
        } else {
            ++failed;
            std::fprintf(stderr, "%s\n", qPrintable(call.error().name()));
        }
    }
    // The message is that of the last refusal. Without one the line ends in a blank, as in "1 0 0
    // ".
    std::printf("%d %d %d %s\n", granted, refused, failed, qPrintable(refusal));
    return 0;
}

// Calls of wrong paths, types, methods and sizes; prints the answer to each, one line per call.
int Misuse(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString created =
        QDBusConnection::sessionBus()
            .call(FactoryCall(QStringLiteral("CreateInstance")), QDBus::Block, corvala::testing::kPatienceMs)
            .arguments()
            .value(0)
            .value<QDBusObjectPath>()
            .path();
    QString longPath;
    // Adds two characters a round and stops at exactly 1048576, a well-formed path of 524288 short
    // elements.
    while (longPath.size() < (1 << 20)) {
        longPath += QStringLiteral("/a");
    }
    const auto release = [](const QVariant& argument) { return FactoryCall(QStringLiteral("Release"), {argument}); };
    const auto onProxy = [&created](const QString& interface, const QString& method) {
        return QDBusMessage::createMethodCall(corvala::testing::kService, created, interface, method);
    };
    // The test compares the answers line by line, so the order here and the expected text there
    // must change together. Passing created as a plain QString sends a string where Release takes
    // an object path.
    const QDBusMessage calls[] = {
        release(QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))),
        release(QVariant::fromValue(QDBusObjectPath(corvala::testing::kFactoryPath + QStringLiteral("/Instances/0")))),
        release(QVariant::fromValue(QDBusObjectPath(longPath))),
        release(created),
        release(42),
        FactoryCall(QStringLiteral("Release")),
        FactoryCall(QStringLiteral("Release"), {QVariant::fromValue(QDBusObjectPath(created)), 1}),
        FactoryCall(QStringLiteral("CreateInstance"), {QString(32 << 20, u'x')}),
        FactoryCall(QStringLiteral("Quit")),
        QDBusMessage::createMethodCall(corvala::testing::kService, corvala::testing::kFactoryPath,
                                       QStringLiteral("org.example.Nothing"), QStringLiteral("Quit")),
        QDBusMessage::createMethodCall(corvala::testing::kService, QStringLiteral("/nowhere"),
                                       corvala::testing::kFactoryInterface, QStringLiteral("CreateInstance")),
        onProxy(corvala::testing::kInterface, QStringLiteral("Quit")),
        onProxy(corvala::testing::kFactoryInterface, QStringLiteral("CreateInstance")),
        onProxy(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll")),
    };
    for (const QDBusMessage& call : calls) {
        const QDBusMessage answer =
            QDBusConnection::sessionBus().call(call, QDBus::Block, corvala::testing::kPatienceMs);
        std::printf("%s\n", answer.type() == QDBusMessage::ErrorMessage ? qPrintable(answer.errorName()) : "reply");
    }
    return 0;
}

// Sends many calls and blocks once the first is answered, so that a kill finds the rest under way.
int Flood(int argc, char** argv, int count) {
    QCoreApplication app(argc, argv);
    std::vector<QDBusPendingCall> calls;
    for (int i = 0; i < count; ++i) {
        calls.push_back(QDBusConnection::sessionBus().asyncCall(FactoryCall(QStringLiteral("CreateInstance")),
                                                                corvala::testing::kPatienceMs));
    }
    // The first answer proves that the calculator is running and has begun on the queue. Needs a
    // count of at least 1, as front() of an empty vector is undefined.
    calls.front().waitForFinished();
    std::printf("flooding\n");
    std::fflush(stdout);
    // Sleeps with the connection open until the kill, so that the client leaves abruptly and not
    // by an orderly exit.
    pause();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The switches are tested before the variable, because clients inherit it from the test run
    // and would otherwise run the tests themselves. Other arguments fall through to GoogleTest.
    if (argc == 2 && std::string(argv[1]) == corvala::testing::kHoldProxySwitch) {
        return HoldProxy(argc, argv);
    }
    if (argc == 3 && std::string(argv[1]) == corvala::testing::kCreateManySwitch) {
        return CreateMany(argc, argv, std::stoi(argv[2]));
    }
    if (argc == 2 && std::string(argv[1]) == corvala::testing::kMisuseSwitch) {
        return Misuse(argc, argv);
    }
    if (argc == 3 && std::string(argv[1]) == corvala::testing::kFloodSwitch) {
        return Flood(argc, argv, std::stoi(argv[2]));
    }
    if (std::getenv(corvala::testing::kPrivateRootVariable) == nullptr) {
        return RunUnderPrivateBus(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    // Created after GoogleTest has taken its own flags out of the arguments. The tests need it for
    // the event loop in WaitFor and for the path of this program.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
