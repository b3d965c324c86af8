/*
 * Walks from a base folder to a sub-folder one component at a time, opening each relative to the
 * descriptor before it and refusing links, then keeps the last descriptor for the object's life.
 * Writing and removing first check the entry's type through that descriptor. Error texts name the
 * ordinary path, not the descriptor's.
 */
#include "window_logic/no_follow_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "results/text_file.h"

namespace corvala {

namespace {

std::string Reason(const std::filesystem::path& path, int errorNumber) {
    return path.string() + ": " + std::strerror(errorNumber);
}

std::optional<std::string> ReadAll(int folder, const std::string& name) {
    const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string content;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        content.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    // A failed read gives nullopt rather than the part read so far, so WriteFile sees a difference
    // and replaces the file.
    return n < 0 ? std::nullopt : std::optional(content);
}

}  // namespace

std::optional<NoFollowFolder> NoFollowFolder::Open(const std::filesystem::path& base,
                                                   const std::filesystem::path& relative, Missing missing,
                                                   std::string& error) {
    const bool create = missing == Missing::Create;
    std::error_code ignored;
    if (create) {
        std::filesystem::create_directories(base, ignored);
    }
    int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // With Absent, a missing base leaves error as it was; that is how a caller tells "not
        // there" from a real failure.
        if (errno != ENOENT || create) {
            error = Reason(base, errno);
        }
        return std::nullopt;
    }
    std::filesystem::path path = base;
    for (const std::filesystem::path& component : relative) {
        path /= component;
        // EEXIST is accepted here because the openat below decides whether the existing entry is a
        // real folder.
        if (create && mkdirat(fd, component.c_str(), 0755) != 0 && errno != EEXIST) {
            error = Reason(path, errno);
            close(fd);
            return std::nullopt;
        }
        const int next = openat(fd, component.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved at once, since fstatat and close may overwrite errno before the message is built.
        const int openError = errno;
        struct stat entry {};
        // The failed open's errno alone does not reliably tell a link from another non-folder, so
        // the entry is examined itself, while the parent descriptor is still open.
        const bool isLink =
            next < 0 && fstatat(fd, component.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
        close(fd);
        if (next < 0) {
            if (isLink) {
                error = path.string() + " is a symbolic link";
            } else if (openError != ENOENT || create) {
                error = Reason(path, openError);
            }
            return std::nullopt;
        }
        fd = next;
    }
    return NoFollowFolder(path, fd);
}

NoFollowFolder::NoFollowFolder(NoFollowFolder&& other) noexcept : path_(std::move(other.path_)), fd_(other.fd_) {
    // Ownership moves with the descriptor; otherwise both destructors would close the same number.
    other.fd_ = -1;
}

NoFollowFolder::~NoFollowFolder() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

// Gives path-based functions a way through the open descriptor: with descriptor 7, a file below
// /proc/self/fd/7. It is valid only while this object lives.
std::filesystem::path NoFollowFolder::Pinned() const { return "/proc/self/fd/" + std::to_string(fd_); }

// True means the name is free or a regular file, so callers must also look at exists.
bool NoFollowFolder::IsPlainFile(const std::string& name, bool& exists, std::string& error) const {
    struct stat entry {};
    exists = fstatat(fd_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) {
        error = Reason(path_ / name, errno);
        return false;
    }
    if (exists && !S_ISREG(entry.st_mode)) {
        error = (path_ / name).string() + (S_ISLNK(entry.st_mode) ? " is a symbolic link" : " is not a regular file");
        return false;
    }
    return true;
}

bool NoFollowFolder::WriteFile(const std::string& name, std::string_view content, std::string& error) const {
    bool exists = false;
    if (!IsPlainFile(name, exists, error)) {
        return false;
    }
    // Unchanged files are left alone: an ordinary start then costs no write and no flush to disk.
    if (exists && ReadAll(fd_, name) == content) {
        return true;
    }
    const int failure = ReplaceFileAtomically(Pinned() / name, content);
    if (failure != 0) {
        error = Reason(path_ / name, failure);
        return false;
    }
    return true;
}

bool NoFollowFolder::RemoveFile(const std::string& name, std::string& error) const {
    bool exists = false;
    if (!IsPlainFile(name, exists, error)) {
        return false;
    }
    // ENOENT counts as success: the file vanished after the check, which is the wanted end state.
    if (exists && unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT) {
        error = Reason(path_ / name, errno);
        return false;
    }
    return true;
}

}  // namespace corvala
