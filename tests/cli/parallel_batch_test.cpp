#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.h"

namespace corvala::testing {
namespace {

namespace fs = std::filesystem;

const std::string kCorvala = CORVALA_BINARY;

// Lines of every outcome, in an order that puts failures, refusals and long formulas inside the rounds
// that the batch computes side by side and at their edges.
std::string MixedInput() {
    const std::vector<std::string> kinds = {
        "1+2*3",
        "(2+3",
        "12 * 3 + 4 $ 2",
        "5",
        "",
        "2 pow (3 XOR 5)",
        "10 : 4 + 2 sqrt - 1 : 3\r",
        "30 sin + 0.5 asin xor 7",
        "1/0",
        "rca1 + 1",
    };
    std::string longSum = "1";
    for (int i = 0; i < 2000; ++i) {
        longSum += "+1";
    }
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        input += kinds[static_cast<std::size_t>(i * 7 % 11) % kinds.size()] + "\n";
        if (i % 613 == 0) {
            input += longSum + "\n";
        }
        if (i % 997 == 5) {
            // Too long for the input field, then too long even to be read whole.
            input += std::string(30001, '1') + "\n" + std::string(200000, '2') + "\n";
        }
    }
    return input;
}

class ParallelBatch : public ::testing::Test {
protected:
    ParallelBatch() : input_(fs::temp_directory_path() / ("corvala-batch-" + std::to_string(getpid()) + ".txt")) {
        std::ofstream(input_, std::ios::binary) << MixedInput();
    }
    ~ParallelBatch() override { fs::remove(input_); }

    // Standard output and standard error through one pipe, as a terminal or "2>&1" sees them. The
    // input comes from a file, so the batch finds many lines at once.
    ProcessResult Run(std::vector<std::string> options) {
        std::string command = "exec \"$0\" --eval - --today 2026-12-16";
        for (const std::string& option : options) {
            command += " " + option;
        }
        return RunProcess("/bin/sh", {"-c", command + " < \"$1\" 2>&1", kCorvala, input_.string()});
    }

    fs::path input_;
};

TEST_F(ParallelBatch, lines_computed_side_by_side_print_what_lines_computed_in_turn_print) {
    const ProcessResult inTurn = Run({"--jobs", "1"});
    ASSERT_EQ(inTurn.exitCode, 2);
    for (const char* jobs : {"2", "3", "7"}) {
        const ProcessResult sideBySide = Run({"--jobs", jobs});
        EXPECT_EQ(sideBySide.exitCode, inTurn.exitCode) << jobs << " jobs";
        EXPECT_TRUE(sideBySide.out == inTurn.out) << jobs << " jobs: the output differs";
    }
}

TEST_F(ParallelBatch, logs_of_lines_computed_side_by_side_come_in_input_order) {
    const ProcessResult inTurn = Run({"--jobs", "1", "--log"});
    const ProcessResult sideBySide = Run({"--jobs", "2", "--log"});
    EXPECT_EQ(sideBySide.exitCode, inTurn.exitCode);
    EXPECT_TRUE(sideBySide.out == inTurn.out) << "the output differs";
}

TEST_F(ParallelBatch, goes_on_on_one_core_where_no_thread_can_be_started) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to run as another user under a limit on tasks";
    }
    // As nobody, allowed two tasks: the program and one helper, so the second of two helpers cannot
    // start. The second task also leaves room for the thread that a leak checker starts at the end.
    const ProcessResult limited = RunProcess(
        "/bin/sh", {"-c",
                    "exec setpriv --reuid=65534 --regid=65534 --clear-groups prlimit --nproc=2 \"$0\" --eval - "
                    "--jobs 3 --today 2026-12-16 < \"$1\" 2>&1",
                    kCorvala, input_.string()});
    const ProcessResult inTurn = Run({"--jobs", "1"});
    EXPECT_EQ(limited.exitCode, inTurn.exitCode);
    EXPECT_TRUE(limited.out == inTurn.out) << "the output differs: " << limited.out.substr(0, 200);
}

TEST_F(ParallelBatch, answers_every_line_and_explains_failures_in_input_order) {
    const ProcessResult result =
        RunProcess("/bin/sh", {"-c", "exec \"$0\" --eval - --jobs 2 < \"$1\"", kCorvala, input_.string()});
    const std::string input = MixedInput();
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), std::count(input.begin(), input.end(), '\n'));
    std::istringstream explanations(result.err);
    std::string line;
    int previous = 0;
    int count = 0;
    while (std::getline(explanations, line)) {
        ASSERT_TRUE(line.starts_with("corvala: ")) << line;
        const int number = std::stoi(line.substr(9));
        EXPECT_GT(number, previous) << line;
        previous = number;
        ++count;
    }
    // More than a quarter of the lines fail: "(2+3", "12 * 3 + 4 $ 2", "5", the empty line and the refusals.
    EXPECT_GT(count, 750);
}

}  // namespace
}  // namespace corvala::testing
