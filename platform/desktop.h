#pragma once

#include <filesystem>
#include <functional>

namespace corvala {

// The desktop's answer to a request to open a file or a folder.
struct OpenOutcome {
    enum class Result {
        Opened,
        // The desktop's opener itself is not installed.
        OpenerMissing,
        // No application is set up for this kind of file.
        NoApplication,
        // The path does not exist.
        NotFound,
        // Any other failure; status tells the opener's exit status.
        Failed,
    };
    Result result = Result::Opened;
    // The opener's exit status, or 128 + the number of the signal that ended it.
    int status = 0;

    bool opened() const { return result == Result::Opened; }
};

// The desktop's own handlers: a file opens in its default application, a folder in the file manager.
// Paths are handed over as the system's bytes, never through a shell. A request returns at once; the
// answer comes later from the event loop, once the desktop has tried, and never after the Desktop is
// gone.
class Desktop {
public:
    using Answer = std::function<void(const OpenOutcome&)>;

    virtual ~Desktop() = default;
    virtual void OpenFile(const std::filesystem::path& file, Answer answer) = 0;
    virtual void OpenFolder(const std::filesystem::path& folder, Answer answer) = 0;
};

}  // namespace corvala
