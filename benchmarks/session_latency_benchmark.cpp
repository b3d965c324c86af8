/*
 * Times the round trip from keys written to a pseudo-terminal to the matching text read back from
 * it. Each benchmark function starts one child process and keeps it for its whole loop, so the
 * program's start is not timed. What is read gathers in one buffer, and each wait consumes it up
 * to its match, so lines are sent one at a time.
 */
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

// The interactive session as a user meets it: `corvala -i` on a pseudo-terminal, the line editor in
// between. One iteration types a formula with Return and waits until its answer is on the screen.
namespace {

class Session {
public:
    Session() {
        pid_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            setenv("TERM", "xterm", 1);
            unsetenv("DISPLAY");
            unsetenv("LANG");
            unsetenv("LC_ALL");
            unsetenv("LC_MESSAGES");
            execl(CORVALA_BINARY, "corvala", "-i", static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit skips the exit handlers and unflushed output
            // copied from the benchmark process.
            _exit(127);
        }
        WaitFor("> ");
    }
    ~Session() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(terminal_);
    }

    // False when the answer does not come (the program ended).
    bool Answer(std::string_view line, std::string_view answer) {
        std::string keys(line);
        keys += '\r';
        if (write(terminal_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
            return false;
        }
        // The line break before and the prompt after keep the echo of the typed keys from
        // matching: for 1+1 the wait is for "\r\n2\r\n> ".
        std::string expected = "\r\n";
        expected += answer;
        expected += "\r\n> ";
        return WaitFor(expected);
    }

private:
    bool WaitFor(std::string_view text) {
        for (;;) {
            const size_t found = screen_.find(text);
            if (found != std::string::npos) {
                // Text after the match stays for the next wait; without the erase, an earlier
                // equal answer would match at once.
                screen_.erase(0, found + text.size());
                return true;
            }
            pollfd waiting{terminal_, POLLIN, 0};
            char buffer[4096];
            ssize_t count = 0;
            // The 10 seconds bound each wait for more output, not the whole answer.
            if (poll(&waiting, 1, 10000) != 1 || (count = read(terminal_, buffer, sizeof(buffer))) <= 0) {
                return false;
            }
            screen_.append(buffer, static_cast<size_t>(count));
        }
    }

    pid_t pid_ = -1;
    int terminal_ = -1;
    std::string screen_;
};

constexpr std::string_view kTestFormula =
    "(((((Pi 2dg sin+1)pw2+4)*27)+(17*3*2.718E0)cos)sqrt)+      123456 + 0.12345atah ";

// range(0): formulas answered before the measurement starts, to show that a long session does not
// slow down each answer.
void BM_SessionAnswersAFormula(benchmark::State& state) {
    Session session;
    for (int64_t i = 0; i < state.range(0); ++i) {
        if (!session.Answer("1+1", "2")) {
            state.SkipWithError("the session gave no answer");
            return;
        }
    }
    for (auto _ : state) {
        if (!session.Answer(kTestFormula, "123467.711")) {
            state.SkipWithError("the session gave no answer");
            return;
        }
    }
}
// Real time, because the child process does the computing and its processor time is not counted in
// the benchmark's own.
BENCHMARK(BM_SessionAnswersAFormula)->Arg(0)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SessionAnswersASum(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        if (!session.Answer("1+1", "2")) {
            state.SkipWithError("the session gave no answer");
            return;
        }
    }
}
BENCHMARK(BM_SessionAnswersASum)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SessionAnswersAButtonWord(benchmark::State& state) {
    Session session;
    // Gives the 8 that the awaited text below quotes.
    session.Answer("5+3", "8");
    for (auto _ : state) {
        if (!session.Answer(":sav 2", "The 'sav2' button was clicked.  [rcl2 = 8]")) {
            state.SkipWithError("the session gave no answer");
            return;
        }
    }
}
BENCHMARK(BM_SessionAnswersAButtonWord)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
