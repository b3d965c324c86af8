#include "cli/thread_team.h"

#include <sched.h>

#include <algorithm>

namespace corvala::cli {

ThreadTeam::ThreadTeam(std::size_t helpers)
    : start_(static_cast<std::ptrdiff_t>(helpers + 1)),
      finish_(static_cast<std::ptrdiff_t>(helpers + 1)),
      failures_(helpers + 1) {
    helpers_.reserve(helpers);
    try {
        for (std::size_t member = 1; member <= helpers; ++member) {
            helpers_.emplace_back([this, member] { Serve(member); });
        }
    } catch (...) {
        // The helpers that did start wait for the first meeting; the missing ones leave the team, so
        // that the meeting takes place and tells the others to stop.
        for (std::size_t missing = helpers_.size(); missing < helpers; ++missing) {
            start_.arrive_and_drop();
        }
        StopHelpers();
        throw;
    }
}

ThreadTeam::~ThreadTeam() { StopHelpers(); }

void ThreadTeam::StopHelpers() {
    stopping_ = true;
    start_.arrive_and_wait();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
}

void ThreadTeam::Run(const Job& job) {
    // What the barrier's phase separates needs no lock: the job and the failures are written before
    // one phase ends and read after it.
    job_ = &job;
    start_.arrive_and_wait();
    try {
        job(0);
    } catch (...) {
        failures_[0] = std::current_exception();
    }
    finish_.arrive_and_wait();
    job_ = nullptr;
    std::exception_ptr first;
    for (std::exception_ptr& failure : failures_) {
        if (failure && !first) {
            first = failure;
        }
        failure = nullptr;
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

void ThreadTeam::Serve(std::size_t member) {
    for (;;) {
        start_.arrive_and_wait();
        if (stopping_) {
            return;
        }
        try {
            (*job_)(member);
        } catch (...) {
            failures_[member] = std::current_exception();
        }
        finish_.arrive_and_wait();
    }
}

std::size_t UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
        return static_cast<std::size_t>(std::max(CPU_COUNT(&cores), 1));
    }
    return std::max(std::thread::hardware_concurrency(), 1U);
}

}  // namespace corvala::cli
