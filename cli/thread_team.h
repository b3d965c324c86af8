#pragma once

#include <barrier>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace corvala::cli {

// Threads that run one job together with the thread that asks for it, round after round, so that a
// round costs no thread start.
class ThreadTeam {
public:
    using Job = std::function<void(std::size_t member)>;

    // The team of the calling thread and helpers more. When a helper cannot be started (a limit on
    // processes or threads), the ones already started are stopped and the std::system_error is thrown.
    explicit ThreadTeam(std::size_t helpers);
    ~ThreadTeam();
    ThreadTeam(const ThreadTeam&) = delete;
    ThreadTeam& operator=(const ThreadTeam&) = delete;

    std::size_t size() const { return helpers_.size() + 1; }

    // job(0) on the calling thread and job(k) on helper k at once; returns when every call has. The
    // first exception of a call is thrown again here, after all calls have ended.
    void Run(const Job& job);

private:
    void Serve(std::size_t member);
    void StopHelpers();

    std::barrier<> start_;
    std::barrier<> finish_;
    const Job* job_ = nullptr;
    bool stopping_ = false;
    std::vector<std::exception_ptr> failures_;
    std::vector<std::thread> helpers_;
};

// The number of processor cores this process may run on, at least one.
std::size_t UsableCores();

}  // namespace corvala::cli
