#pragma once

#include <filesystem>

namespace corvala {

// The desktop's own handlers: a file opens in its default application, a folder in the file manager.
// Paths are handed over as paths, never through a shell.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool OpenFile(const std::filesystem::path& file) = 0;
    virtual bool OpenFolder(const std::filesystem::path& folder) = 0;
};

}  // namespace corvala
