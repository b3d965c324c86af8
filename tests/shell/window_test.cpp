/*
 * Drives the whole calculator window through clicks, keys, resizing and a signal, then reads back
 * its fields, lists, LED, geometry and settings file. Tests that need other start conditions
 * derive a fixture that overrides StartSettings or BaseFolderName, which SetUp consults before it
 * creates the window. Commands that open a folder or manual are caught by FakeOpener, a script
 * placed first in PATH. PATH, the clipboard and the cursor belong to the whole process or screen,
 * so a changed PATH is put back, while the window and its folder are new for each test.
 */
#include <csignal>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "controls/control_layout.h"
#include "corvala_config.h"
#include "shell/colour_button.h"
#include "shell/termination_signals.h"
#include "window_fixture.h"
#include "window_logic/proportional_layout.h"

namespace corvala::testing {
namespace {

// Button() puts the number into the object name, so k5 finds "button_1005"; PlaceOf takes the same
// number for the control's original place. The enum is unscoped because Click takes plain ints.
enum Id {
    k1 = 1000,
    k2 = 1002,
    k3 = 1003,
    k4 = 1004,
    k5 = 1005,
    kOpen = 1012,
    kClose = 1013,
    kPlus = 1030,
    kTimes = 1032,
    kCopyResult = 1025,
    kPrecPlus = 1044,
    kLanguage = 1066,
    kEnter = 1068,
    kClearAll = 1085,
    kSizePlus = 1094,
    kSaveLB1 = 1063,
};

const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

TEST_F(WindowTest, opens_titled_at_its_original_size_with_every_control) {
    // The version as project(VERSION) sets it, "1.11" in "Corvala v1.11 (a)".
    EXPECT_EQ(dialog().windowTitle().toStdString(), "Corvala v" + std::string(kVersion) + " (a)");
    EXPECT_EQ(dialog().size(), QSize(918, 579));
    EXPECT_EQ(dialog().findChildren<CColourButton*>().size(), 98);
    for (const char* name : {"input_field", "result_field", "list_lb1", "list_lb2", "led", "combo_1060", "combo_1061",
                             "combo_1062", "combo_1071", "check_1028", "check_1029", "check_1096"}) {
        QWidget* control = Find(name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible()) << name;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(LedColour(), kGreen);
    EXPECT_TRUE(InputField()->hasFocus());
}

TEST_F(WindowTest, keypad_clicks_compute_at_once_until_a_stronger_operator_calls_for_formula_parsing) {
    Click({k5, kPlus, k3, kPlus, k2, kEnter});
    EXPECT_EQ(Result(), QStringLiteral("10"));
    Click({kCopyResult});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("10"));
    // 3 + 4 * 5 must be 3 + 20 = 23; working strictly from left to right would give 35. The blue
    // LED goes with this formula parsing.
    Click({kClearAll, k3, kPlus, k4, kTimes, k5, kEnter});
    EXPECT_EQ(Result(), QStringLiteral("23"));
    EXPECT_EQ(LedColour(), kBlue);
}

TEST_F(WindowTest, typing_evaluates_as_the_formula_grows_and_return_enters_without_closing) {
    QTest::keyClicks(InputField(), QStringLiteral("3+4*"));
    EXPECT_EQ(Input(), QStringLiteral("3 + 4 * "));
    // The "*" still lacks its right side, so the result is that of 3 + 4. The 2 then makes it 3 +
    // 8 = 11.
    EXPECT_EQ(Result(), QStringLiteral("7"));
    QTest::keyClicks(InputField(), QStringLiteral("2"));
    QTest::keyClick(InputField(), Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("11"));
    EXPECT_TRUE(dialog().isVisible());
    // mid(6) skips the first six characters of a log line, so that only the message is compared.
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6),
              QStringLiteral("The 'ENTER' button was clicked or the RETURN button was hit."));
}

