#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/desktop.h"

namespace corvala {

// One run of the desktop's opener (xdg-open) for one path: started without a shell, with the path's
// bytes as its only argument, in a session of its own so that a Ctrl+C in the calculator's terminal
// does not reach it or what it opens. Its exit status is collected without waiting for it.
class OpenerProcess {
public:
    // The program is looked up in PATH.
    OpenerProcess(const std::string& program, const std::filesystem::path& path);
    OpenerProcess(const OpenerProcess&) = delete;
    OpenerProcess& operator=(const OpenerProcess&) = delete;
    // An opener still running is left to run; it is reaped by whoever inherits it.
    ~OpenerProcess();

    // A descriptor that turns readable when the opener has ended; -1 when there is none to watch
    // (the opener could not be started, or the kernel offers no process descriptors: then poll Ended).
    int endedDescriptor() const { return pidFd_; }
    // True, with the answer in outcome(), once the opener has ended or could not start; never waits.
    bool Ended();
    const OpenOutcome& outcome() const { return outcome_; }

private:
    pid_t pid_ = -1;
    int pidFd_ = -1;
    bool ended_ = false;
    OpenOutcome outcome_;
};

// What xdg-open's exit status (or a start failure's errno) says.
OpenOutcome OutcomeOfExitStatus(int status);
OpenOutcome OutcomeOfStartError(int errorNumber);

}  // namespace corvala
