/*
 * Runs the corvala program as a user would and checks what it calculates, logs and refuses. A
 * table covers single formulas; further tests feed formulas or a script through standard input and
 * replay the stored scripts. In these tests exit code 0 stands for a result, 1 for a formula that
 * could not be computed and 2 for input that was refused, with the reason on standard error. A
 * failed formula still takes up a line of output, so results stay in step with their formulas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_process.h"

namespace corvala::testing {
namespace {

const std::string kCorvala = CORVALA_BINARY;
// Holds the .script files and, beside each, the .expected file with its transcript.
const std::filesystem::path kScripts = CORVALA_SCRIPTS;

ProcessResult Corvala(const std::vector<std::string>& arguments, const std::string& input = {}) {
    return RunProcess(kCorvala, arguments, input);
}

// A case with a result leaves the explanation out, and the test then demands an empty standard
// error.
struct EvalCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string output;
    int exitCode;
    // What standard error says about a formula without a result.
    std::string explanation = {};
};

class Eval : public ::testing::TestWithParam<EvalCase> {};

TEST_P(Eval, prints_the_result_field_and_explains_a_failure_on_standard_error) {
    const ProcessResult result = Corvala(GetParam().arguments);
    EXPECT_EQ(result.out, GetParam().output);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_EQ(result.err, GetParam().explanation.empty() ? "" : "corvala: " + GetParam().explanation + "\n");
}

// Operators are applied without the usual ranks: 2 + 3 pow 2 is (2 + 3) squared, 25 and not 11. A
// negative number in binary is shown in two's complement, so -1 gives 64 ones. The sum from 1 to
// 1E12 is 500000000000500000000000, which a double cannot hold, hence the odd digits of its
// nearest neighbour. Infinity counts as a result with exit code 0. The bytes EF BF BD are the
// UTF-8 form of the replacement character U+FFFD, which stands in for input that is not valid
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Eval,
    ::testing::Values(
        EvalCase{"pow_binds_more_weakly_than_plus", {"--eval", "2 + 3 pow 2"}, "25\n", 0},
        EvalCase{"test_formula_1",
                 {"--eval",
                  "-13+(-17-45tan sqrt epw pw2 2pw lg2 lg10-((33-11-18)sqrt*8)-5pw2)*(-37pow     -1) + 13 "
                  "epw lg2 lg10 pw2 2pw gdm sqrt tan "},
                 "-11.387\n",
                 0},
        EvalCase{"test_formula_2",
                 {"--eval", "(((((Pi 2dg sin+1)pw2+4)*27)+(17*3*2.718E0)cos)sqrt)+      123456 + 0.12345atah "},
                 "123467.711\n",
                 0},
        EvalCase{"test_formula_3",
                 {"--eval",
                  "(45tan+17)+(452dg*(((127.123456789 2dg+0.707asin+1+23)pw2+4)*27)+(17*3*2.718E0)cos)sqrt "
                  "+ (5 AND 387)+45sin+1+ "},
                 "1939977.772\n",
                 0},
        EvalCase{"unbalanced_brackets_end_in_error",
                 {"--eval", "(3 + 4"},
                 "\n",
                 1,
                 "The number of opening and closing brackets are different."},
        EvalCase{"sign_before_a_bracket", {"--eval", "2 * -(3+4)"}, "-14\n", 0},
        EvalCase{"bracket_without_operation", {"--eval", "(5) + (-5) * 2"}, "-5\n", 0},
        EvalCase{"negative_hexadecimal", {"--eval", "-hFF + 0"}, "-255\n", 0},
        // The reported operand goes on as "no value" (1e307), as every unconvertible operand does.
        EvalCase{"number_glued_to_a_bracket_is_an_error",
                 {"--eval", "2(3+4)"},
                 "9999999999999999860310597602564577717002641838126363875249660735883565852672743849064846414"
                 "22896066678"
                 "6379280392654615393353172850252103336275952370615397010730691664689375178569039851073146339"
                 "64162326607"
                 "1126720011020169553304018596457812688561947201171488461172921822139066929851282122002676667"
                 "750021070848"
                 ".000\n",
                 1,
                 "The forwarded operand could not be converted into a double value."},
        EvalCase{"precision_and_base", {"--precision", "10", "--eval", "1/3+0"}, "0.3333333333\n", 0},
        EvalCase{"hexadecimal_result", {"--base", "hex", "--eval", "255 AND 15"}, "0xF\n", 0},
        EvalCase{"binary_result",
                 {"--base", "bin", "--eval", "-1 * 1"},
                 "1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111\n",
                 0},
        EvalCase{"infinity_renders_readably", {"--eval", "1 : 0"}, "inf\n", 0},
        EvalCase{"huge_factorial_returns", {"--eval", "1E15 fac"}, "inf\n", 0},
        EvalCase{"huge_sum_returns", {"--eval", "1 sum 1E12"}, "500000000000500019757056.000\n", 0},
        EvalCase{"a_number_alone_is_no_calculation", {"--eval", "42"}, "42\n", 0},
        EvalCase{"empty_formula", {"--eval", ""}, "0\n", 0},
        EvalCase{"invalid_character",
                 {"--eval", "2 + 3 # 4"},
                 "\n",
                 1,
                 "An invalid character was recognized within the user input field. The invalid character was: #"},
        EvalCase{"non_utf8_bytes",
                 {"--eval", "2 + \xff\xfe 3"},
                 "\n",
                 1,
                 "An invalid character was recognized within the user input field. The invalid character "
                 "was: \xef\xbf\xbd"},
        EvalCase{"a_formula_without_an_operation_computes_nothing",
                 {"--eval", "2^10"},
                 "\n",
                 1,
                 "Nothing was computed: the formula holds no operation."},
        EvalCase{"a_trailing_operator_alone_leaves_nothing_to_compute",
                 {"--eval", "7 +"},
                 "\n",
                 1,
                 "Nothing was computed: the formula holds no operation."}),
    [](const ::testing::TestParamInfo<EvalCase>& testCase) { return testCase.param.name; });

TEST(CommandLine, log_explains_the_error_in_lb1) {
    const ProcessResult result = Corvala({"--log", "--eval", "(3 + 4"});
    // The log does not change the exit code of a failed formula.
    EXPECT_EQ(result.exitCode, 1);
    // The searched texts include the line end, so nothing may follow the message, while other log
    // lines may come and go.
    EXPECT_NE(result.out.find("LB2 001:  An error has occurred during formula processing => for details see left "
                              "listbox.\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("LB1 004:  The number of opening and closing brackets are different.\n"),
              std::string::npos);
}

TEST(CommandLine, german_log) {
    const ProcessResult result = Corvala({"--log", "--language", "Deutsch", "--eval", "1+1"});
    // Compares the first line only; without a line end, find returns npos and substr takes the
    // whole output.
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
              "LB1 001:  Das Formelparsing wurde aufgrund der folgenden Bedingung aktiviert:  Der Inhalt des "
              "Benutzer-Eingabefelds wurde über die Tastatur geändert.");
}

TEST(CommandLine, standard_input_gives_one_line_per_line_in_fresh_calculators) {
    std::string longest;
    // 14999 times "1+" and the final "1" make 29999 characters, just within the limit of 30000,
    // and add up to 15000.
    for (int i = 0; i < 14999; ++i) {
        longest += "1+";
    }
    const ProcessResult result = Corvala({"--eval", "-"}, "1+1\n\n(2+1\n2*3\r\n" + longest + "1\n");
    std::istringstream lines(result.out);
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);) {
        out.push_back(line);
    }
    // ASSERT leaves the test here, as the accesses below would run past the end of a shorter list.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], "2");
    EXPECT_EQ(out[1], "0");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], "6");
    EXPECT_EQ(out[4], "15000");
    // One failed line decides the exit code, although the lines after it succeed.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "corvala: 3: The number of opening and closing brackets are different.\n");
}

TEST(CommandLine, a_formula_longer_than_the_input_field_is_refused) {
    // 30001 characters are one too many. The refused line gives an empty line and the one after it
    // is still computed.
    const ProcessResult result = Corvala({"--eval", "-"}, "1+1\n" + std::string(30001, '1') + "\n2+2\n");
    EXPECT_EQ(result.out, "2\n\n4\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "corvala: 2: the formula is longer than the input field's 30000 characters\n");
    // A formula given as an argument is refused the same way, but its message has no line number.
    const ProcessResult single = Corvala({"--eval", std::string(30001, '1')});
    EXPECT_EQ(single.out, "\n");
    EXPECT_EQ(single.exitCode, 2);
    EXPECT_EQ(single.err, "corvala: the formula is longer than the input field's 30000 characters\n");
}

TEST(CommandLine, a_script_with_an_unknown_action_names_its_line) {
    const ProcessResult result = Corvala({"--script", "-"}, "button 1005\n# fine\nfly away\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "corvala: -, line 3: unknown action: fly away\n");
    // The transcript is printed while the actions play, but not one is played from a faulty script.
    EXPECT_EQ(result.out, "");
}

TEST(CommandLine, scripts_reproduce_their_transcripts) {
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kScripts)) {
        if (entry.path().extension() != ".script") {
            continue;
        }
        std::filesystem::path expectedFile = entry.path();
        expectedFile.replace_extension(".expected");
        // Read as binary, so that line ends are compared byte for byte. A missing file reads as
        // empty text, which fails any script that prints something.
        std::ifstream in(expectedFile, std::ios::binary);
        std::stringstream expected;
        expected << in.rdbuf();
        // A fixed day keeps transcripts that depend on the date the same whenever the test runs.
        const ProcessResult result = Corvala({"--today", "2026-12-16", "--script", entry.path().string()});
        EXPECT_EQ(result.out, expected.str()) << entry.path().filename();
        ++played;
    }
    // Without this, a folder that holds no scripts would pass unnoticed.
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace corvala::testing
