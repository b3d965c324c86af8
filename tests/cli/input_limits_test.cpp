/*
 * Checks that overlong, endless or unreadable input is reported instead of being collected or
 * stopping the lines after it. Tests that hand over all input at once use RunProcess; those that
 * must see an answer while the input is still open, or that never reach its end, use CoProcess.
 * There a forked child runs the program on two pipes, Send writes a line, Receive waits for a
 * given text and discards what came before it, and ExitStatus collects the child after CloseInput.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "run_process.h"

namespace corvala::testing {
namespace {

const std::string kCorvala = CORVALA_BINARY;
// Only a hang or a program that holds its answers back reaches it.
constexpr int kLimitMs = 30000;

// The program with pipes on both ends, fed one line at a time as a co-process is.
class CoProcess {
public:
    explicit CoProcess(const std::vector<std::string>& arguments) {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // Standard error shares the pipe with standard output, so Receive can check the order
            // of an answer and its explanation.
            dup2(out[1], 2);
            // A write end left open in the child would keep its own input from ever ending.
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(kCorvala.c_str())};
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            execv(kCorvala.c_str(), argv.data());
            // _exit leaves out the exit handlers and buffered output copied from the test process;
            // a failed start shows as status 127.
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toProgram_ = in[1];
        fromProgram_ = out[0];
    }
    // Ends a program that is still running, as after a failed assertion. pid_ is -1 once
    // ExitStatus has collected the child, so no reused process id is killed.
    ~CoProcess() {
        CloseInput();
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(fromProgram_);
    }

    void Send(const std::string& text) {
        EXPECT_EQ(write(toProgram_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void CloseInput() {
        if (toProgram_ >= 0) {
            close(toProgram_);
            toProgram_ = -1;
        }
    }
    // Reads until the text has come; false when it does not come while the input stays open.
    bool Receive(const std::string& text) {
        // Fixed once, so output that trickles in without the text cannot extend the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMs);
        while (received_.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd waiting{fromProgram_, POLLIN, 0};
            char buffer[4096];
            ssize_t count = 0;
            // The time left is tested first because a negative timeout would make poll wait
            // without end. A count of 0 means that the program's output has ended.
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1 ||
                (count = read(fromProgram_, buffer, sizeof(buffer))) <= 0) {
                return false;
            }
            received_.append(buffer, static_cast<size_t>(count));
        }
        received_.erase(0, received_.find(text) + text.size());
        return true;
    }
    int ExitStatus() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int toProgram_ = -1;
    int fromProgram_ = -1;
    std::string received_;
};

TEST(Streaming, each_answer_comes_before_the_next_line_is_sent) {
    CoProcess calculator({"--eval", "-"});
    calculator.Send("1+1\n");
    ASSERT_TRUE(calculator.Receive("2\n"));
    calculator.Send("(2+3\n");
    // The leading line feed is the blank answer to the failed line; it precedes the explanation.
    ASSERT_TRUE(calculator.Receive("\ncorvala: 2: The number of opening and closing brackets are different.\n"));
    calculator.Send("2*3\n");
    ASSERT_TRUE(calculator.Receive("6\n"));
    calculator.CloseInput();
    EXPECT_EQ(calculator.ExitStatus(), 1);
}

TEST(InputLimits, a_huge_line_is_skipped_and_reported_and_the_next_line_is_computed) {
    const std::string huge(20'000'000, '1');
    const ProcessResult result = RunProcess(kCorvala, {"--eval", "-"}, "1+1\n" + huge + "\n2+2\n" + huge);
    EXPECT_EQ(result.out, "2\n\n4\n\n");
    EXPECT_EQ(result.err,
              "corvala: 2: the formula is longer than the input field's 30000 characters\n"
              "corvala: 4: the formula is longer than the input field's 30000 characters\n");
    EXPECT_EQ(result.exitCode, 2);
}

TEST(InputLimits, the_longest_formula_in_three_byte_characters_still_reaches_the_calculator) {
    // 30,000 characters of three bytes each: read whole, then refused by the field's own count only
    // when one more character comes.
    std::string longest;
    for (int i = 0; i < 30000; ++i) {
        longest += "\xe2\x82\xac";
    }
    // The first line is 90,000 bytes and gets as far as the calculator's own complaint; the second
    // has 30,001 characters and is refused, so the limit counts characters, not bytes.
    const ProcessResult result = RunProcess(kCorvala, {"--eval", "-"}, longest + "\n" + longest + "1\n");
    EXPECT_EQ(result.out, "\n\n");
    EXPECT_EQ(result.err,
              "corvala: 1: Nothing was computed: the formula holds no operation.\n"
              "corvala: 2: the formula is longer than the input field's 30000 characters\n");
}

TEST(InputLimits, a_script_that_is_a_folder_is_a_usage_error_naming_it) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const ProcessResult result = RunProcess(kCorvala, {"--script", folder.string()});
    EXPECT_EQ(result.err, "corvala: '" + folder.string() + "' is a folder, not a script\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.exitCode, 2);
    const ProcessResult missing = RunProcess(kCorvala, {"--script", "/nonexistent/actions.txt"});
    EXPECT_EQ(missing.err, "corvala: cannot read '/nonexistent/actions.txt': No such file or directory\n");
    EXPECT_EQ(missing.exitCode, 2);
}

TEST(InputLimits, a_huge_script_line_is_skipped_and_the_next_action_played) {
    const ProcessResult result =
        RunProcess(kCorvala, {"--script", "-"}, "button 1005\ntype " + std::string(5'000'000, '7') + "\nbutton 1000\n");
    EXPECT_EQ(result.err, "corvala: -, line 2: longer than 90016 bytes; skipped\n");
    // No 7 from the long line stands in the input, which shows that it was dropped whole.
    EXPECT_NE(result.out.find("INPUT 51\n"), std::string::npos) << result.out.substr(0, 2000);
    EXPECT_EQ(result.exitCode, 2);
}

// /dev/zero is one line without end: the program must say so at the limit instead of collecting it.
TEST(InputLimits, a_script_without_line_ends_is_reported_at_the_limit) {
    // Such a script never ends, so the test leaves stopping the program to the destructor.
    CoProcess calculator({"--script", "/dev/zero"});
    EXPECT_TRUE(calculator.Receive("corvala: /dev/zero, line 1: longer than 90016 bytes; skipped\n"));
}

}  // namespace
}  // namespace corvala::testing