TEST_F(WindowTest, shift_zero_is_the_equals_key_while_a_closing_bracket_is_typed) {
    QTest::keyClicks(InputField(), QStringLiteral("6*7"));
    // Both key presses carry Shift and differ only in the key. A German layout has "=" on Shift+0,
    // so Key_0 must compute 6 * 7 without leaving a "0" in the input; a US layout reports the same
    // stroke as Key_ParenRight, which must still type the bracket.
    QTest::keyClick(InputField(), Qt::Key_0, Qt::ShiftModifier);
    EXPECT_EQ(Result(), QStringLiteral("42"));
    EXPECT_FALSE(Input().contains(QLatin1Char('0')));
    QTest::keyClick(InputField(), Qt::Key_ParenRight, Qt::ShiftModifier);
    EXPECT_TRUE(Input().endsWith(QLatin1Char(')')));
}

TEST_F(WindowTest, a_double_click_on_a_bracket_wraps_the_input_instead_of_adding_a_bracket) {
    QTest::keyClicks(InputField(), QStringLiteral("2+3"));
    DoubleClick(kClose);
    // The exact text also rules out a bracket added by the single click within the double-click,
    // which would leave a second ")" in the input.
    ASSERT_TRUE(WaitFor([&] { return Input() == QStringLiteral("(2 + 3) "); })) << Input().toStdString();
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), QStringLiteral("The ')' button was double-clicked. "));
    Click({kOpen});
    ASSERT_TRUE(WaitFor([&] { return Input() == QStringLiteral("(2 + 3) ("); })) << Input().toStdString();
}

TEST_F(WindowTest, the_language_button_switches_labels_lists_and_tooltips) {
    EXPECT_EQ(Button(1093)->toolTip(), QStringLiteral("Decreases the calculator window size by 10 %"));
    Click({kLanguage});
    // The line is in the language in force when the button was clicked: English for the first
    // click, though the labels are German by then, and German for the second.
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6),
              QStringLiteral("The 'Toggle Language English/German' button was clicked. "));
    EXPECT_EQ(Find<QLabel>("label_input")->text(), QStringLiteral("Eingabe:"));
    EXPECT_EQ(Find<QLabel>("label_commands")->text(), QStringLiteral("Befehle:"));
    auto* functions = Find<QComboBox>("combo_1060");
    EXPECT_EQ(functions->currentIndex(), 0);
    EXPECT_EQ(functions->itemText(0), QStringLiteral("***  Funktionen mit einem Argument:  ***"));
    EXPECT_EQ(Button(1093)->toolTip(), QStringLiteral("Verkleinert das Taschenrechnerfenster um 10 %"));
    EXPECT_TRUE(Find("check_1096")->toolTip().isEmpty());
    Click({kLanguage});
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6),
              QStringLiteral("Der 'Toggle Language English/German' Button wurde angeklickt. "));
    EXPECT_EQ(Find<QLabel>("label_input")->text(), QStringLiteral("Input:"));
}

// The toolkit's own texts: what the input field's context menu offers, and a standard button.
std::string ToolkitTexts(QLineEdit* field) {
    // The caller owns the menu that createStandardContextMenu returns.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // An action's text may carry its shortcut after a tab; only the part before the tab is
            // kept, so key names do not enter the comparison.
            texts << action->text().section(u'\t', 0, 0);
        }
    }
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    texts << buttons.button(QDialogButtonBox::Cancel)->text();
    return texts.join(QStringLiteral(" | ")).toStdString();
}

const std::string kEnglishToolkitTexts = "&Undo | &Redo | Cu&t | &Copy | &Paste | Delete | Select All | Cancel";
const std::string kGermanToolkitTexts =
    "&Rückgängig | Wieder&herstellen | &Ausschneiden | &Kopieren | Einf&ügen | Löschen | Alles auswählen | Abbrechen";

TEST_F(WindowTest, the_toolkits_menus_and_buttons_speak_the_calculators_language) {
    EXPECT_EQ(ToolkitTexts(InputField()), kEnglishToolkitTexts);
    Click({kLanguage});
    EXPECT_EQ(ToolkitTexts(InputField()), kGermanToolkitTexts);
    Click({kLanguage});
    EXPECT_EQ(ToolkitTexts(InputField()), kEnglishToolkitTexts);
}

