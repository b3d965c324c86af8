#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "run_process.h"

namespace corvala::testing {

// A program on a pseudo-terminal of its own, driven as a user at a terminal drives it: keys go in, the
// screen's bytes come out (with the terminal's "\r\n" and the line editor's echo).
class TerminalProcess {
public:
    TerminalProcess(const std::string& program, const std::vector<std::string>& arguments,
                    const EnvironmentChanges& environment);
    ~TerminalProcess();
    TerminalProcess(const TerminalProcess&) = delete;
    TerminalProcess& operator=(const TerminalProcess&) = delete;

    void Type(std::string_view keys);
    // Reads until the text has appeared in what the program wrote since the last wait that found its
    // text; false when it does not appear before the program ends or a generous limit passes (a hang).
    bool WaitFor(std::string_view text);
    // Waits for the prompt and then until the line editor has the terminal: the editor shows its prompt
    // before it switches the terminal from whole lines to single keys, and a key typed in between
    // reaches the terminal's line discipline (which turns Ctrl-C into a signal and echoes arrows).
    bool WaitForPrompt(std::string_view prompt);
    // Everything the program wrote so far.
    const std::string& screen() const { return screen_; }
    // The exit status once the program has ended; -1 when it does not end within the limit.
    int ExitStatus();

private:
    // Appends what the program writes within the wait; false when it wrote nothing more.
    bool ReadMore(int timeoutMs);

    pid_t pid_ = -1;
    int terminal_ = -1;
    std::string screen_;
    size_t consumed_ = 0;
};

}  // namespace corvala::testing
