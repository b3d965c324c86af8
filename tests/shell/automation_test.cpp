/*
 * Tests the calculator's registration with the session bus and its life as a bus service, from
 * outside, through real processes. Tests on AutomationTest run the program and look at the files
 * it leaves; those on ServerTest register it first, so that a client's call makes the bus start
 * it. The latter begin with StartHolder, take the server's unique name or process id while it owns
 * the service name, and then act on that one process. A close of the window is seen by the
 * settings file being rewritten, and the end of the process through /proc.
 */
#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMap>
#include <QXmlStreamReader>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "automation_fixture.h"

namespace corvala::testing {
namespace {

// The ids clients may have recorded: they must never change.
const QMap<QString, QString> kIds = {
    {QStringLiteral("Calculator.Application.InterfaceId"), QStringLiteral("{4C69DF4F-9E70-4AED-A801-E7625CAD4964}")},
    {QStringLiteral("Calculator.Application.ClassId"), QStringLiteral("{575349D0-6EA6-4EA5-AC9B-1321C97B03B7}")},
    {QStringLiteral("Calculator.Application.TypeLibrary"), QStringLiteral("Calculator")},
    {QStringLiteral("Calculator.Application.TypeLibraryId"), QStringLiteral("{113CE4DA-B64C-4B7E-8487-E878CDA5D95E}")},
};

// The default state stands for an interface that was not found, which has no members either;
// callers must look at found as well.
struct InterfaceDescription {
    bool found = false;
    QStringList members;
    QMap<QString, QString> annotations;
};

InterfaceDescription Describe(const QString& introspection) {
    InterfaceDescription description;
    QXmlStreamReader reader(introspection);
    // Steps into node elements and passes over any other element as a whole, so members of foreign
    // interfaces are not collected.
    while (reader.readNextStartElement()) {
        if (reader.name() == u"interface" && reader.attributes().value(QLatin1StringView("name")) == kInterface) {
            description.found = true;
            // Ends at the closing tag of the interface, because readNextStartElement returns false
            // at the end of the element it is in.
            while (reader.readNextStartElement()) {
                if (reader.name() == u"annotation") {
                    description.annotations.insert(reader.attributes().value(QLatin1StringView("name")).toString(),
                                                   reader.attributes().value(QLatin1StringView("value")).toString());
                } else {
                    // Whatever is not an annotation counts as a member, be it a method, a signal
                    // or a property.
                    description.members << reader.name().toString();
                }
                // Each child has to be consumed to its end; otherwise the next read would look
                // inside it and take its closing tag for the end of the interface.
                reader.skipCurrentElement();
            }
        } else if (reader.name() != u"node") {
            reader.skipCurrentElement();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return description;
}

void ExpectMemberlessICalculator(const QString& introspection) {
    const InterfaceDescription description = Describe(introspection);
    EXPECT_TRUE(description.found) << introspection.toStdString();
    EXPECT_TRUE(description.members.isEmpty()) << description.members.join(u' ').toStdString();
    // Compares the whole map, so an additional annotation fails just like a missing or changed
    // one.
    EXPECT_EQ(description.annotations, kIds);
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned Mode(const std::filesystem::path& path) {
    struct stat status {};
    // Masks out the file type and keeps the permission bits. A missing file gives 0, which none of
    // the expected modes equals.
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QDBusMessage Call(const QString& service, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    // Blocks until the answer or the end of the patience. Failures come back as an error message
    // too, so callers compare errorName() or type().
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kPatienceMs);
}

// Addressed to the calculator's unique name: once it had ended, the service name would start another.
QDBusMessage CallFactory(const QString& service, const QString& method, const QVariantList& arguments = {}) {
    return Call(service, kFactoryPath, kFactoryInterface, method, arguments);
}

// Without a platform Qt would abort: a registration run that passes never tried to open a window.
const QStringList kNoDisplay = {QStringLiteral("QT_QPA_PLATFORM=none")};

class ServerTest : public AutomationTest {
protected:
    // A settings file that the calculator will rewrite in full when its window is closed.
    void SetUp() override {
        AutomationTest::SetUp();
        std::filesystem::create_directories(calculatorFolder_ / "_Settings");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the program starts.
        std::ofstream(calculatorFolder_ / "_Settings" / "Settings.txt", std::ios::binary)
            << "Language = English\r\nPrecision = 7\r\n";
        // Needed before each test, because the base SetUp has just emptied the data folder and the
        // activation file with it.
        const RunResult registered = RunWindow({QStringLiteral("-Register")}, kNoDisplay);
        ASSERT_EQ(registered.exitCode, 0) << registered.err;
    }
    // The file written in SetUp has no StartSize, so finding it shows that the calculator has
    // rewritten the file. Tests use this as the sign that a close has been carried out.
    bool SettingsWritten() const { return SettingsText().find("StartSize = ") != std::string::npos; }
};

TEST_F(AutomationTest, register_writes_the_activation_file_and_the_description_and_unregister_removes_only_them) {
    const std::filesystem::path services = dataFolder_ / "dbus-1" / "services";
    const std::filesystem::path interfaces = dataFolder_ / "dbus-1" / "interfaces";
    std::filesystem::create_directories(services);
    // A file of another program in the same folder, which has to survive the unregistering below.
    std::ofstream(services / "Other.Program.service") << "[D-BUS Service]\nName=Other.Program\nExec=/bin/true\n";

    // The tests use different prefixes, spellings and capitals for the switches, here a slash and
    // below two dashes with capitals, so each of these forms has to be accepted.
    const RunResult registered = RunWindow({QStringLiteral("/RegServer")}, kNoDisplay);
    ASSERT_EQ(registered.exitCode, 0) << registered.err;
    const std::filesystem::path activation = services / "Calculator.Application.service";
    const std::filesystem::path description = interfaces / "Calculator.Application.ICalculator.xml";
    EXPECT_EQ(FileText(activation), "[D-BUS Service]\nName=Calculator.Application\nExec=" + program_.string() +
                                        " --in-data-folder -Embedding\n");
    ExpectMemberlessICalculator(QString::fromStdString(FileText(description)));
    EXPECT_EQ(Mode(activation), 0644u);
    EXPECT_EQ(Mode(description), 0644u);
    // The test made only the services folder, so this one was created by the registration, under
    // the umask of 022 that main() sets.
    EXPECT_EQ(Mode(interfaces), 0755u);

    const RunResult unregistered = RunWindow({QStringLiteral("--UNREGISTER")}, kNoDisplay);
    ASSERT_EQ(unregistered.exitCode, 0) << unregistered.err;
    EXPECT_FALSE(std::filesystem::exists(activation));
    EXPECT_FALSE(std::filesystem::exists(description));
    EXPECT_TRUE(std::filesystem::exists(services / "Other.Program.service"));
    // Unregistering removes the file but leaves the folder, even though it is now empty.
    EXPECT_TRUE(std::filesystem::is_directory(interfaces));
}

TEST_F(AutomationTest, a_symlinked_services_folder_is_refused_and_an_ordinary_start_opens_its_window_anyway) {
    const std::filesystem::path elsewhere = workFolder_ / "elsewhere";
    std::filesystem::create_directories(dataFolder_ / "dbus-1");
    std::filesystem::create_directory(elsewhere);
    // The link stands where the activation file would be written; following it would put the file
    // into the folder elsewhere.
    std::filesystem::create_directory_symlink(elsewhere, dataFolder_ / "dbus-1" / "services");

    const RunResult refused = RunWindow({QStringLiteral("-regserver")}, kNoDisplay);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("symbolic link"), std::string::npos) << refused.err;
    // Runs without kNoDisplay, since this start has to open a window, on the offscreen platform
    // inherited from main().
    const RunResult ordinary = RunWindow({QStringLiteral("--quit-when-shown")});
    EXPECT_EQ(ordinary.exitCode, 0) << ordinary.err;
    // Nothing may have been written through the link, and no interfaces folder may exist: a
    // refused registration must not leave half of its files behind.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    EXPECT_FALSE(std::filesystem::exists(dataFolder_ / "dbus-1" / "interfaces"));
}

TEST_F(AutomationTest, the_bus_starts_the_program_from_a_folder_whose_name_needs_quoting) {
    // The name holds an apostrophe, blanks and one backslash, each of which has a meaning of its
    // own in the Exec line of an activation file.
    const std::filesystem::path folder = workFolder_ / "it's a \\ folder";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(program_, folder / "corvala-window");
    // The copy registers itself, so the activation file must name the copy and not program_.
    const RunResult registered = Run(folder / "corvala-window", {QStringLiteral("-Register")}, kNoDisplay);
    ASSERT_EQ(registered.exitCode, 0) << registered.err;

    ASSERT_FALSE(StartHolder().isEmpty());
    const pid_t pid = ServerPid();
    ASSERT_GT(pid, 0);
    // The link in /proc names the file that is really running, which proves that the quoted path
    // was read back correctly.
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe"), folder / "corvala-window");
}

// The launcher's and the bus's choice, which users may make from a terminal as well.
TEST_F(AutomationTest, a_start_in_the_data_folder_keeps_the_files_there_and_creates_it_when_missing) {
    struct Case {
        QString dataHome;
        std::filesystem::path expected;
    };
    // SetUp has emptied the data folder, so in the first case the calculator's folder has to be
    // created. In the second the variable is set but unusable, and the folder is expected below
    // the private home folder.
    const Case cases[] = {
        {QString::fromStdString(dataFolder_.string()), calculatorFolder_},
        // Not absolute, so not a data folder: the one below the home folder counts.
        {QStringLiteral("relative/data"), dataFolder_.parent_path() / "home" / ".local" / "share" / "corvala"},
    };
    for (const Case& launch : cases) {
        const RunResult run =
            Run(CORVALA_FRONT_END, {QStringLiteral("--in-data-folder"), QStringLiteral("--quit-when-shown")},
                {QStringLiteral("XDG_DATA_HOME=") + launch.dataHome});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        for (const char* folder : {"_Exports", "_Help", "_Settings"}) {
            EXPECT_TRUE(std::filesystem::is_directory(launch.expected / folder)) << launch.expected << folder;
        }
    }
    // The working folder is the current directory of the started program, so files kept there, or
    // a relative/data folder created there, would show up here.
    EXPECT_TRUE(std::filesystem::is_empty(workFolder_));
}

TEST_F(ServerTest, a_client_call_starts_the_calculator_which_a_close_only_hides_until_the_client_dies) {
    const QString proxy = StartHolder();
    ASSERT_TRUE(proxy.startsWith(kFactoryPath + u'/')) << proxy.toStdString();
    // Taken while the calculator is known to run. Later calls use this unique name, so they reach
    // this process or fail but cannot start another.
    const QString server = ServerName();
    const pid_t pid = ServerPid();
    ASSERT_GT(pid, 0);
    const QDBusMessage introspection =
        Call(server, proxy, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    ExpectMemberlessICalculator(introspection.arguments().value(0).toString());
    EXPECT_EQ(Call(server, proxy, kInterface, QStringLiteral("Quit")).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));

    // The name is never taken from its owner: a second server run opens an ordinary window.
    const RunResult second = RunWindow({QStringLiteral("-AUTOMATION"), QStringLiteral("--quit-when-shown")});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_NE(second.err.find("not serving automation clients"), std::string::npos) << second.err;
    // Still the same unique name, so the second run neither replaced the owner nor queued it out.
    EXPECT_EQ(ServerName(), server);

    SendTermination();
    // Waits until the close has been carried out; asking at once could find a calculator that had
    // not yet handled the signal.
    ASSERT_TRUE(WaitFor([this] { return SettingsWritten(); })) << SettingsText();
    EXPECT_TRUE(Serves(server));

    // The holder has the only proxy, and its death is seen by the loss of its connection: nobody
    // calls Release. The hidden calculator then has no reason left to run.
    KillHolder();
    EXPECT_TRUE(WaitFor([pid] { return Ended(pid); }));
    // Asks the bus itself, so the question does not start a new calculator.
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
}

TEST_F(ServerTest, only_its_holder_releases_a_proxy_and_the_last_release_ends_the_hidden_calculator) {
    const QString held = StartHolder();
    const QString server = ServerName();
    const pid_t pid = ServerPid();
    ASSERT_GT(pid, 0);
    // Makes the test program a second client of the same calculator, beside the holder process.
    const QDBusMessage created = CallFactory(server, QStringLiteral("CreateInstance"));
    const QString own = created.arguments().value(0).value<QDBusObjectPath>().path();
    ASSERT_TRUE(own.startsWith(kFactoryPath + u'/')) << created.errorMessage().toStdString();
    EXPECT_NE(own, held);
    // The proxy exists but belongs to another connection. The call gets the same error as one for
    // a path that was never a proxy.
    EXPECT_EQ(CallFactory(server, QStringLiteral("Release"), {QVariant::fromValue(QDBusObjectPath(held))}).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));

    SendTermination();
    ASSERT_TRUE(WaitFor([this] { return SettingsWritten(); })) << SettingsText();
    KillHolder();
    // Once the server has seen the holder go, the proxy it held is gone and this test's own is not.
    const auto exists = [&server](const QString& proxy) {
        return Call(server, proxy, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"))
                   .type() == QDBusMessage::ReplyMessage;
    };
    // Waits for the holder's proxy to vanish before looking at the other: right after the kill
    // both could still exist, and the next check would prove nothing.
    ASSERT_TRUE(WaitFor([&] { return !exists(held); }));
    EXPECT_TRUE(exists(own));
    EXPECT_TRUE(Serves(server));

    // The release has to be answered even though it is the last one and leads to the end of the
    // process.
    EXPECT_EQ(CallFactory(server, QStringLiteral("Release"), {QVariant::fromValue(QDBusObjectPath(own))}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(WaitFor([pid] { return Ended(pid); }));
}

TEST_F(ServerTest, a_termination_request_to_the_hidden_calculator_ends_it_while_a_client_holds_it) {
    ASSERT_FALSE(StartHolder().isEmpty());
    const pid_t pid = ServerPid();
    ASSERT_GT(pid, 0);
    SendTermination();
    // The wait keeps the two signals apart. Two SIGTERM sent in quick succession may merge into
    // one while the first is pending, and the calculator would then be closed but not ended.
    ASSERT_TRUE(WaitFor([this] { return SettingsWritten(); })) << SettingsText();
    SendTermination();
    EXPECT_TRUE(WaitFor([pid] { return Ended(pid); }));
}

// The proxies the calculator still has on the bus, by the children of their common node.
int ProxiesOnTheBus(const QString& server) {
    const QString xml = Call(server, kFactoryPath + QStringLiteral("/Instances"),
                             QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"))
                            .arguments()
                            .value(0)
                            .toString();
    // Counts child nodes in the text of the answer. With only the holder's proxy left the result
    // is 1; an answer without such children gives 0.
    return static_cast<int>(xml.count(QStringLiteral("<node name=")));
}

// Under AddressSanitizer freed memory waits in quarantine by design, so the process cannot shrink back.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryComesBack = false;
#else
constexpr bool kMemoryComesBack = true;
#endif

TEST_F(ServerTest, clients_that_misbehave_cannot_crash_or_grow_the_calculator_which_still_answers) {
    // This proxy is held throughout, so the calculator cannot end between the clients and one
    // process is measured from start to finish.
    ASSERT_FALSE(StartHolder().isEmpty());
    const QString server = ServerName();
    const pid_t pid = ServerPid();
    ASSERT_GT(pid, 0);
    // Once through every path, so that what is set up on first use counts as the start.
    ASSERT_EQ(RunClient({QString::fromLatin1(kCreateManySwitch), QStringLiteral("2")}).exitCode, 0);
    ASSERT_EQ(RunClient({QString::fromLatin1(kMisuseSwitch)}).exitCode, 0);
    // Waits until only the holder's proxy is left, so that remains of the warm-up clients do not
    // raise the starting figure.
    ASSERT_TRUE(WaitFor([&] { return ProxiesOnTheBus(server) == 1; }));
    const long start = MemoryKiB(pid);

    const RunResult many = RunClient({QString::fromLatin1(kCreateManySwitch), QStringLiteral("10000")});
    ASSERT_EQ(many.exitCode, 0) << many.err;
    // 64 granted and 9936 refused make up the 10000 calls, with none failing otherwise. The
    // holder's proxy does not reduce the 64, which shows that the limit is counted for each
    // client.
    EXPECT_EQ(many.out, "64 9936 0 A client may hold at most 64 proxies; release one before asking for another.\n");

    const RunResult misuse = RunClient({QString::fromLatin1(kMisuseSwitch)});
    ASSERT_EQ(misuse.exitCode, 0) << misuse.err;
    // One line for each call in Misuse(), in the same order. A call that timed out would print a
    // different error name, so this also proves that each was really answered.
    EXPECT_EQ(misuse.out,
              "org.freedesktop.DBus.Error.InvalidArgs\n"       // Release of the root path
              "org.freedesktop.DBus.Error.InvalidArgs\n"       // of a proxy never made
              "org.freedesktop.DBus.Error.InvalidArgs\n"       // of a path of a mebibyte
              "org.freedesktop.DBus.Error.UnknownMethod\n"     // with a string for the path
              "org.freedesktop.DBus.Error.UnknownMethod\n"     // with a number
              "org.freedesktop.DBus.Error.UnknownMethod\n"     // without one
              "org.freedesktop.DBus.Error.UnknownMethod\n"     // with one too many
              "org.freedesktop.DBus.Error.UnknownMethod\n"     // CreateInstance with 32 MiB of text
              "org.freedesktop.DBus.Error.UnknownMethod\n"     // a method the factory lacks
              "org.freedesktop.DBus.Error.UnknownInterface\n"  // an interface it lacks
              "org.freedesktop.DBus.Error.UnknownObject\n"     // an object that is not there
              "org.freedesktop.DBus.Error.UnknownMethod\n"     // ICalculator has no members
              "org.freedesktop.DBus.Error.UnknownInterface\n"  // a proxy is no factory
              "org.freedesktop.DBus.Error.UnknownMethod\n");   // nor any properties

    // Together 10000 calls again, but in 20 connections that are cut while calls are under way, so
    // proxies may be made for clients that have already gone.
    for (int client = 0; client < 20; ++client) {
        KillFloodingClient(500);
    }
    // Back to the holder's one proxy: those of the killed clients must have been cleared away
    // without a release.
    EXPECT_TRUE(WaitFor([&] { return ProxiesOnTheBus(server) == 1; })) << ProxiesOnTheBus(server);
    EXPECT_TRUE(Serves(server));
    // A new client is still granted its proxy. The blank before the line end belongs to the empty
    // refusal text.
    EXPECT_EQ(RunClient({QString::fromLatin1(kCreateManySwitch), QStringLiteral("1")}).out, "1 0 0 \n");

    // Within 10 % of the start, once the calculator has handed back what the clients' calls needed.
    const bool shrank = WaitFor([&] { return MemoryKiB(pid) <= start + start / 10; });
    std::printf(
        "calculator memory (VmRSS): %ld KiB at the start, %ld KiB after the clients left, peak (VmHWM) %ld KiB\n",
        start, MemoryKiB(pid), MemoryKiB(pid, "VmHWM"));
    // The figures are printed in either case, but under AddressSanitizer they decide nothing.
    if (kMemoryComesBack) {
        EXPECT_TRUE(shrank);
    }
}

}  // namespace
}  // namespace corvala::testing
