/*
 * Gives each automation test empty folders, starts programs and clients for it, and ends what is
 * left afterwards. Clients are child processes run through QProcess, but the calculator is started
 * by the bus, so its process id has to be asked from the bus and its end read from /proc instead
 * of being waited for. A test should call ServerPid while the calculator owns the service name:
 * SendTermination and TearDown rely on the id remembered there.
 */
#include "automation_fixture.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace corvala::testing {

namespace {

// Removes the contents but keeps the folder, since the working folder is also the current
// directory of the test program. A symbolic link inside is removed itself; what it points to is
// not followed.
void EmptyFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
}

}  // namespace

void AutomationTest::SetUp() {
    // Must be set, as a null pointer cannot become a path; main() runs the tests only when it is.
    const std::filesystem::path root = std::getenv(kPrivateRootVariable);
    dataFolder_ = root / "data";
    calculatorFolder_ = dataFolder_ / "corvala";
    workFolder_ = root / "work";
    program_ = std::filesystem::canonical(CORVALA_WINDOW_PROGRAM);
    EmptyFolder(dataFolder_);
    EmptyFolder(workFolder_);
}

// The calculator that the bus started outlives the bus unless it ends by itself; so does one started by
// a stray call after the first had ended.
void AutomationTest::TearDown() {
    KillHolder();
    // OwnerPid finds a calculator that the test never asked about. When both ids name one process,
    // the second round finds it ended.
    for (const pid_t pid : {serverPid_, OwnerPid()}) {
        // The test for a positive id matters: kill with 0 would signal the whole process group,
        // this test program included.
        if (pid > 0 && !Ended(pid)) {
            kill(pid, SIGKILL);
            EXPECT_TRUE(WaitFor([pid] { return Ended(pid); }));
        }
    }
}

RunResult AutomationTest::RunWindow(const QStringList& arguments, const QStringList& environment) {
    return Run(program_, arguments, environment);
}

RunResult AutomationTest::Run(const std::filesystem::path& program, const QStringList& arguments,
                              const QStringList& environment) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        // Only the first equals sign separates, so "A=b=c" sets A to "b=c".
        variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    }
    process.setProcessEnvironment(variables);
    process.start(QString::fromStdString(program.string()), arguments);
    // Also false when the program could not be started; either way the caller gets the default
    // result with exit code -1.
    if (!process.waitForFinished(kPatienceMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString(), process.readAllStandardOutput().toStdString()};
}

RunResult AutomationTest::RunClient(const QStringList& arguments) {
    return Run(QCoreApplication::applicationFilePath().toStdString(), arguments);
}

void AutomationTest::KillFloodingClient(int calls) {
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFloodSwitch), QString::number(calls)});
    ASSERT_TRUE(client.waitForStarted(kPatienceMs));
    // Ends with a whole line, or when the client exits or stays silent too long; the line read
    // below is then not "flooding" and the test fails.
    while (!client.canReadLine() && client.waitForReadyRead(kPatienceMs)) {
    }
    EXPECT_EQ(client.readLine().trimmed(), QByteArray("flooding"));
    client.kill();
    client.waitForFinished(kPatienceMs);
}

QString AutomationTest::StartHolder() {
    // Built inside the list because a QProcess can be neither copied nor moved, and kept there
    // because its destructor would kill the client.
    QProcess& holder = holders_.emplace_back();
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHoldProxySwitch)});
    if (!holder.waitForStarted(kPatienceMs)) {
        return {};
    }
    while (!holder.canReadLine() && holder.waitForReadyRead(kPatienceMs)) {
    }
    // A client that got no proxy prints nothing to standard output, which gives the empty path.
    return QString::fromUtf8(holder.readLine()).trimmed();
}

void AutomationTest::KillHolder() {
    for (QProcess& holder : holders_) {
        holder.kill();
        holder.waitForFinished(kPatienceMs);
    }
    holders_.clear();
}

pid_t AutomationTest::ServerPid() {
    // Overwrites the remembered id, with 0 when nobody owns the name, so call it before the
    // calculator can have ended.
    serverPid_ = OwnerPid();
    return serverPid_;
}

pid_t AutomationTest::OwnerPid() {
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(kService);
    return pid.isValid() ? static_cast<pid_t>(pid.value()) : 0;
}

QString AutomationTest::ServerName() const {
    return QDBusConnection::sessionBus().interface()->serviceOwner(kService).value();
}

// Addressed to the unique name, never to the service name, which would start a new calculator. The
// factory's own refusal proves that the calculator's event loop runs; the bus itself answers pings.
bool AutomationTest::Serves(const QString& uniqueName) {
    QDBusMessage release =
        QDBusMessage::createMethodCall(uniqueName, kFactoryPath, kFactoryInterface, QStringLiteral("Release"));
    release.setArguments({QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))});
    return QDBusConnection::sessionBus().call(release, QDBus::Block, kPatienceMs).errorName() ==
           QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
}

long AutomationTest::MemoryKiB(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches a line such as "VmRSS:   1234 kB"; the colon keeps a longer field name from
        // matching, and stol skips the blanks and stops before the unit.
        if (line.rfind(std::string(field) + ":", 0) == 0) {
            return std::stol(line.substr(std::strlen(field) + 1));
        }
    }
    return -1;
}

// Gone, or a zombie that nobody has reaped yet.
bool AutomationTest::Ended(pid_t pid) {
    // Signal 0 delivers nothing and only tests whether the process exists.
    if (kill(pid, 0) != 0) {
        return errno == ESRCH;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The state letter follows the program name in parentheses, as in "12 (name) Z". The name may
    // itself contain a parenthesis, hence the search from the end.
    const size_t nameEnd = text.rfind(')');
    return nameEnd != std::string::npos && text.compare(nameEnd, 3, ") Z") == 0;
}

bool AutomationTest::WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kPatienceMs); }

// The termination signals close the window as its close box does.
void AutomationTest::SendTermination() { kill(serverPid_, SIGTERM); }

std::string AutomationTest::SettingsText() const {
    std::ifstream file(calculatorFolder_ / "_Settings" / "Settings.txt", std::ios::binary);
    std::ostringstream text;
    // A missing file leaves the text empty, so tests can poll before it exists.
    text << file.rdbuf();
    return text.str();
}

}  // namespace corvala::testing
