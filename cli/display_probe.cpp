/*
 * Finds out whether a display server accepts a connection, by connecting a socket and closing it
 * again without sending anything. The Wayland address is tried before the X one, and the first
 * success ends the probe with an empty text. Local servers are reached by Unix sockets, remote X
 * servers by TCP with a time limit on each connection attempt. Malformed addresses count as no
 * answer.
 */
#include "cli/display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace corvala::cli {

namespace {

// An X server that another machine serves may take a moment to answer; a dead one must not hang the start.
constexpr int kConnectTimeoutMs = 2000;

// Owns a descriptor, so that each early return in the probes closes it. Copying is barred because
// two owners would close it twice. A negative descriptor from a failed socket call may be held and
// is not closed.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// A name that starts with a zero byte lies in the abstract namespace, where X servers listen as well.
bool ConnectLocal(std::string_view path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than the field, which leaves a zero byte after it from the
    // initialisation above.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Counts exactly the bytes of the name. In the abstract namespace trailing zero bytes would
    // belong to the name, so passing the whole structure's size would address another socket.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    return socket.fd() >= 0 && connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

bool ConnectWithTimeout(const addrinfo& target) {
    const Socket socket(
        ::socket(target.ai_family, target.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, target.ai_protocol));
    if (socket.fd() < 0) {
        return false;
    }
    if (connect(socket.fd(), target.ai_addr, target.ai_addrlen) == 0) {
        return true;
    }
    // A non-blocking connect normally reports EINPROGRESS; any other error is final.
    if (errno != EINPROGRESS) {
        return false;
    }
    pollfd waiting{socket.fd(), POLLOUT, 0};
    // Zero means the time ran out and -1 that poll failed; both count as no answer.
    if (poll(&waiting, 1, kConnectTimeoutMs) != 1) {
        return false;
    }
    // The socket also becomes ready when the connection was refused, so only SO_ERROR tells
    // success from failure.
    int error = 0;
    socklen_t size = sizeof(error);
    return getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool ConnectNetwork(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return false;
    }
    bool connected = false;
    // A host may have several addresses, such as IPv6 and IPv4. They are tried in turn until one
    // connects, each with its own time limit.
    for (const addrinfo* target = found; target != nullptr && !connected; target = target->ai_next) {
        connected = ConnectWithTimeout(*target);
    }
    freeaddrinfo(found);
    return connected;
}

// DISPLAY is [protocol/][host]:number[.screen]; without a host (or with "unix") the server is local.
bool XServerAnswers(std::string_view display) {
    std::string_view protocol;
    // Only a slash before the last colon ends a protocol: "tcp/host:10.1" gives protocol "tcp",
    // host "host", display 10 and so port 6010.
    if (const size_t slash = display.find('/'); slash != std::string_view::npos && slash < display.rfind(':')) {
        protocol = display.substr(0, slash);
        display.remove_prefix(slash + 1);
    }
    // The last colon separates the number, since an IPv6 host contains colons itself.
    const size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string host(display.substr(0, colon));
    std::string_view number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    int displayNumber = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), displayNumber);
    if (error != std::errc() || end != number.data() + number.size() || displayNumber < 0) {
        return false;
    }
    const bool local = protocol == "unix" || (protocol.empty() && (host.empty() || host == "unix"));
    if (local) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(displayNumber);
        return ConnectLocal(std::string(1, '\0') + path) || ConnectLocal(path);
    }
    // 6000 + 59535 is 65535, the highest port; the bound is tested first, so the sum cannot
    // overflow.
    return displayNumber <= 59535 && ConnectNetwork(host.empty() ? "localhost" : host, 6000 + displayNumber);
}

bool CompositorAnswers(std::string_view name, const char* runtimeFolder) {
    if (name.starts_with('/')) {
        return ConnectLocal(name);
    }
    if (runtimeFolder == nullptr || *runtimeFolder == '\0') {
        return false;
    }
    // "wayland-0" with the folder "/run/user/1000" becomes "/run/user/1000/wayland-0".
    return ConnectLocal(std::string(runtimeFolder) + "/" + std::string(name));
}

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

DisplayEnvironment DisplayEnvironmentOfProcess() {
    // getenv gives null for an unset variable and otherwise a pointer into the environment, so the
    // result should be used before the environment is changed.
    return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")};
}

std::string DisplayProblem(const DisplayEnvironment& environment) {
    if (IsSet(environment.waylandDisplay) && CompositorAnswers(environment.waylandDisplay, environment.runtimeFolder)) {
        return {};
    }
    if (IsSet(environment.display) && XServerAnswers(environment.display)) {
        return {};
    }
    if (!IsSet(environment.display) && !IsSet(environment.waylandDisplay)) {
        return "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    std::string problem = "no display answers at";
    if (IsSet(environment.waylandDisplay)) {
        problem += " WAYLAND_DISPLAY=" + std::string(environment.waylandDisplay);
    }
    if (IsSet(environment.display)) {
        // With both set, the text ends like "WAYLAND_DISPLAY=wayland-0 or DISPLAY=:0".
        problem += std::string(IsSet(environment.waylandDisplay) ? " or" : "") + " DISPLAY=" + environment.display;
    }
    return problem;
}

}  // namespace corvala::cli
