#include "cli/thread_team.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace corvala::testing {
namespace {

using cli::ThreadTeam;

TEST(ThreadTeam, runs_every_member_once_per_round_each_on_its_own_thread_and_returns_when_all_have) {
    ThreadTeam team(3);
    ASSERT_EQ(team.size(), 4U);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> calls(team.size(), 0);
        std::vector<std::thread::id> threads(team.size());
        team.Run([&](std::size_t member) {
            ++calls[member];
            threads[member] = std::this_thread::get_id();
        });
        // Run has returned, so every call must have ended and its writes be seen here.
        EXPECT_EQ(calls, std::vector<int>(team.size(), 1)) << "round " << round;
        EXPECT_EQ(threads[0], std::this_thread::get_id());
        EXPECT_EQ(std::set<std::thread::id>(threads.begin(), threads.end()).size(), team.size());
    }
}

TEST(ThreadTeam, throws_a_members_failure_after_every_member_has_ended_and_serves_the_next_round) {
    ThreadTeam team(2);
    std::atomic<int> ended = 0;
    EXPECT_THROW(team.Run([&](std::size_t member) {
        if (member == 2) {
            throw std::runtime_error("failed");
        }
        // The others take longer than the failing member; Run must wait for them all the same.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++ended;
    }),
                 std::runtime_error);
    EXPECT_EQ(ended, 2);

    ended = 0;
    team.Run([&](std::size_t) { ++ended; });
    EXPECT_EQ(ended, 3);
}

TEST(ThreadTeam, a_team_without_helpers_runs_the_job_on_the_caller) {
    ThreadTeam team(0);
    std::thread::id ranOn;
    team.Run([&](std::size_t member) {
        EXPECT_EQ(member, 0U);
        ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// A limit on processes and threads (ulimit -u, a container's pids.max) lets only some helpers start.
// The team must stop those and report the failure, not end the program. Only root can set such a
// limit for another user, whose count of tasks is then this process alone.
TEST(ThreadTeam, a_helper_that_cannot_start_stops_the_started_ones_and_is_reported) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to run as another user under a limit on tasks";
    }
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // This process and one helper: the second helper cannot start.
        const rlimit twoTasks{2, 2};
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0 || setrlimit(RLIMIT_NPROC, &twoTasks) != 0) {
            _exit(3);
        }
        try {
            ThreadTeam team(3);
        } catch (const std::system_error&) {
            _exit(0);
        }
        _exit(1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the team hung after a helper failed to start";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no failure reported, 3: the limit could not be set";
}

}  // namespace
}  // namespace corvala::testing
