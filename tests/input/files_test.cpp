/*
 * Checks settings, exports and manuals against real files in temporary folders, comparing exact
 * bytes and error numbers. The lower-level functions are called directly; the tests built on the
 * fixture press buttons or choose commands, then look at the disk, the recorded desktop requests
 * and the LB1 log. Nothing is really opened: a test plays the desktop by answering a request by
 * its index, after the command has returned. The fixture's clock stands at 2026-12-16 10:30:00,
 * which makes the names of exported files predictable.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "file_fixture.h"
#include "results/exports.h"
#include "results/folders.h"
#include "results/settings_file.h"

namespace corvala::testing {
namespace {

// Builds the expected bytes of a text: the byte order mark FF FE, then each code unit with its low
// byte first. An "a" (0x61) becomes 61 00. Line ends are not converted, so callers spell out \r\n
// themselves.
std::string Utf16LE(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

struct SettingsCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string bytes;
    Text language;
    int precision;
    WindowPoint position;
    WindowSize size;
};

class SettingsReading : public ::testing::TestWithParam<SettingsCase> {};

// ReadSettings changes only the fields for which it finds a valid line, so a row whose lines are
// ignored expects the defaults: English, 3, 0,0 and 918,579. Bad content is not an error: even the
// garbage rows must return no error number.
TEST_P(SettingsReading, takes_valid_lines_and_ignores_the_rest) {
    TempFolder folder;
    const fs::path file = folder.path() / "Settings.txt";
    WriteBytes(file, GetParam().bytes);
    UserSettings settings;
    EXPECT_FALSE(ReadSettings(file, settings).has_value());
    EXPECT_EQ(settings.languageName, GetParam().language);
    EXPECT_EQ(settings.precision, GetParam().precision);
    EXPECT_EQ(settings.savedPos, GetParam().position);
    EXPECT_EQ(settings.savedSize, GetParam().size);
}

// Where a row holds several lines for one setting, the last valid one counts: 21 and 0 are out of
// range and skipped, then "7abc" yields 7. An unknown language such as Klingon leaves English in
// place, while a negative size is taken as it stands. The garbage row passes an explicit length of
// 5, because its first byte is zero and would otherwise end the string. Its FF FE is not at the
// start of the file, so it does not mark the text as UTF-16.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReading,
    ::testing::Values(
        SettingsCase{"as_written",
                     "Language = Deutsch\r\nPrecision = 7\r\nStartPosition = 100,200\r\nStartSize = 1009,636\r\n",
                     u"Deutsch",
                     7,
                     {100, 200},
                     {1009, 636}},
        SettingsCase{"value_trimmed_and_blanks_around_the_comma",
                     "Language = Deutsch   \nStartPosition = 100, 200\n",
                     u"Deutsch",
                     3,
                     {100, 200},
                     {918, 579}},
        SettingsCase{"wrong_case_or_spacing_ignored",
                     "language = Deutsch\nLanguage=Deutsch\nPRECISION = 5\n",
                     u"English",
                     3,
                     {0, 0},
                     {918, 579}},
        SettingsCase{"precision_out_of_range_ignored_and_leading_integer_read",
                     "Precision = 21\nPrecision = 0\nPrecision = 7abc\n",
                     u"English",
                     7,
                     {0, 0},
                     {918, 579}},
        SettingsCase{"later_line_wins", "Precision = 4\nPrecision = 9\n", u"English", 9, {0, 0}, {918, 579}},
        SettingsCase{"position_without_comma_ignored_negative_kept",
                     "StartPosition = 100\nStartSize = -50,0\n",
                     u"English",
                     3,
                     {0, 0},
                     {-50, 0}},
        SettingsCase{"utf8_with_byte_order_mark",
                     "\xEF\xBB\xBFLanguage = Deutsch\r\nPrecision = 12\r\n",
                     u"Deutsch",
                     12,
                     {0, 0},
                     {918, 579}},
        SettingsCase{"utf16le_with_byte_order_mark",
                     Utf16LE(u"Language = Deutsch\r\nPrecision = 2\r\n"),
                     u"Deutsch",
                     2,
                     {0, 0},
                     {918, 579}},
        SettingsCase{"binary_garbage_around_a_valid_line",
                     std::string("\x00\x01\xFF\xFE\n", 5) + "Precision = 5\n" + std::string(100000, '\x07') +
                         "\nLanguage = Klingon\n",
                     u"English",
                     5,
                     {0, 0},
                     {918, 579}},
        SettingsCase{"valid_line_after_a_huge_line",
                     std::string(1000000, 'x') + "\nPrecision = 6",
                     u"English",
                     6,
                     {0, 0},
                     {918, 579}}),
    [](const ::testing::TestParamInfo<SettingsCase>& row) { return row.param.name; });

TEST(SettingsFile, missing_file_and_directory_report_their_error_numbers) {
    TempFolder folder;
    UserSettings settings;
    // The result is an optional, which equals a plain number only when it holds that number; a
    // successful read would fail both checks.
    EXPECT_EQ(ReadSettings(folder.path() / "Settings.txt", settings), ENOENT);
    EXPECT_EQ(ReadSettings(folder.path(), settings), EISDIR);
    EXPECT_EQ(settings.precision, 3);
    // The prefix is 23 characters long, counting the line feed.
    EXPECT_EQ(SettingsErrorText(2).substr(0, 23), u"English Error Message:\n");
}

// In a child with an alarm, so that a read that waits or never ends fails the test instead of hanging
// it. Exits with the error number; 100 when a setting changed although the file counts as unreadable.
[[noreturn]] void ReadSettingsAndExit(const fs::path& file) {
    // The default action of SIGALRM ends the child by a signal, which does not match the expected
    // exit code.
    alarm(30);
    UserSettings settings;
    const std::optional<int> error = ReadSettings(file, settings);
    _exit(settings.precision != 3 ? 100 : error.value_or(0));
}

// The suite name ends in DeathTest so that GoogleTest runs it ahead of the other suites. Opening a
// FIFO that has no writer normally blocks, and /dev/zero never reaches an end, so both must be
// refused by their kind rather than by reading them to the end.
TEST(SettingsFileDeathTest, a_fifo_a_device_or_a_huge_file_is_unreadable_at_once_and_changes_nothing) {
    TempFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EXIT(ReadSettingsAndExit(fifo), ::testing::ExitedWithCode(EINVAL), "");
    const fs::path endless = folder.path() / "endless";
    fs::create_symlink("/dev/zero", endless);
    EXPECT_EXIT(ReadSettingsAndExit(endless), ::testing::ExitedWithCode(EINVAL), "");
    // Valid lines, then more than 1 MiB: no file written by a person or this program is that long.
    const fs::path huge = folder.path() / "huge";
    // The first line takes 15 bytes, so the file is 15 bytes over 1 MiB. Had its 9 been applied
    // before the size was refused, the child would exit with 100 instead of EFBIG.
    WriteBytes(huge, "Precision = 9\r\n" + std::string(1 << 20, '\n'));
    EXPECT_EXIT(ReadSettingsAndExit(huge), ::testing::ExitedWithCode(EFBIG), "");
    // A link to a plain file is read through, as any path the user gives.
    const fs::path linked = folder.path() / "linked";
    // The value equals the default of 3 on purpose, since the helper exits with 100 for any other
    // precision.
    WriteBytes(folder.path() / "plain", "Precision = 3\r\n");
    fs::create_symlink(folder.path() / "plain", linked);
    EXPECT_EXIT(ReadSettingsAndExit(linked), ::testing::ExitedWithCode(0), "");
}

TEST(SettingsFile, is_written_as_four_ascii_lines_with_crlf) {
    TempFolder folder;
    const fs::path file = folder.path() / "Settings.txt";
    UserSettings settings;
    settings.languageName = u"Deutsch";
    settings.precision = 20;
    settings.savedPos = {-8, 40};
    ASSERT_EQ(WriteSettings(file, settings), 0);
    EXPECT_EQ(ReadBytes(file),
              "Language = Deutsch\r\nPrecision = 20\r\nStartPosition = -8,40\r\nStartSize = 918,579\r\n");
    // One entry in the folder means that no temporary file was left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(SettingsFile, a_failed_write_keeps_the_old_file_and_leaves_no_temporary_file) {
    TempFolder folder;
    const fs::path file = folder.path() / "Settings.txt";
    WriteBytes(file, "Precision = 9\r\n");
    // A file size limit makes the write fail even for root, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write beyond the limit fails with an error instead of ending the
    // process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // Ten bytes are fewer than the four settings lines need. Only the soft limit is lowered,
    // because an ordinary process may raise it again up to the unchanged hard limit.
    tiny.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tiny);
    const int error = WriteSettings(file, UserSettings{});
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_NE(error, 0);
    EXPECT_EQ(ReadBytes(file), "Precision = 9\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    // A folder in the target's place cannot be replaced by a file, so the write must fail and the
    // folder must stay.
    const fs::path directory = folder.path() / "AsFolder";
    fs::create_directory(directory);
    EXPECT_NE(WriteSettings(directory, UserSettings{}), 0);
    EXPECT_TRUE(fs::is_directory(directory));
}

TEST(Exports, list_folder_filters_by_exact_ending_and_skips_short_names_and_folders) {
    TempFolder folder;
    for (const char* name : {"a.txt", "x.TXT", ".txt", "notes.txt", "b.csv"}) {
        WriteBytes(folder.path() / name, "");
    }
    fs::create_directory(folder.path() / "dir.txt");
    std::vector<fs::path> names = ListFolder(folder.path(), u".txt");
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<fs::path>{"a.txt", "notes.txt"}));
    // Counts a.txt, x.TXT, notes.txt and b.csv. The file named just ".txt" has nothing before its
    // ending, and dir.txt is a folder.
    EXPECT_EQ(ListFolder(folder.path(), u".*").size(), 4u);
    EXPECT_TRUE(ListFolder(folder.path() / "missing", u".*").empty());
}

TEST(Exports, text_files_are_utf16le_with_bom_and_crlf) {
    TempFolder folder;
    const fs::path file = folder.path() / "out.txt";
    ASSERT_EQ(WriteUnicodeTextFile(file, u"a\nä\n"), 0);
    // The length is given because the text contains zero bytes: 2 for the mark and 2 for each of
    // six code units, as both line feeds become \r\n. The literal is split after \xFE, since a
    // following "a" would be read as another hex digit.
    EXPECT_EQ(ReadBytes(file), std::string("\xFF\xFE"
                                           "a\0\r\0\n\0\xE4\0\r\0\n\0",
                                           14));
    EXPECT_NE(WriteUnicodeTextFile(folder.path() / "missing" / "out.txt", u"x"), 0);
}

TEST(Exports, time_stamp_pads_every_field) {
    EXPECT_EQ(ExportTimestamp(LocalTime{CivilDate{2026, 12, 14, 1}, 9, 5, 7}), u"2026-12-14_09.05.07");
}

TEST(Exports, outdated_means_dated_more_than_56_days_back) {
    const CivilDate today{2026, 12, 16, 3};
    // From 2026-10-20 to 2026-12-16 is 57 days, from 2026-10-21 exactly 56, so the limit itself
    // still counts as recent. A name without a valid date, such as month 13, day 32 or a two-digit
    // year, is not outdated and survives a purge.
    const std::vector<std::pair<const char16_t*, bool>> cases = {
        {u"2020-01-05_x.txt", true},  {u"2026-10-20_09.00.00 Listbox-1-Content.txt", true},
        {u"2026-10-21_x.txt", false}, {u"2026-12-16_x.txt", false},
        {u"2020-13-05_x.txt", false}, {u"20-01-05_x.txt", false},
        {u"notes.txt", false},        {u"2020-01-32_x.txt", false},
        {u"2020-1a-05_x.txt", false},
    };
    for (const auto& [name, outdated] : cases) {
        EXPECT_EQ(IsOutdatedExport(name, today), outdated) << ToUtf8(name);
    }
}

TEST_F(FilesTest, start_creates_the_folders_and_offers_the_settings_error_once) {
    EXPECT_TRUE(fs::is_directory(exports()));
    EXPECT_TRUE(fs::is_directory(folder_.path() / "_Help"));
    EXPECT_TRUE(fs::is_directory(folder_.path() / "_Settings"));
    EXPECT_TRUE(calculator_.TickPending());
    // The fixture has already tried to read the missing file, but the message waits for a tick.
    // Two further ticks must not show it again; its number 2 is ENOENT.
    Ticks(3);
    ASSERT_EQ(platform_.surface.messageBoxes().size(), 1u);
    EXPECT_NE(platform_.surface.messageBoxes()[0].find(u"The Windows error code was: 2\n"), Text::npos);
}

TEST_F(FilesTest, close_writes_the_executed_calculations_and_the_settings) {
    // Clearing the lists in between must not drop the first calculation from the record written on
    // closing. The precision key raises the default 3 to 4, which the settings file then shows.
    Press({kDigit5, kPlus, kDigit3, kEnter, kClearAll, kDigit2, kTimes, kDigit4, kEnter, kPrecPlus});
    calculator_.Close(WindowPoint{10, 20}, WindowSize{1009, 636});
    const std::vector<fs::path> names = ListFolder(exports(), u".txt");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "2026-12-16_10.30.00 Executed-User-Calculations.txt");
    EXPECT_EQ(ReadBytes(exports() / names[0]), Utf16LE(u"5 + 3 = 8\r\n2 * 4 = 8\r\n"));
    EXPECT_EQ(ReadBytes(folder_.path() / "_Settings" / "Settings.txt"),
              "Language = English\r\nPrecision = 4\r\nStartPosition = 10,20\r\nStartSize = 1009,636\r\n");
    // Files written on closing are not handed to the desktop.
    EXPECT_TRUE(platform_.desktop.requests().empty());
}

TEST_F(FilesTest, list_exports_open_the_file_and_notice_it) {
    Press({kDigit5, kSaveLB1});
    const fs::path file = exports() / "2026-12-16_10.30.00 Listbox-1-Content.txt";
    // The click is logged before the list is saved, so the file contains its own button's line.
    // The notice follows the save and is therefore absent from the file.
    EXPECT_EQ(ReadBytes(file), Utf16LE(u"001:  The '5' button was clicked. \r\n"
                                       u"002:  The 'Save LB1 to File' button was clicked. \r\n"));
    ASSERT_EQ(platform_.desktop.requests().size(), 1u);
    EXPECT_EQ(platform_.desktop.requests()[0].path, file);
    EXPECT_EQ(lb1().back(), u"The following file was created and saved: " + PathText(file));

    Press({kSaveAll});
    const std::string all = ReadBytes(exports() / "2026-12-16_10.30.00 Listbox-All-Content.txt");
    // Two bytes of byte order mark, then 24 characters of two bytes each.
    EXPECT_EQ(all.substr(0, 2 + 2 * 24), Utf16LE(u"Formula, which was input"));
    EXPECT_EQ(lb2().back(), u"The following file was created and saved: " +
                                PathText(exports() / "2026-12-16_10.30.00 Listbox-All-Content.txt"));
}

TEST_F(FilesTest, an_export_that_cannot_be_written_leaves_nothing_and_says_nothing) {
    // A plain file in the folder's place makes every path below it invalid, which stops root as
    // well, unlike missing permissions.
    fs::remove_all(exports());
    WriteBytes(exports(), "not a folder");
    Press({kSaveLB2});
    EXPECT_EQ(lb1().back(), u"The 'Save-LB2-to-File' button was clicked. ");
    EXPECT_TRUE(platform_.desktop.requests().empty());
}

TEST_F(FilesTest, purge_deletes_outdated_exports_and_counts_them) {
    for (const char* name : {"2020-01-05_x.txt", "2026-10-01_y.txt", "2026-12-01_z.txt", "2020-13-05_x.txt",
                             "notes.txt", "2020-01-05_x.TXT"}) {
        WriteBytes(exports() / name, "");
    }
    // The two are 2020-01-05_x.txt and 2026-10-01_y.txt, the latter 76 days old. The recent file,
    // the one with month 13, the undated one and the one ending in .TXT remain.
    EXPECT_EQ(calculator_.PurgeOutdatedExports(), 2);
    EXPECT_EQ(lb1().back(), u"The following number of outdated export files was cleared: 2");
    EXPECT_EQ(ListFolder(exports(), u".*").size(), 4u);
}

TEST_F(FilesTest, clear_exports_directory_deletes_every_file) {
    WriteBytes(exports() / "keep-me-not.txt", "");
    calculator_.Choose(kCommands, 12);
    EXPECT_TRUE(ListFolder(exports(), u".*").empty());
}

TEST_F(FilesTest, a_manual_in_help_wins_and_the_installed_one_stands_in_for_a_missing_one) {
    // Help.pdf exists only among the installed manuals, Hilfe.pdf in both places, so the two
    // commands show the fallback and the precedence.
    WriteBytes(installed() / "Help.pdf", "%PDF");
    WriteBytes(installed() / "Hilfe.pdf", "%PDF");
    WriteBytes(help() / "Hilfe.pdf", "%PDF");
    calculator_.Choose(kCommands, 2);
    calculator_.Choose(kCommands, 3);
    EXPECT_EQ(OpenedFiles(), (std::vector<fs::path>{installed() / "Help.pdf", help() / "Hilfe.pdf"}));
    EXPECT_EQ(lb1().back(), u"'Open Hilfe Manual (German Language)' was selected through combo-box 4.");
}

TEST_F(FilesTest, a_manual_that_does_not_open_is_reported_with_the_path_to_open_by_hand) {
    // Help.pdf is in neither folder, so the failure is reported at once, without a request to the
    // desktop, and names the installed path.
    calculator_.Choose(kCommands, 2);
    EXPECT_EQ(lb1().back(),
              u"The attempt to open the Help.pdf file was not successful. Please navigate with your file "
              u"browser to the " +
                  PathText(installed() / "Help.pdf") + u" file and open it with your default PDF application.");
    WriteBytes(help() / "Hilfe.pdf", "%PDF");
    Press({kLanguage});
    calculator_.Choose(kCommands, 3);
    // This manual exists, so its request is index 0, and the message appears only with this
    // answer, in the language chosen before it.
    platform_.desktop.Respond(0, {OpenOutcome::Result::NoApplication, 3});
    EXPECT_EQ(lb1().back(),
              u"Der Versuch, die Hilfe.pdf-Datei zu öffnen, war nicht erfolgreich. Bitte navigieren Sie "
              u"mit Ihrem Dateibrowser zur Datei " +
                  PathText(help() / "Hilfe.pdf") + u" und öffnen Sie sie mit Ihrem Standard-PDF-Editor.");
    EXPECT_EQ(OpenedFiles(), std::vector<fs::path>{help() / "Hilfe.pdf"});
}

TEST_F(FilesTest, folders_open_on_the_desktop) {
    calculator_.Choose(kCommands, 10);
    ASSERT_EQ(platform_.desktop.requests().size(), 1u);
    EXPECT_TRUE(platform_.desktop.requests()[0].folder);
    EXPECT_EQ(platform_.desktop.requests()[0].path, exports());
}

TEST(Folders, without_installed_manuals_the_manual_is_the_one_in_help) {
    const Folders folders = Folders::Below("/home/user/calc");
    EXPECT_EQ(folders.Manual(Language::English), fs::path("/home/user/calc/_Help/Help.pdf"));
    EXPECT_EQ(folders.Manual(Language::German), fs::path("/home/user/calc/_Help/Hilfe.pdf"));
}

// The desktop answers after the command has returned; a failure then gets its line in LB1, in the
// language of that moment. A manual keeps its own texts.
TEST_F(FilesTest, the_desktops_later_answer_reports_a_failed_opening_in_lb1) {
    // Without this file the manual command would report the failure at once and send no request to
    // answer.
    WriteBytes(folder_.path() / "_Help" / "Help.pdf", "%PDF");
    const fs::path saved = exports() / "2026-12-16_10.30.00 Listbox-1-Content.txt";
    const fs::path calculations = exports() / "2026-12-16_10.30.00 Executed-User-Calculations.txt";
    using Result = OpenOutcome::Result;
    struct Case {
        std::function<void()> command;
        OpenOutcome answer;
        Text line;
    };
    // The commands run in this order on one calculator. The row that switches the language comes
    // last, because the rows before it expect English lines.
    const Case cases[] = {
        {[&] { Press({kSaveLB1}); },
         {Result::NoApplication, 3},
         u"The desktop could not open the following file: " + PathText(saved) + u" (no application is set up for it)."},
        {[&] { calculator_.Choose(kCommands, 11); },
         {Result::Failed, 4},
         u"The desktop could not open the following file: " + PathText(calculations) +
             u" (xdg-open ended with status 4)."},
        {[&] { calculator_.Choose(kCommands, 10); },
         {Result::OpenerMissing, 0},
         u"The desktop could not open the following folder: " + PathText(exports()) +
             u" (xdg-open was not found: please install xdg-utils)."},
        {[&] { calculator_.Choose(kCommands, 8); },
         {Result::NotFound, 2},
         u"The desktop could not open the following folder: " + PathText(folder_.path() / "_Help") +
             u" (the path does not exist)."},
        {[&] { calculator_.Choose(kCommands, 2); },
         {Result::Failed, 137},
         u"The attempt to open the Help.pdf file was not successful. Please navigate with your file browser "
         u"to the " +
             PathText(help() / "Help.pdf") + u" file and open it with your default PDF application."},
        {[&] { calculator_.Choose(kCommands, 9); }, {Result::Opened, 0}, u""},
        {[&] {
             calculator_.Choose(kCommands, 7);
             // The switch falls between the request and its answer, so the report must be in
             // German although the command was given in English.
             Press({kLanguage});
         },
         {Result::NoApplication, 3},
         u"Der Desktop konnte den folgenden Ordner nicht öffnen: " + PathText(folder_.path()) +
             u" (dafür ist keine Anwendung eingerichtet)."},
    };
    for (const Case& c : cases) {
        // The number of requests so far is the index that the next one will get.
        const size_t request = platform_.desktop.requests().size();
        c.command();
        ASSERT_EQ(platform_.desktop.requests().size(), request + 1) << ToUtf8(c.line);
        // Taken after the command, so that its own log lines are not counted as part of the
        // answer's report.
        const std::vector<Text> before = lb1();
        platform_.desktop.Respond(request, c.answer);
        if (c.answer.opened()) {
            EXPECT_EQ(lb1(), before);
        } else {
            ASSERT_EQ(lb1().size(), before.size() + 1);
            EXPECT_EQ(lb1().back(), c.line);
        }
    }
}

}  // namespace
}  // namespace corvala::testing
