/*
 * Starts the command-line program under altered environments and checks what it does when it would
 * open its window. The first test leaves it no display that answers and expects one line on
 * standard error naming the places tried. The fixture's tests run a copy that has no window
 * program beside it, so a decision to open the window shows as a different message. Both outcomes
 * end with exit code 2, so the text on standard error is what tells them apart.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_process.h"

namespace corvala::testing {
namespace {

namespace fs = std::filesystem;

const std::string kCorvala = CORVALA_BINARY;
constexpr const char* kHowToCompute = "; compute in the terminal with 'corvala -i' or 'corvala --eval FORMULA'\n";

// A display number at which no X server listens, on its file socket or in the abstract namespace.
int FreeDisplayNumber() {
    // Linux lists abstract sockets here as well, which have no file for fs::exists to find. The
    // line feed in the search ends the name, so that a listener at X9001 does not make X900 look
    // taken.
    std::ifstream unixSockets("/proc/net/unix");
    std::stringstream listing;
    listing << unixSockets.rdbuf();
    for (int number = 900 + getpid() % 100;; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (!fs::exists(socket) && listing.str().find(socket + "\n") == std::string::npos) {
            return number;
        }
    }
}

// Owns a scratch folder named after the process id. Two objects alive in one process would share
// the folder, and the first to go would delete it for both.
class Folder {
public:
    Folder() : path_(fs::temp_directory_path() / ("corvala-display-" + std::to_string(getpid()))) {
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct NoDisplayCase {
    const char* name;
    EnvironmentChanges environment;
    std::string problem;
};

TEST(DisplayFallback, without_a_display_or_a_terminal_the_program_says_so_in_one_line_and_exits_with_2) {
    const Folder runtime;
    const std::string display = ":" + std::to_string(FreeDisplayNumber());
    // X reaches display n of a host at TCP port 6000 + n, so display 5123 means port 11123.
    const std::string network = "127.0.0.1:" + std::to_string(5000 + getpid() % 500);
    const NoDisplayCase cases[] = {
        {"nothing set",
         {"DISPLAY", "WAYLAND_DISPLAY"},
         "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"no X server there", {"DISPLAY=" + display, "WAYLAND_DISPLAY"}, "no display answers at DISPLAY=" + display},
        {"no X server on the network",
         {"DISPLAY=" + network, "WAYLAND_DISPLAY"},
         "no display answers at DISPLAY=" + network},
        {"a display that is no display",
         {"DISPLAY=nonsense", "WAYLAND_DISPLAY"},
         "no display answers at DISPLAY=nonsense"},
        {"no compositor there",
         {"DISPLAY", "WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=" + runtime.path().string()},
         "no display answers at WAYLAND_DISPLAY=wayland-none"},
        {"neither answers",
         {"DISPLAY=" + display, "WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=" + runtime.path().string()},
         "no display answers at WAYLAND_DISPLAY=wayland-none or DISPLAY=" + display},
    };
    for (const NoDisplayCase& noDisplay : cases) {
        EnvironmentChanges environment = noDisplay.environment;
        // A value inherited here would lead straight to the window start, as the offscreen case
        // further down shows.
        environment.push_back("QT_QPA_PLATFORM");
        for (const std::vector<std::string>& arguments :
             std::vector<std::vector<std::string>>{{}, {"--in-data-folder"}, {"-Embedding"}}) {
            // The formula on standard input must stay uncomputed: an empty result.out shows that
            // no start fell back to reading it.
            const ProcessResult result = RunProcess(kCorvala, arguments, "2+3\n", environment);
            EXPECT_EQ(result.err, "corvala: " + noDisplay.problem + kHowToCompute) << noDisplay.name;
            EXPECT_EQ(result.out, "") << noDisplay.name;
            EXPECT_EQ(result.exitCode, 2) << noDisplay.name;
        }
    }
}

// A program copied away from the window program shows which starts would open the window.
class WithoutWindowProgram : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(kCorvala, folder_.path() / "corvala");
        launcher_ = (folder_.path() / "corvala").string();
    }

    // Makes a socket that takes connections without ever calling accept: the kernel completes a
    // client's connect once listen has been called. The zeroed address and the - 1 keep the path
    // terminated.
    void Listen(const fs::path& path) {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(listen(socket_, 4), 0);
    }

    void TearDown() override {
        if (socket_ >= 0) {
            close(socket_);
        }
    }

    void ExpectWindowStart(const std::vector<std::string>& arguments, const EnvironmentChanges& environment) {
        const ProcessResult result = RunProcess(launcher_, arguments, {}, environment);
        EXPECT_EQ(result.err, "corvala: the calculator window is not installed beside this program (" +
                                  (folder_.path() / "corvala-window").string() + ")" + kHowToCompute);
        EXPECT_EQ(result.exitCode, 2);
    }

    Folder folder_;
    std::string launcher_;
    int socket_ = -1;
};

TEST_F(WithoutWindowProgram, a_compositor_that_accepts_the_connection_counts_as_a_display) {
    Listen(folder_.path() / "wayland-test");
    ExpectWindowStart({}, {"DISPLAY", "WAYLAND_DISPLAY=wayland-test", "XDG_RUNTIME_DIR=" + folder_.path().string(),
                           "QT_QPA_PLATFORM"});
    // An absolute WAYLAND_DISPLAY is used as the path itself; the relative name above is looked up
    // in XDG_RUNTIME_DIR.
    ExpectWindowStart({"--in-data-folder"},
                      {"DISPLAY", "WAYLAND_DISPLAY=" + (folder_.path() / "wayland-test").string(), "QT_QPA_PLATFORM"});
}

TEST_F(WithoutWindowProgram, the_users_toolkit_platform_and_the_registration_need_no_display) {
    ExpectWindowStart({}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen"});
    // One switch has a dash and a capital letter, the other a slash. Unlike these two, -Embedding
    // in the first test does need a display.
    ExpectWindowStart({"-Register"}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    ExpectWindowStart({"/unregserver"}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
}

}  // namespace
}  // namespace corvala::testing