TEST_F(WindowTest, size_plus_scales_the_window_and_every_control_and_the_commands_list_restores_it) {
    Click({kSizePlus});
    EXPECT_EQ(dialog().size(), QSize(1009, 636));
    const QStringList lb1 = LinesOf("list_lb1");
    ASSERT_GE(lb1.size(), 2);
    EXPECT_EQ(lb1[lb1.size() - 2].mid(6),
              QStringLiteral("The 'size+' button was clicked. The new dialog size is: 110.0 %."));
    EXPECT_EQ(lb1.last().mid(6), QStringLiteral("winSizeLast.x: 1009; winSizeLast.y: 636"));
    // 110 % of 918 x 579 is 1009.8 x 636.9, cut to 1009 x 636. The controls follow the window's
    // real size, so the factors are 1009 / 918 and 636 / 579, slightly below 1.1.
    const Rect expected = ScaleRect(*PlaceOf(k5), 1009 / 918.0, 636 / 579.0);
    EXPECT_EQ(Button(k5)->geometry(), QRect(expected.left, expected.top, expected.width(), expected.height()));

    auto* commands = Find<QComboBox>("combo_1061");
    // Down and Up lead away from the shown entry and back to it, so that it is chosen anew;
    // setting the index it already has would change nothing.
    QTest::keyClick(commands, Qt::Key_Down);
    QTest::keyClick(commands, Qt::Key_Up);
    EXPECT_EQ(dialog().size(), QSize(918, 579));
    EXPECT_EQ(Button(k5)->geometry().topLeft(), QPoint(PlaceOf(k5)->left, PlaceOf(k5)->top));
}

TEST_F(WindowTest, a_border_drag_lays_out_the_controls_and_size_plus_continues_from_the_window) {
    dialog().resize(1400, 600);
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), QStringLiteral("winSizeLast.x: 1400; winSizeLast.y: 600"));
    const Rect expected = ScaleRect(*PlaceOf(1017), 1400 / 918.0, 600 / 579.0);
    EXPECT_EQ(Find("list_lb2")->geometry(), QRect(expected.left, expected.top, expected.width(), expected.height()));
    // The click leads to the 110 % step in the original proportions. It does not enlarge the
    // dragged width of 1400, which is already more than 150 % of 918.
    Click({kSizePlus});
    EXPECT_EQ(dialog().size(), QSize(1009, 636));
}

