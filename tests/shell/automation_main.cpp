#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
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
    char rootTemplate[] = "/tmp/corvala-automation-XXXXXX";
    if (mkdtemp(rootTemplate) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path root = rootTemplate;
    for (const char* folder : {"data", "runtime", "home", "work"}) {
        std::filesystem::create_directory(root / folder);
    }
    std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv(corvala::testing::kPrivateRootVariable, root.c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Created files then show the ordinary permissions the tests expect.
    umask(022);
    std::filesystem::current_path(root / "work");

    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::vector<char*> arguments = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--"),
                                    const_cast<char*>(self.c_str())};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(arguments[0], arguments.data());
        std::perror("dbus-run-session");
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(root, error);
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
    std::fflush(stdout);
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == corvala::testing::kHoldProxySwitch) {
        return HoldProxy(argc, argv);
    }
    if (std::getenv(corvala::testing::kPrivateRootVariable) == nullptr) {
        return RunUnderPrivateBus(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
