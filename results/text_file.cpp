#include "results/text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace corvala {

namespace {

// ".Settings.txt.tmp-XXXXXX": hidden, named after its target, and recognisable after a crash.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kRandomPartLength = 6;

bool IsTemporaryName(const std::string& name) {
    if (name.size() < 2 + kTemporaryMark.size() + kRandomPartLength || name[0] != '.') {
        return false;
    }
    const size_t mark = name.size() - kRandomPartLength - kTemporaryMark.size();
    if (name.compare(mark, kTemporaryMark.size(), kTemporaryMark) != 0) {
        return false;
    }
    for (size_t i = name.size() - kRandomPartLength; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::string temporary =
        (file.parent_path() / ("." + file.filename().string() + std::string(kTemporaryMark) + "XXXXXX")).string();
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // Held until the file is renamed or removed: a lock that nobody holds marks the file of a writer that
    // was killed. The kernel drops it with the process, however that ends.
    int error = flock(fd, LOCK_EX) == 0 ? 0 : errno;
    size_t written = 0;
    while (error == 0 && written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno != EINTR) {
                error = errno;
            }
        } else {
            written += static_cast<size_t>(n);
        }
    }
    // Files the user reads and edits get the user's ordinary permissions, not mkstemp's 0600.
    const mode_t mask = umask(0);
    umask(mask);
    if (error == 0 && fchmod(fd, 0666 & ~mask) != 0) {
        error = errno;
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

void RemoveAbandonedReplacements(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        if (!IsTemporaryName(it->path().filename().string())) {
            continue;
        }
        const int fd = open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat status {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            unlink(it->path().c_str());
        }
        close(fd);
    }
}

}  // namespace corvala