TEST_F(WindowTest, top_layer_keeps_the_window_in_place_above_others) {
    const QPoint position = dialog().pos();
    // QCheckBox reacts only to clicks on its indicator or label. A point near the corner hits the
    // indicator, where the centre of a wide box could miss both.
    QTest::mouseClick(Find<QCheckBox>("check_1096"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(Find<QCheckBox>("check_1096")->isChecked());
    EXPECT_TRUE(dialog().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing the flags through QWidget::setWindowFlags hides a window, which must then be shown
    // again; hence the checks that it is visible and has not moved.
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().pos(), position);
    QTest::mouseClick(Find<QCheckBox>("check_1096"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(dialog().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// Stands in for the desktop's opener, first in PATH: records the bytes of its argument, waits while
// the test holds it (ten seconds at most), then exits with the status the test chose.
class FakeOpener {
public:
    FakeOpener(const std::filesystem::path& folder, int status) : folder_(folder / "opener") {
        std::filesystem::create_directory(folder_);
        // The script names its files after its own path, $0, so they lie beside it. It writes the
        // argument to a temporary name and then renames it, so Ran() turns true only when
        // Argument() can read the whole text. The exit status is fixed when the script is written.
        std::ofstream(folder_ / "xdg-open")
            << "#!/bin/sh\n"
               "printf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.argument\"\n"
               "i=0\n"
               "while [ -e \"$0.hold\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
               "exit "
            << status << "\n";
        std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
        previousPath_ = std::getenv("PATH");
        // The old PATH stays behind the new folder, because the script itself needs mv and sleep
        // from there.
        setenv("PATH", (folder_.string() + ":" + previousPath_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", previousPath_.c_str(), 1); }

    void Hold() { std::ofstream(folder_ / "xdg-open.hold"); }
    void Release() { std::filesystem::remove(folder_ / "xdg-open.hold"); }
    bool Ran() const { return std::filesystem::exists(folder_ / "xdg-open.argument"); }
    std::string Argument() const {
        std::ifstream in(folder_ / "xdg-open.argument", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path folder_;
    std::string previousPath_;
};

// Through the keyboard, as a user would pick the entry after the one shown.
void ChooseCommand(QComboBox* commands, int position) {
    // The position counts from 0 and must be at least 1: for 10, index 9 is set and the Down key
    // moves on to 10. Setting the index in code does not emit QComboBox::activated, the key does.
    commands->setCurrentIndex(position - 1);
    QTest::keyClick(commands, Qt::Key_Down);
}

const QString kFolderNotOpened = QStringLiteral("The desktop could not open the following folder: ");

TEST_F(WindowTest, a_folder_command_hands_the_folder_to_the_desktops_opener) {
    FakeOpener opener(folder_, 0);
    ChooseCommand(Find<QComboBox>("combo_1061"), 10);
    ASSERT_TRUE(WaitFor([&] { return opener.Ran(); }));
    EXPECT_EQ(opener.Argument(), (folder_ / "_Exports").native());
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6),
              QStringLiteral("'Open Exports Directory' was selected through combo-box 4."));
}

// The window never waits for the opener: it answers clicks while the opener runs, and the opener's
// failure is reported when it comes.
TEST_F(WindowTest, the_window_goes_on_while_the_opener_runs_and_reports_its_failure_when_it_ends) {
    FakeOpener opener(folder_, 4);
    // Held before the command is chosen; otherwise the script could end before the click below,
    // and the test would not show the window working beside it.
    opener.Hold();
    ChooseCommand(Find<QComboBox>("combo_1061"), 10);
    ASSERT_TRUE(WaitFor([&] { return opener.Ran(); }));
    Click({k5});
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), QStringLiteral("The '5' button was clicked. "));
    opener.Release();
    ASSERT_TRUE(WaitFor([&] { return LinesOf("list_lb1").last().mid(6).startsWith(kFolderNotOpened); }));
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), kFolderNotOpened +
                                                     QString::fromStdString((folder_ / "_Exports").string()) +
                                                     QStringLiteral(" (xdg-open ended with status 4)."));
}

TEST_F(WindowTest, a_manual_without_an_application_for_it_is_reported_with_the_manuals_text) {
    // SetUp makes only _Settings, so this relies on the window having made _Help by the time it
    // has started.
    std::ofstream(folder_ / "_Help" / "Hilfe.pdf") << "%PDF";
    FakeOpener opener(folder_, 3);
    Click({kLanguage});
    ChooseCommand(Find<QComboBox>("combo_1061"), 3);
    ASSERT_TRUE(WaitFor([&] { return LinesOf("list_lb1").last().contains(QStringLiteral("Hilfe.pdf-Datei")); }));
    EXPECT_EQ(opener.Argument(), (folder_ / "_Help" / "Hilfe.pdf").native());
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6),
              QStringLiteral("Der Versuch, die Hilfe.pdf-Datei zu öffnen, war nicht erfolgreich. Bitte navigieren Sie "
                             "mit Ihrem Dateibrowser zur Datei ") +
                  QString::fromStdString((folder_ / "_Help" / "Hilfe.pdf").string()) +
                  QStringLiteral(" und öffnen Sie sie mit Ihrem Standard-PDF-Editor."));
}

TEST_F(WindowTest, without_the_opener_installed_the_user_is_told_to_install_it) {
    const std::string previousPath = std::getenv("PATH");
    setenv("PATH", (folder_ / "no-programs-here").c_str(), 1);
    ChooseCommand(Find<QComboBox>("combo_1061"), 9);
    // Put back ahead of the first ASSERT, which leaves the function when it fails and would pass
    // the changed PATH on to later tests.
    setenv("PATH", previousPath.c_str(), 1);
    ASSERT_TRUE(WaitFor([&] { return LinesOf("list_lb1").last().mid(6).startsWith(kFolderNotOpened); }));
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6),
              kFolderNotOpened + QString::fromStdString((folder_ / "_Settings").string()) +
                  QStringLiteral(" (xdg-open was not found: please install xdg-utils)."));
}

TEST_F(WindowTest, the_led_shows_the_mode_and_greys_while_another_window_is_active) {
    dialog().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog()));
    // Activity counts once it has lasted two ticks.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    QTest::keyClicks(InputField(), QStringLiteral("2+(3"));
    EXPECT_EQ(LedColour(), kBlue);
    QTest::keyClick(InputField(), Qt::Key_Return);
    EXPECT_EQ(LedColour(), kRed);

    // The LED is red at this point, after RETURN on a formula with an open bracket. Red, not the
    // green of a fresh window, must return after the grey, so the mode outlasts the loss of
    // activity.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(WaitFor([&] { return LedColour() == QColor(229, 229, 229); }));
    dialog().activateWindow();
    ASSERT_TRUE(WaitFor([&] { return LedColour() == kRed; }));
}

