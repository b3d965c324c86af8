#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

#include "file_fixture.h"
#include "results/exports.h"

namespace corvala::testing {
namespace {

const LocalTime kNow{CivilDate{2026, 12, 16, 3}, 10, 30, 0};

CalculatorOptions InFolder(const fs::path& base) {
    CalculatorOptions options;
    options.baseFolder = base;
    return options;
}

bool IsLink(const fs::path& path) { return fs::is_symlink(fs::symlink_status(path)); }

bool IsPlainFile(const fs::path& path) { return fs::is_regular_file(fs::symlink_status(path)); }

// A user's folders may be links to wherever the user keeps them; a file of the calculator's that is a
// link is replaced by a file of its own, so that saving never writes into whatever the link names.
TEST(FileFaults, linked_folders_are_followed_and_linked_files_are_replaced_never_written_through) {
    TempFolder folder;
    const fs::path base = folder.path() / "base";
    const fs::path settingsTarget = folder.path() / "elsewhere" / "settings";
    const fs::path exportsTarget = folder.path() / "elsewhere" / "exports";
    const fs::path victim = folder.path() / "victim.txt";
    fs::create_directories(base);
    fs::create_directories(settingsTarget);
    fs::create_directories(exportsTarget);
    fs::create_directory_symlink(settingsTarget, base / "_Settings");
    fs::create_directory_symlink(exportsTarget, base / "_Exports");
    WriteBytes(victim, "Precision = 9\r\n");
    const std::string calculations = "2026-12-16_10.30.00 Executed-User-Calculations.txt";
    fs::create_symlink(victim, settingsTarget / "Settings.txt");
    fs::create_symlink(victim, exportsTarget / calculations);

    FixedClock clock(kNow);
    HeadlessPlatform platform(clock);
    Calculator calculator(platform.platform(), InFolder(base));
    // Read through the link like any other path the user chose.
    EXPECT_EQ(calculator.ReadSettingsFile().precision, 9);
    calculator.Close(WindowPoint{5, 6}, WindowSize{918, 579});

    EXPECT_EQ(ReadBytes(victim), "Precision = 9\r\n");
    ASSERT_TRUE(IsPlainFile(settingsTarget / "Settings.txt"));
    EXPECT_EQ(ReadBytes(settingsTarget / "Settings.txt"),
              "Language = English\r\nPrecision = 9\r\nStartPosition = 5,6\r\nStartSize = 918,579\r\n");
    ASSERT_TRUE(IsPlainFile(exportsTarget / calculations));
    EXPECT_EQ(ReadBytes(exportsTarget / calculations), "\xFF\xFE");
    EXPECT_TRUE(IsLink(base / "_Settings"));
    EXPECT_TRUE(IsLink(base / "_Exports"));

    // "Clear Exports Directory" clears the folder the link leads to; a link in it goes, not its target.
    WriteBytes(exportsTarget / "notes-of-the-user.txt", "x");
    fs::create_symlink(victim, exportsTarget / "link-to-victim.txt");
    calculator.Choose(kCommands, 12);
    EXPECT_TRUE(fs::is_empty(exportsTarget));
    EXPECT_TRUE(IsLink(base / "_Exports"));
    EXPECT_EQ(ReadBytes(victim), "Precision = 9\r\n");
}

// A run killed while it saved leaves a temporary file beside its target; the next start removes it.
// A temporary file whose writer still holds it, and anything merely similar, stays.
TEST(FileFaults, a_start_removes_the_temporary_files_of_killed_saves_and_nothing_else) {
    TempFolder folder;
    const fs::path settings = folder.path() / "_Settings";
    const fs::path exports = folder.path() / "_Exports";
    fs::create_directory(settings);
    fs::create_directory(exports);
    const fs::path abandoned[] = {settings / ".Settings.txt.tmp-AbC123",
                                  exports / ".2026-12-16_10.30.00 Listbox-1-Content.txt.tmp-x1Y2z3"};
    const fs::path kept[] = {exports / ".Settings.txt.tmp-held12", exports / ".notes.tmp-abc",
                             exports / "notes.txt.tmp-abcdef", exports / ".tmp-abcdef",
                             settings / ".Settings.txt.tmp-ab.def"};
    for (const fs::path& file : abandoned) {
        WriteBytes(file, "Language = Deu");
    }
    for (const fs::path& file : kept) {
        WriteBytes(file, "mine");
    }
    fs::create_directory(exports / ".folder.tmp-abcdef");
    const int held = open(kept[0].c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    FixedClock clock(kNow);
    HeadlessPlatform platform(clock);
    Calculator calculator(platform.platform(), InFolder(folder.path()));
    calculator.ReadSettingsFile();
    close(held);

    for (const fs::path& file : abandoned) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
    }
    for (const fs::path& file : kept) {
        EXPECT_EQ(ReadBytes(file), "mine") << file;
    }
    EXPECT_TRUE(fs::is_directory(exports / ".folder.tmp-abcdef"));
}

TEST_F(FilesTest, export_names_that_are_not_utf8_are_purged_and_cleared_by_their_bytes) {
    const fs::path outdated = exports() / "2020-01-05_caf\xE9.txt";
    const fs::path recent = exports() / "r\xE9sum\xE9 du jour.txt";
    WriteBytes(outdated, "");
    WriteBytes(recent, "");
    EXPECT_EQ(calculator_.PurgeOutdatedExports(), 1);
    EXPECT_FALSE(fs::exists(outdated));
    EXPECT_TRUE(fs::exists(recent));
    calculator_.Choose(kCommands, 12);
    EXPECT_TRUE(fs::is_empty(exports()));
}

struct ChildRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string TakeFile(const fs::path& file) {
    std::string text = ReadBytes(file);
    fs::remove(file);
    return text;
}

// A user id and group id that no account uses.
uid_t UnusedId() {
    for (uid_t id = 40000; id < 60000; ++id) {
        if (getpwuid(id) == nullptr && getgrgid(id) == nullptr) {
            return id;
        }
    }
    return 0;
}

// Root passes every permission check, so an unwritable folder is only unwritable to someone else: as
// root, a child process becomes a user of its own, who then owns the test's folder; otherwise the
// child runs as the user running the tests. The child starts a calculator in base and runs the body;
// its standard output and error come back.
ChildRun AsOrdinaryUser(const fs::path& folder, const fs::path& base,
                        const std::function<void(Calculator&, HeadlessPlatform&)>& body) {
    uid_t user = getuid();
    gid_t group = getgid();
    if (geteuid() == 0) {
        user = UnusedId();
        group = static_cast<gid_t>(user);
        EXPECT_NE(user, 0u);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            EXPECT_EQ(lchown(entry.path().c_str(), user, group), 0) << entry.path();
        }
        EXPECT_EQ(chown(folder.c_str(), user, group), 0);
    }
    const fs::path out = folder.string() + ".out";
    const fs::path err = folder.string() + ".err";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (outFd < 0 || errFd < 0 || dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0) {
            _exit(120);
        }
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0)) {
            _exit(121);
        }
        if (geteuid() == 0) {
            _exit(122);
        }
        {
            FixedClock clock(kNow);
            HeadlessPlatform platform(clock);
            Calculator calculator(platform.platform(), InFolder(base));
            body(calculator, platform);
        }
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TakeFile(out), TakeFile(err)};
}

