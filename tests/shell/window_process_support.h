#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

// What the tests that run corvala-window as a process of its own share: a scratch folder laid out as
// the window expects it, reading its files, and waiting for it.
namespace corvala::testing {

std::string ReadFile(const std::filesystem::path& file);

// True once the condition holds, checked every poll; false when the patience runs out first.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds patience,
             std::chrono::milliseconds poll);

// A fresh folder below /tmp with the working folder "work" (holding "_Settings") and a private
// "runtime" folder for XDG_RUNTIME_DIR; removed with everything in it when it goes.
class ScratchFolders {
public:
    explicit ScratchFolders(const std::string& prefix);
    ~ScratchFolders();
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& work() const { return work_; }
    std::filesystem::path runtime() const { return root_ / "runtime"; }

private:
    std::filesystem::path root_;
    std::filesystem::path work_;
};

}  // namespace corvala::testing