TEST_F(WindowTest, the_button_under_the_cursor_turns_red_until_the_cursor_leaves_it) {
    auto* five = static_cast<CColourButton*>(Button(k5));
    QCursor::setPos(five->mapToGlobal(five->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return five->face() == kRed; }));
    // Outside the 918 x 579 window at the origin, yet still on the 1920 x 1080 screen.
    QCursor::setPos(1500, 1000);
    ASSERT_TRUE(WaitFor([&] { return five->face() == Qt::white; }));
}

TEST_F(WindowTest, clear_all_empties_fields_and_lists_and_keeps_the_command_colours_apart) {
    Click({k1, kPlus, k2, kEnter});
    // Asserted first, so that the empty list after the clearing proves something.
    ASSERT_FALSE(LinesOf("list_lb2").isEmpty());
    Click({kClearAll});
    EXPECT_EQ(Input(), QString());
    EXPECT_EQ(Result(), QString());
    EXPECT_TRUE(LinesOf("list_lb2").isEmpty());
    // A set drops duplicates, so 17 entries for 17 buttons mean that no two share a colour.
    std::set<QRgb> faces;
    for (int id :
         {1066, 1067, 1024, 1023, 1065, 1022, 1095, 1025, 1015, 1063, 1027, 1085, 1021, 1026, 1064, 1086, 1070}) {
        faces.insert(static_cast<CColourButton*>(Button(id))->face().rgb());
    }
    EXPECT_EQ(faces.size(), 17u);
}

TEST_F(WindowTest, a_formula_that_logs_thousands_of_lines_shows_every_one_and_scrolls_to_the_last) {
    const int depth = 3000;
    // 3000 + 3 + 3000 = 6003 characters, well within the input field's limit of 30000.
    QGuiApplication::clipboard()->setText(QString(depth, '(') + "1+1" + QString(depth, ')'));
    QTest::keyClick(InputField(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(InputField(), Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("2"));

    const QStringList lb2 = LinesOf("list_lb2");
    ASSERT_GT(lb2.size(), depth);
    for (int row = 0; row < lb2.size(); ++row) {
        // Each line starts with its number and a colon, row 0 with "1:". A lost, doubled or
        // swapped line breaks the count; without a colon the whole line is converted, which gives
        // 0 and fails as well.
        ASSERT_EQ(lb2[row].left(lb2[row].indexOf(':')).toInt(), row + 1) << lb2[row].toStdString();
    }
    EXPECT_TRUE(lb2.last().endsWith(QString(500, '-')));
    auto* view = Find<QListView>("list_lb2");
    // visualRect is relative to the viewport, so a last row that is not scrolled into view lies
    // outside the viewport's rectangle.
    const QRect last = view->visualRect(view->model()->index(static_cast<int>(lb2.size()) - 1, 0));
    EXPECT_TRUE(view->viewport()->rect().intersects(last));
}

TEST_F(WindowTest, the_close_box_saves_the_settings) {
    Click({kPrecPlus});
    dialog().close();
    EXPECT_NE(SettingsFileText().find("Precision = 5\r\n"), std::string::npos) << SettingsFileText();
    EXPECT_TRUE(std::filesystem::exists(folder_ / "_Exports"));
}

TEST_F(WindowTest, escape_leaves_without_saving) {
    Click({kPrecPlus});
    QTest::keyClick(InputField(), Qt::Key_Escape);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_NE(SettingsFileText().find("Precision = 4\r\n"), std::string::npos) << SettingsFileText();
    // is_empty throws for a path that does not exist, so the folder must be there and hold
    // nothing.
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "_Exports"));
}

