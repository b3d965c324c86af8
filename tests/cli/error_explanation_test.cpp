/*
 * Checks the explanations on standard error when a formula fails. Each locale case runs the
 * program twice: once with an unbalanced formula to see the language, once with a decimal comma to
 * see that numbers stay the same. The remaining tests feed formulas to --eval and look at the
 * output streams and the exit code, so that a lost answer line, a wrong line number or a message
 * printed despite --quiet shows up.
 */
#include <gtest/gtest.h>

#include "run_process.h"

namespace corvala::testing {
namespace {

const std::string kCorvala = CORVALA_BINARY;
const std::string kEnglish = "corvala: The number of opening and closing brackets are different.\n";
const std::string kGerman = "corvala: Die Anzahl der öffnenden und schließenden Klammern ist unterschiedlich.\n";

struct LocaleCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    EnvironmentChanges environment;
    std::vector<std::string> arguments;
    std::string explanation;
};

class LanguageOfMessages : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageOfMessages, follows_the_locale_unless_chosen) {
    // A bare name removes the variable. Without this the tester's own LC_ALL would outrank what a
    // case sets; the case's entries follow so that they win.
    EnvironmentChanges environment{"LC_ALL", "LC_MESSAGES", "LANG"};
    environment.insert(environment.end(), GetParam().environment.begin(), GetParam().environment.end());
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--eval", "(3,5 + 4"});
    const ProcessResult result = RunProcess(kCorvala, arguments, {}, environment);
    EXPECT_EQ(result.err, GetParam().explanation);
    EXPECT_EQ(result.exitCode, 1);
    // Numbers never follow the locale: the decimal comma is read as a point in any language.
    const ProcessResult number = RunProcess(kCorvala, {"--eval", "2,5 * 2"}, {}, environment);
    // 2.5 * 2 is 5; a comma dropped from the number would give 25 * 2 = 50.
    EXPECT_EQ(number.out, "5\n");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, LanguageOfMessages,
    ::testing::Values(LocaleCase{"no_locale", {}, {}, kEnglish},
                      LocaleCase{"german_lang", {"LANG=de_DE.UTF-8"}, {}, kGerman},
                      LocaleCase{"austrian_lang", {"LANG=de_AT"}, {}, kGerman},
                      LocaleCase{"english_lang", {"LANG=en_GB.UTF-8"}, {}, kEnglish},
                      LocaleCase{"messages_before_lang", {"LANG=en_US.UTF-8", "LC_MESSAGES=de_CH.UTF-8"}, {}, kGerman},
                      LocaleCase{"all_before_messages", {"LC_MESSAGES=de_DE.UTF-8", "LC_ALL=C"}, {}, kEnglish},
                      LocaleCase{"empty_messages_is_unset", {"LC_MESSAGES=", "LANG=de_DE.UTF-8"}, {}, kGerman},
                      LocaleCase{"option_before_locale", {"LANG=de_DE.UTF-8"}, {"--language", "English"}, kEnglish},
                      LocaleCase{"option_without_locale", {}, {"--language=Deutsch"}, kGerman}),
    [](const ::testing::TestParamInfo<LocaleCase>& testCase) { return testCase.param.name; });

TEST(ErrorExplanation, batch_mode_names_the_input_line_and_quiet_keeps_standard_error_empty) {
    const std::string input = "1+1\n(2+1\n\n2^10\n2 + 3 # 4\n3*3\n";
    const ProcessResult result = RunProcess(kCorvala, {"--eval", "-"}, input);
    EXPECT_EQ(result.out, "2\n\n0\n\n\n9\n");
    EXPECT_EQ(result.err,
              "corvala: 2: The number of opening and closing brackets are different.\n"
              "corvala: 4: Nothing was computed: the formula holds no operation.\n"
              "corvala: 5: An invalid character was recognized within the user input field. The invalid character "
              "was: #\n");
    EXPECT_EQ(result.exitCode, 1);

    const ProcessResult quiet = RunProcess(kCorvala, {"--quiet", "--eval", "-"}, input);
    // Quiet drops the explanations only; the blank answers and the exit code still tell of the
    // failures.
    EXPECT_EQ(quiet.out, result.out);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.exitCode, 1);
    const ProcessResult quietGerman = RunProcess(kCorvala, {"--eval", "2^10", "--quiet", "--language", "Deutsch"});
    EXPECT_EQ(quietGerman.err, "");
    EXPECT_EQ(quietGerman.exitCode, 1);
}

TEST(ErrorExplanation, nothing_computed_is_explained_in_german_too) {
    const ProcessResult result = RunProcess(kCorvala, {"--language", "Deutsch", "--eval", "2^10"});
    EXPECT_EQ(result.out, "\n");
    EXPECT_EQ(result.err, "corvala: Es wurde nichts berechnet: Die Formel enthält keine Rechenoperation.\n");
    EXPECT_EQ(result.exitCode, 1);
}

}  // namespace
}  // namespace corvala::testing
