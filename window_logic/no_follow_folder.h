#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvala {

// A folder reached from a base folder through sub-folders of which none may be a symbolic link, and
// held open, so that every later file operation lands in exactly that folder whatever happens to the
// path meanwhile. The base itself is taken as it is: it is the user's to place.
class NoFollowFolder {
public:
    enum class Missing { Create, Absent };
    // Opens base/relative. With Missing::Create, missing folders (the base included) are made with the
    // user's ordinary permissions; otherwise a missing folder gives no folder and leaves error empty.
    static std::optional<NoFollowFolder> Open(const std::filesystem::path& base, const std::filesystem::path& relative,
                                              Missing missing, std::string& error);

    NoFollowFolder(NoFollowFolder&& other) noexcept;
    NoFollowFolder& operator=(NoFollowFolder&&) = delete;
    ~NoFollowFolder();

    // Replaces the file atomically, unless it already holds exactly this content. An entry of that
    // name that is a symbolic link or not a regular file is refused.
    bool WriteFile(const std::string& name, std::string_view content, std::string& error) const;
    // Removes the regular file of that name, if there is one; any other kind of entry is refused.
    bool RemoveFile(const std::string& name, std::string& error) const;

private:
    NoFollowFolder(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    // The folder as the kernel holds it open, immune to renames and links along its path.
    std::filesystem::path Pinned() const;
    bool IsPlainFile(const std::string& name, bool& exists, std::string& error) const;

    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace corvala