TEST_F(WindowTest, a_termination_signal_closes_the_window_as_the_close_box_does) {
    // Must exist before the raise: the default action of SIGTERM would end the whole test process.
    TerminationSignals termination(&dialog());
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &dialog(), &QDialog::close);
    Click({kPrecPlus});
    std::raise(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return !dialog().isVisible(); }));
    EXPECT_NE(SettingsFileText().find("Precision = 5\r\n"), std::string::npos) << SettingsFileText();
}

class SavedPlaceTest : public WindowTest {
protected:
    std::string StartSettings() const override {
        return "Language = Deutsch\r\nStartPosition = 100,50\r\nStartSize = 1009,636\r\n";
    }
};

TEST_F(SavedPlaceTest, the_saved_position_applies_at_the_first_show_and_the_saved_size_at_the_first_tick) {
    // SetUp has already waited for `started`, so place and size are compared without further
    // waiting.
    EXPECT_EQ(dialog().pos(), QPoint(100, 50));
    EXPECT_EQ(dialog().size(), QSize(1009, 636));
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), QStringLiteral("winSizeLast.x: 1009; winSizeLast.y: 636"));
    EXPECT_EQ(Find<QLabel>("label_input")->text(), QStringLiteral("Eingabe:"));
    EXPECT_EQ(ToolkitTexts(InputField()), kGermanToolkitTexts);
}

class ImplausiblePlaceTest : public WindowTest {
protected:
    std::string StartSettings() const override {
        return "Language = English\r\nStartPosition = -10,0\r\nStartSize = 1009,636\r\n";
    }
};

TEST_F(ImplausiblePlaceTest, an_implausible_saved_position_starts_at_the_origin_in_the_original_size) {
    EXPECT_EQ(dialog().pos(), QPoint(0, 0));
    // The saved 1009 x 636 would be usable by itself, but an implausible position discards the
    // size along with it.
    EXPECT_EQ(dialog().size(), QSize(918, 579));
    // value(0) yields an empty string for an empty list, so a missing message fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(LinesOf("list_lb1").value(0).mid(6),
              QStringLiteral("The saved window position of the application is not plausible and will be corrected."));
}

// A working folder named in Latin-1, as an older system or a copied archive may have it.
class Latin1FolderTest : public WindowTest {
protected:
    // The single byte E9 is "é" in Latin-1 but not valid UTF-8, so a path decoded as UTF-8 and
    // encoded again would no longer name this folder.
    std::string BaseFolderName() const override { return "caf\xE9"; }
};

TEST_F(Latin1FolderTest, the_opener_gets_the_folders_own_bytes_for_folders_and_saved_files) {
    ASSERT_EQ(folder_.filename().native(), "caf\xE9");
    {
        FakeOpener opener(folder_, 0);
        ChooseCommand(Find<QComboBox>("combo_1061"), 7);
        ASSERT_TRUE(WaitFor([&] { return opener.Ran(); }));
        EXPECT_EQ(opener.Argument(), folder_.native());
    }
    // The first opener's recorded argument goes with its folder; left in place, it would make
    // Ran() true before the second opener had run.
    std::filesystem::remove_all(folder_ / "opener");
    FakeOpener opener(folder_, 0);
    Click({kSaveLB1});
    ASSERT_TRUE(WaitFor([&] { return opener.Ran(); }));
    const std::filesystem::path saved = opener.Argument();
    EXPECT_EQ(saved.parent_path(), folder_ / "_Exports");
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));
}

class InvisibleSizeTest : public WindowTest {
protected:
    std::string StartSettings() const override {
        return "Language = English\r\nStartPosition = 100,50\r\nStartSize = 0,0\r\n";
    }
};

TEST_F(InvisibleSizeTest, a_saved_size_too_small_to_see_starts_in_the_original_size_and_is_not_saved_again) {
    EXPECT_EQ(dialog().size(), QSize(918, 579));
    EXPECT_EQ(LinesOf("list_lb1").value(0).mid(6),
              QStringLiteral("The saved window size of the application is not plausible and will be corrected."));
    dialog().close();
    // The corrected size replaces the 0,0 in the file, so the next start finds a plausible one.
    EXPECT_NE(SettingsFileText().find("StartSize = 918,579\r\n"), std::string::npos) << SettingsFileText();
}

}  // namespace
}  // namespace corvala::testing
