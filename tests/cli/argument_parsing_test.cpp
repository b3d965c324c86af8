/*
 * Starts the built corvala program with one argument list after another and compares its output,
 * error output and exit code. Two tables drive most of it: accepted command lines must give a
 * result, a silent standard error and exit code 0, while usage errors must give a message, no
 * output and exit code 2. The remaining tests cover help and version, formulas that look like
 * window switches, and the registration, which is carried out in a temporary data folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "run_process.h"

namespace corvala::testing {
namespace {

// The build passes the program's path in as a macro.
const std::string kCorvala = CORVALA_BINARY;
// Follows the message of each usage error, so a change of this wording shows in the whole
// UsageErrors table.
constexpr const char* kHint = "Try 'corvala --help' for more information.\n";

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores, as GoogleTest demands.
struct AcceptedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string output;
};

class AcceptedArguments : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedArguments, are_read_as_gnu_programs_read_them) {
    const ProcessResult result = RunProcess(kCorvala, GetParam().arguments);
    EXPECT_EQ(result.out, GetParam().output);
    // A mere warning on standard error fails the case, even when the result is right.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

// The cases fix how a value reaches its option: after an equals sign, as the next argument, or
// behind a shortened name such as "--prec". The argument after "--eval" is its formula even with a
// leading minus, so "-5+1" gives -4. The precision shows in the digits: 1/3+0 gives 0.33333 with 5
// and 0.3333333 with 7. The year 2000 has a leap day because it divides by 400.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, AcceptedArguments,
    ::testing::Values(AcceptedCase{"value_after_an_equals_sign", {"--eval=2+3"}, "5\n"},
                      AcceptedCase{"every_valued_option_with_equals_signs",
                                   {"--precision=5", "--base=dec", "--language=Deutsch", "--eval=1/3+0"},
                                   "0.33333\n"},
                      AcceptedCase{"unique_abbreviation", {"--prec", "7", "--ev", "1/3+0"}, "0.3333333\n"},
                      AcceptedCase{"a_formula_that_starts_with_a_minus", {"--eval", "-5+1"}, "-4\n"},
                      AcceptedCase{"double_dash_ends_the_options", {"--eval", "1+1", "--"}, "2\n"},
                      AcceptedCase{"a_leap_day", {"--today", "2024-02-29", "--eval", "1+1"}, "2\n"},
                      AcceptedCase{"a_leap_day_of_a_400th_year", {"--today", "2000-02-29", "--eval", "1+1"}, "2\n"}),
    [](const ::testing::TestParamInfo<AcceptedCase>& testCase) { return testCase.param.name; });

// The message is only the middle of the expected text; the test adds the program's name in front
// and the hint behind.
struct UsageErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

class UsageErrors : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(UsageErrors, name_the_argument_in_one_line_then_point_to_help_and_exit_with_2) {
    const ProcessResult result = RunProcess(kCorvala, GetParam().arguments);
    EXPECT_EQ(result.err, "corvala: " + GetParam().message + "\n" + kHint);
    // Nothing may be computed before all arguments are checked: in "--eval 1 --bogus" the error
    // comes after a valid formula, and still no result is printed.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.exitCode, 2);
}

// Several cases sit right at a limit: 0 for a precision from 1 to 20, and 0 and 257 for jobs from
// 1 to 256. In the group "-ix" only "-x" is reported, as the message names the letter at fault and
// not the whole group. "--l" fits both "--log" and "--language", and the message lists them in
// that order. 1900 divides by 100 but not by 400, so it has no leap day. A window switch beside a
// formula is an error, whereas the same word as the value of "--eval" is a formula.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, UsageErrors,
    ::testing::Values(
        UsageErrorCase{"unknown_option_before_a_formula", {"--bogus", "--eval", "1"}, "unknown option '--bogus'"},
        UsageErrorCase{"unknown_option_after_a_formula", {"--eval", "1", "--bogus"}, "unknown option '--bogus'"},
        UsageErrorCase{"unknown_option_alone", {"--bogus"}, "unknown option '--bogus'"},
        UsageErrorCase{"unknown_short_option", {"-x", "--eval", "1"}, "unknown option '-x'"},
        UsageErrorCase{"unknown_short_option_in_a_group", {"-ix"}, "unknown option '-x'"},
        UsageErrorCase{"stray_argument", {"--eval", "1", "2"}, "unexpected argument '2'"},
        UsageErrorCase{"stray_argument_after_double_dash", {"--", "--eval"}, "unexpected argument '--eval'"},
        UsageErrorCase{
            "value_for_an_option_without_one", {"--log=yes", "--eval", "1"}, "option '--log' takes no value"},
        UsageErrorCase{"ambiguous_abbreviation",
                       {"--l", "--eval", "1"},
                       "option '--l' is ambiguous; possibilities: '--log' '--language'"},
        UsageErrorCase{"missing_formula", {"--eval"}, "option '--eval' needs a formula, or - for standard input"},
        UsageErrorCase{"missing_script", {"--script"}, "option '--script' needs a file, or - for standard input"},
        UsageErrorCase{"precision_0",
                       {"--precision", "0", "--eval", "1"},
                       "--precision takes a whole number from 1 to 20, not '0'"},
        UsageErrorCase{"precision_with_equals_sign_and_a_fraction",
                       {"--precision=2.5", "--eval", "1"},
                       "--precision takes a whole number from 1 to 20, not '2.5'"},
        UsageErrorCase{"jobs_0", {"--jobs", "0", "--eval", "-"}, "--jobs takes a whole number from 1 to 256, not '0'"},
        UsageErrorCase{
            "jobs_beyond_256", {"--jobs=257", "--eval", "-"}, "--jobs takes a whole number from 1 to 256, not '257'"},
        UsageErrorCase{"octal_base", {"--base", "oct", "--eval", "1"}, "--base takes dec, hex or bin, not 'oct'"},
        UsageErrorCase{"unknown_language",
                       {"--language", "Francais", "--eval", "1"},
                       "--language takes English or Deutsch, not 'Francais'"},
        UsageErrorCase{"thirty_first_of_february",
                       {"--today", "2023-02-31", "--eval", "1"},
                       "--today takes a date that exists, as YYYY-MM-DD, not '2023-02-31'"},
        UsageErrorCase{"leap_day_of_a_common_year",
                       {"--today", "2023-02-29", "--eval", "1"},
                       "--today takes a date that exists, as YYYY-MM-DD, not '2023-02-29'"},
        UsageErrorCase{"leap_day_of_a_century_year",
                       {"--today", "1900-02-29", "--eval", "1"},
                       "--today takes a date that exists, as YYYY-MM-DD, not '1900-02-29'"},
        UsageErrorCase{"thirty_first_of_april",
                       {"--today", "2024-04-31", "--eval", "1"},
                       "--today takes a date that exists, as YYYY-MM-DD, not '2024-04-31'"},
        UsageErrorCase{"month_13",
                       {"--today", "2024-13-01", "--eval", "1"},
                       "--today takes a date that exists, as YYYY-MM-DD, not '2024-13-01'"},
        UsageErrorCase{"two_modes",
                       {"--eval", "1", "--script", "-"},
                       "only one of --eval, --script and --interactive can be given"},
        UsageErrorCase{"a_window_switch_with_a_formula",
                       {"--eval", "1", "-Register"},
                       "'-Register' is a switch of the window; it does not go with --eval"}),
    [](const ::testing::TestParamInfo<UsageErrorCase>& testCase) { return testCase.param.name; });

TEST(CommandLine, help_and_version_answer_on_standard_output) {
    // "--he" checks that a shortened name works for an option without a value too.
    for (const char* help : {"--help", "-h", "--he"}) {
        const ProcessResult result = RunProcess(kCorvala, {help});
        EXPECT_EQ(result.exitCode, 0) << help;
        // rfind with position 0 matches only at the start of the text, so the rest of the usage
        // text may change freely.
        EXPECT_EQ(result.out.rfind("Usage: corvala", 0), 0u) << help;
        EXPECT_EQ(result.err, "") << help;
    }
    const ProcessResult version = RunProcess(kCorvala, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Only the name and the space are compared, so a new version number does not break the test.
    EXPECT_EQ(version.out.rfind("corvala ", 0), 0u);
}

// The place of an argument decides, not its look: what follows "--eval", its abbreviation or its
// equals sign is the formula. Exit code 1 and the empty output line show that it was read as a
// formula that failed; a usage error would give 2 and no output.
TEST(CommandLine, a_formula_is_never_taken_for_a_window_switch) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--eval", "-Register"}, {"--eval=-Register"}, {"--ev", "-Embedding"}}) {
        const ProcessResult result = RunProcess(kCorvala, arguments);
        EXPECT_EQ(result.out, "\n") << arguments.back();
        EXPECT_EQ(result.err, "corvala: Nothing was computed: the formula holds no operation.\n") << arguments.back();
        EXPECT_EQ(result.exitCode, 1);
    }
}

// The registration needs no display; it is done by the window program, which the launcher starts with
// exactly the window's switches.
TEST(CommandLine, the_window_switches_reach_the_window_program_in_any_spelling) {
    // The window program is expected in the same folder as corvala.
    const std::filesystem::path window = std::filesystem::path(kCorvala).parent_path() / "corvala-window";
    if (!std::filesystem::exists(window)) {
        GTEST_SKIP() << "the window program is not built";
    }
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("corvala-switches-" + std::to_string(getpid()));
    // D-Bus looks for the service files of the session in this subfolder of the data folder, so
    // the file's presence shows whether the registration is in place.
    const std::filesystem::path activation = data / "dbus-1" / "services" / "Calculator.Application.service";
    // XDG_DATA_HOME leads the registration into the test's own folder and away from the user's.
    const EnvironmentChanges environment{"XDG_DATA_HOME=" + data.string(), "DISPLAY", "WAYLAND_DISPLAY",
                                         "QT_QPA_PLATFORM"};
    // Each pass also unregisters, so the next spelling cannot succeed on a file left by the one
    // before.
    for (const char* registration : {"-Register", "--REGSERVER", "/register"}) {
        const ProcessResult registered = RunProcess(kCorvala, {registration}, {}, environment);
        EXPECT_EQ(registered.exitCode, 0) << registration << registered.err;
        EXPECT_TRUE(std::filesystem::exists(activation)) << registration;
        const ProcessResult unregistered = RunProcess(kCorvala, {"/UnRegServer"}, {}, environment);
        EXPECT_EQ(unregistered.exitCode, 0) << unregistered.err;
        EXPECT_FALSE(std::filesystem::exists(activation)) << registration;
    }
    // Reached after failed checks too, as EXPECT does not leave the test.
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace corvala::testing
