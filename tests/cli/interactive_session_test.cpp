/*
 * Drives the program's interactive mode through a terminal and, in the last test, without one. The
 * terminal tests wait for the prompt, type a line, and wait for its answer before typing the next,
 * since text sent early could mix with what is still being printed. One session runs through a
 * whole test, so later expectations rest on registers, precision, base and language left by
 * earlier lines, and the steps cannot be reordered freely.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "run_process.h"
#include "terminal_process.h"

namespace corvala::testing {
namespace {

namespace fs = std::filesystem;

const std::string kCorvala = CORVALA_BINARY;
// The terminal turns a line feed into carriage return and line feed, so expected screen text is
// written with both.
constexpr const char* kPrompt = "\r\n> ";
constexpr const char* kUpArrow = "\x1b[A";
constexpr const char* kCtrlC = "\x03";
constexpr const char* kCtrlD = "\x04";

// A user at a terminal without a display, an English locale and no line editor settings of their own.
class InteractiveSession : public ::testing::Test {
protected:
    InteractiveSession() : home_(fs::temp_directory_path() / ("corvala-home-" + std::to_string(getpid()))) {
        fs::create_directories(home_);
    }
    ~InteractiveSession() override { fs::remove_all(home_); }

    // The first two entries set variables and the rest remove them. TERM has to suit the key
    // sequence in kUpArrow.
    EnvironmentChanges Environment() const {
        return {"TERM=xterm",      "HOME=" + home_.string(),
                "DISPLAY",         "WAYLAND_DISPLAY",
                "QT_QPA_PLATFORM", "LC_ALL",
                "LC_MESSAGES",     "LANG"};
    }

    // Types the line and Return; true when the answer follows on the next screen line and the line
    // editor waits for the next line.
    static bool Answers(TerminalProcess& terminal, const std::string& line, const std::string& answer) {
        terminal.Type(line + "\r");
        // Matching the echo together with the answer ties the answer to this line, so that an
        // equal number under another line does not count.
        return terminal.WaitFor(line + "\r\n" + answer + "\r\n") && terminal.WaitForPrompt("> ");
    }

    fs::path home_;
};

TEST_F(InteractiveSession, one_calculator_keeps_registers_precision_base_and_language_from_line_to_line) {
    TerminalProcess terminal(kCorvala, {"-i"}, Environment());
    ASSERT_TRUE(terminal.WaitForPrompt(kPrompt));
    EXPECT_TRUE(Answers(terminal, "5+3", "8"));
    EXPECT_TRUE(Answers(terminal, ":sav 2", "The 'sav2' button was clicked.  [rcl2 = 8]"));
    // rcl2 holds the 8 saved above, so this is 16. With 8 in rca1 and 16 in rca2, the next sum is
    // 24.
    EXPECT_TRUE(Answers(terminal, "rcl2 * 2", "16"));
    // The automatic registers fill in turn with every formula finished by RETURN.
    EXPECT_TRUE(Answers(terminal, "rca1 + rca2", "24"));
    EXPECT_TRUE(Answers(terminal, ":prec 5", "The 'prec+' button was clicked. The new precision is: 5"));
    EXPECT_TRUE(Answers(terminal, "1/3+0", "0.33333"));
    // A change of base shows the last result again: 0.33333 becomes 0x0 in hexadecimal, and 0xFF
    // further down comes back as 255 in decimal.
    EXPECT_TRUE(
        Answers(terminal, ":base hex", "The 'dec/hex/bin button was clicked. The new format is: hexadecimal.\r\n0x0"));
    EXPECT_TRUE(Answers(terminal, "255 + 0", "0xFF"));
    EXPECT_TRUE(
        Answers(terminal, ":base dec", "The 'dec/hex/bin button was clicked. The new format is: decimal.\r\n255"));
    EXPECT_TRUE(Answers(terminal, ":lang Deutsch", "The 'Toggle Language English/German' button was clicked. "));
    EXPECT_TRUE(Answers(terminal, "(3 + 4",
                        "corvala: Die Anzahl der öffnenden und schließenden Klammern ist unterschiedlich."));
    // An error does not stay: the next formula starts as after "clear".
    EXPECT_TRUE(Answers(terminal, "3 + 4", "7"));
    terminal.Type(":quit\r");
    EXPECT_EQ(terminal.ExitStatus(), 0) << terminal.screen();
}

TEST_F(InteractiveSession, the_result_goes_back_into_the_line_to_edit_and_the_log_shows_the_last_calculation) {
    TerminalProcess terminal(kCorvala, {"-i"}, Environment());
    ASSERT_TRUE(terminal.WaitForPrompt(kPrompt));
    EXPECT_TRUE(Answers(terminal, "5+3", "8"));
    terminal.Type(":<==\r");
    ASSERT_TRUE(terminal.WaitFor("The '<==' button was clicked. \r\n"));
    // The waiting line already holds 8.000000, so typing " * 2" completes 8.000000 * 2 = 16.
    ASSERT_TRUE(terminal.WaitForPrompt("> 8.000000"));
    terminal.Type(" * 2\r");
    EXPECT_TRUE(terminal.WaitFor("\r\n16\r\n"));
    ASSERT_TRUE(terminal.WaitForPrompt("> "));
    // LB2 numbers its lines on from the first formula of the session.
    EXPECT_TRUE(
        Answers(terminal, ":log", "004:  Calculated sub-expression: 8.000000 * 2    \r\n005:  8.000000 * 2 = 16"));
    EXPECT_TRUE(Answers(terminal, ":nonsense", "corvala: unknown word ':nonsense'; :help lists the words"));
    terminal.Type(kCtrlD);
    EXPECT_EQ(terminal.ExitStatus(), 0) << terminal.screen();
}

TEST_F(InteractiveSession, arrows_recall_earlier_lines_and_ctrl_c_abandons_the_line) {
    TerminalProcess terminal(kCorvala, {"-i"}, Environment());
    ASSERT_TRUE(terminal.WaitForPrompt(kPrompt));
    EXPECT_TRUE(Answers(terminal, "6*7", "42"));
    EXPECT_TRUE(Answers(terminal, "2+2", "4"));
    terminal.Type(std::string(kUpArrow) + kUpArrow + "\r");
    EXPECT_TRUE(terminal.WaitFor("6*7\r\n42\r\n"));
    ASSERT_TRUE(terminal.WaitForPrompt("> "));
    // Waiting for the first 9 makes sure that a line is under way when the interrupt arrives.
    terminal.Type("9");
    ASSERT_TRUE(terminal.WaitFor("9"));
    terminal.Type(std::string("*9") + kCtrlC);
    EXPECT_TRUE(terminal.WaitFor("(interrupt)")) << terminal.screen();
    EXPECT_TRUE(Answers(terminal, "1+1", "2"));
    // 81 would be the answer to the abandoned 9*9; no other line here gives it.
    EXPECT_EQ(terminal.screen().find("81"), std::string::npos);
    terminal.Type(kCtrlD);
    EXPECT_EQ(terminal.ExitStatus(), 0) << terminal.screen();
}

TEST_F(InteractiveSession, a_terminal_without_a_display_gets_the_session_instead_of_the_window) {
    TerminalProcess terminal(kCorvala, {}, Environment());
    ASSERT_TRUE(
        terminal.WaitFor("corvala: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                         "the calculator runs in the terminal"));
    ASSERT_TRUE(terminal.WaitForPrompt(kPrompt));
    // Computed from left to right: 2 + 3 is 5, and 5 pow 2 is 25; binding pow first would give 11.
    EXPECT_TRUE(Answers(terminal, "2 + 3 pow 2", "25"));
    terminal.Type(kCtrlD);
    EXPECT_EQ(terminal.ExitStatus(), 0) << terminal.screen();
}

TEST(InteractiveLines, without_a_terminal_plain_lines_are_read_without_prompt) {
    const ProcessResult result =
        RunProcess(kCorvala, {"-i"}, "5+3\n:sav 2\n\nrcl2 + 1\n(1 + 2\n:prec 99\n:quit\n4+4\n");
    // The empty line prints nothing, rcl2 + 1 gives 8 + 1 = 9, and 4+4 after :quit is not
    // computed.
    EXPECT_EQ(result.out, "8\nThe 'sav2' button was clicked.  [rcl2 = 8]\n9\n");
    EXPECT_EQ(result.err,
              "corvala: The number of opening and closing brackets are different.\n"
              "corvala: :prec takes a whole number from 1 to 20\n");
    // Failed lines leave the exit code at 0 here, while --eval ends with 1.
    EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
}  // namespace corvala::testing
