/*
 * Spawns a program with one path argument and later turns its end into an OpenOutcome. The
 * constructor either records a start failure as already ended or opens a process descriptor to
 * watch. Ended polls without blocking and stores the outcome once; until it returns true, outcome
 * holds only its default value.
 */
#include "window_logic/opener_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace corvala {

namespace {

// xdg-open's exit statuses.
constexpr int kMissingFile = 2;
constexpr int kNoTool = 3;
// What a shell reports for a program it found but could not run.
constexpr int kCannotRun = 126;
// A child killed by signal 9 is thus reported as 137, the way shells do.
constexpr int kSignalBase = 128;

}  // namespace

OpenOutcome OutcomeOfExitStatus(int status) {
    switch (status) {
        case 0: return {OpenOutcome::Result::Opened, 0};
        case kMissingFile: return {OpenOutcome::Result::NotFound, status};
        case kNoTool: return {OpenOutcome::Result::NoApplication, status};
        default: return {OpenOutcome::Result::Failed, status};
    }
}

OpenOutcome OutcomeOfStartError(int errorNumber) {
    // Only ENOENT means the opener itself is absent; other start errors share one status, and the
    // errno value is not kept.
    return errorNumber == ENOENT ? OpenOutcome{OpenOutcome::Result::OpenerMissing, 0}
                                 : OpenOutcome{OpenOutcome::Result::Failed, kCannotRun};
}

OpenerProcess::OpenerProcess(const std::string& program, const std::filesystem::path& path) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The calculator's handled and blocked signals are its own business; the opener starts clean.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask and default-signal sets above take effect only through these flags. SETSID detaches
    // the child from the terminal's session.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Nothing it starts may read the terminal the calculator was started from.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // The argument array needs writable char pointers, hence local copies that outlive the spawn
    // call.
    std::string programName = program;
    std::string argument = path.native();
    char* arguments[] = {programName.data(), argument.data(), nullptr};
    // posix_spawnp returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&pid_, programName.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        pid_ = -1;
        ended_ = true;
        outcome_ = OutcomeOfStartError(error);
        return;
    }
    // A failed call returns -1, which is also the "nothing to watch" value, so no separate check
    // is needed.
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
}

OpenerProcess::~OpenerProcess() {
    if (pidFd_ >= 0) {
        close(pidFd_);
    }
}

bool OpenerProcess::Ended() {
    // Once reaped, the process id may be reused, so waitpid must not run again.
    if (ended_) {
        return true;
    }
    int status = 0;
    const pid_t reaped = waitpid(pid_, &status, WNOHANG);
    // Zero means still running. An interrupted call is treated the same, and the next poll asks
    // again.
    if (reaped == 0 || (reaped < 0 && errno == EINTR)) {
        return false;
    }
    ended_ = true;
    if (reaped < 0) {
        // Reaped elsewhere: nothing is known, so nothing is reported.
        outcome_ = {};
    } else if (WIFEXITED(status)) {
        outcome_ = OutcomeOfExitStatus(WEXITSTATUS(status));
    } else {
        outcome_ = {OpenOutcome::Result::Failed, kSignalBase + WTERMSIG(status)};
    }
    return true;
}

}  // namespace corvala
