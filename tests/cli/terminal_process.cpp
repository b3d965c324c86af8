/*
 * Starts a program on a pseudo-terminal, sends it keys and waits for its output. Everything read
 * is collected in screen_, and consumed_ marks the end of the last text found, so each wait looks
 * only at what follows. Output is read only during the waits and in ExitStatus. Once ExitStatus
 * has collected the child, it sets pid_ to -1, which keeps the destructor from signalling or
 * waiting for a process id that may belong to another process by then.
 */
#include "terminal_process.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace corvala::testing {

namespace {

// Only a hang reaches it; a working program answers in milliseconds even under a sanitizer.
constexpr std::chrono::seconds kLimit{30};

}  // namespace

TerminalProcess::TerminalProcess(const std::string& program, const std::vector<std::string>& arguments,
                                 const EnvironmentChanges& environment) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    winsize size{};
    size.ws_row = 40;
    size.ws_col = 120;
    // The child gets the other side of the terminal as its standard input, output and error; the
    // parent keeps the main side in terminal_.
    pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        ApplyEnvironment(environment);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
}

TerminalProcess::~TerminalProcess() {
    if (pid_ > 0) {
        // Without the kill, the waitpid would block for as long as the program waits for keys.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) {
        close(terminal_);
    }
}

void TerminalProcess::Type(std::string_view keys) {
    while (!keys.empty()) {
        const ssize_t written = write(terminal_, keys.data(), keys.size());
        if (written <= 0) {
            return;
        }
        // write may take only a part of the keys; the next round sends the rest.
        keys.remove_prefix(static_cast<size_t>(written));
    }
}

bool TerminalProcess::ReadMore(int timeoutMs) {
    pollfd waiting{terminal_, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMs) != 1) {
        return false;
    }
    char buffer[4096];
    // On Linux, reading fails once the program's side is closed, so an ended program gives false
    // here.
    const ssize_t count = read(terminal_, buffer, sizeof(buffer));
    if (count <= 0) {
        return false;
    }
    screen_.append(buffer, static_cast<size_t>(count));
    return true;
}

bool TerminalProcess::WaitFor(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    for (;;) {
        // Searching again from consumed_ after each read also finds a text split over two reads.
        const size_t found = screen_.find(text, consumed_);
        if (found != std::string::npos) {
            // With "a> b> " on the screen, the first wait for "> " sets this to 3, and the second
            // finds the one at 4.
            consumed_ = found + text.size();
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadMore(static_cast<int>(left.count()))) {
            return false;
        }
    }
}

bool TerminalProcess::WaitForPrompt(std::string_view prompt) {
    if (!WaitFor(prompt)) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        // A pseudo-terminal's main side reports the settings its program made on the other side.
        termios settings{};
        if (tcgetattr(terminal_, &settings) != 0) {
            return false;
        }
        if ((settings.c_lflag & ICANON) == 0) {
            return true;
        }
        // Also serves as the pause between two checks; its result does not matter, since only the
        // terminal's settings decide.
        ReadMore(5);
    }
    return false;
}

int TerminalProcess::ExitStatus() {
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        // The program may still write its last bytes; a terminal whose program ended reads as closed.
        ReadMore(50);
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    return -1;
}

}  // namespace corvala::testing