std::string Line(const char* action, const fs::path& path) {
    return std::string(program_invocation_short_name) + ": " + action + " " + path.native() + ": Permission denied\n";
}

class PermissionTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Back to writable, so that the folder can be removed whoever owns it.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.path())) {
            if (entry.is_directory()) {
                fs::permissions(entry.path(), fs::perms::owner_all);
            }
        }
        fs::permissions(folder_.path(), fs::perms::owner_all);
    }
    TempFolder folder_;
};

// Where no message exists for a failed write, standard error names the path and the reason.
TEST_F(PermissionTest, unwritable_folders_keep_the_old_settings_and_every_failed_write_is_named_on_stderr) {
    const fs::path base = folder_.path();
    fs::create_directory(base / "_Settings");
    fs::create_directory(base / "_Exports");
    fs::create_directory(base / "_Help");
    WriteBytes(base / "_Settings" / "Settings.txt", "Precision = 9\r\n");
    WriteBytes(base / "_Exports" / "notes-of-the-user.txt", "x");
    fs::permissions(base / "_Settings", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(base / "_Exports", fs::perms::owner_read | fs::perms::owner_exec);

    const ChildRun run = AsOrdinaryUser(base, base, [](Calculator& calculator, HeadlessPlatform&) {
        std::printf("precision %d\n", calculator.ReadSettingsFile().precision);
        calculator.Click(kSaveLB1);
        calculator.Choose(kCommands, 12);
        calculator.Close(WindowPoint{1, 2}, WindowSize{918, 579});
        for (const Text& line : Lines(calculator.lb1Lines())) {
            std::printf("%s\n", ToUtf8(line).c_str());
        }
    });
    ASSERT_EQ(run.status, 0) << run.err;
    // No notice of a saved file.
    EXPECT_EQ(run.out,
              "precision 9\n001:  The 'Save LB1 to File' button was clicked. \n"
              "002:  'Clear Exports Directory' was selected through combo-box 4.\n");
    EXPECT_EQ(run.err,
              Line("cannot write", base / "_Exports" / "2026-12-16_10.30.00 Listbox-1-Content.txt") +
                  Line("cannot delete", base / "_Exports" / "notes-of-the-user.txt") +
                  Line("cannot write", base / "_Exports" / "2026-12-16_10.30.00 Executed-User-Calculations.txt") +
                  Line("cannot write", base / "_Settings" / "Settings.txt"));
    EXPECT_EQ(ReadBytes(base / "_Settings" / "Settings.txt"), "Precision = 9\r\n");
    EXPECT_EQ(ListFolder(base / "_Exports", u".*"), std::vector<fs::path>{"notes-of-the-user.txt"});
}

// The folders cannot be made and the settings file cannot be read: the start says why it reads no
// settings in its box (13, permission denied), and names the folders it could not make on stderr.
TEST_F(PermissionTest, an_unreadable_settings_file_is_explained_and_folders_that_cannot_be_made_are_named) {
    const fs::path base = folder_.path() / "work";
    fs::create_directory(base);
    fs::create_directory(base / "_Settings");
    WriteBytes(base / "_Settings" / "Settings.txt", "Precision = 9\r\n");
    fs::permissions(base / "_Settings" / "Settings.txt", fs::perms::none);
    fs::permissions(base, fs::perms::owner_read | fs::perms::owner_exec);

    const ChildRun run = AsOrdinaryUser(folder_.path(), base, [](Calculator& calculator, HeadlessPlatform& platform) {
        calculator.ReadSettingsFile();
        calculator.Tick();
        for (const Text& box : platform.surface.messageBoxes()) {
            std::printf("%s\n", ToUtf8(box).c_str());
        }
    });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("The Windows error code was: 13\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err,
              Line("cannot create the folder", base / "_Exports") + Line("cannot create the folder", base / "_Help"));
}

}  // namespace
}  // namespace corvala::testing
