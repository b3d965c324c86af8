#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <vector>
#include "window_process_support.h"

// corvala-window on a virtual display under a real window manager: this program starts Xvfb on a free
// display and openbox on it, and the tests drive the window with xdotool and read it with xwininfo and
// xprop, as a user's desktop would show it.
namespace {

namespace fs = std::filesystem;
using corvala::testing::ReadFile;

constexpr auto kPatience = std::chrono::seconds(20);

bool WaitFor(const std::function<bool()>& condition) {
    return corvala::testing::WaitFor(condition, kPatience, std::chrono::milliseconds(20));
}

// The standard output of a shell command.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
            text.append(buffer.data(), read);
        }
        pclose(pipe);
    }
    return text;
}

// A program of the test's, started with execvp, killed and reaped however the test ends.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::function<void()>& beforeExec) {
        pid_ = fork();
        if (pid_ == 0) {
            beforeExec();
            std::vector<char*> argv;
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    void Signal(int signalNumber) const { kill(pid_, signalNumber); }
    // The wait status once the process has ended by itself within the patience; nothing otherwise.
    std::optional<int> WaitForEnd() {
        int status = 0;
        if (!WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) {
            return std::nullopt;
        }
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_ = 0;
};

void SilenceOutput() {
    [[maybe_unused]] FILE* out = freopen("/dev/null", "w", stdout);
    [[maybe_unused]] FILE* err = freopen("/dev/null", "w", stderr);
}

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Point& point) { return out << point.x << "," << point.y; }

// The number after "label" in a tool's output, or nothing.
std::optional<int> NumberAfter(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(text.substr(at + label.size()));
}

class DesktopTest : public ::testing::Test {
protected:
    void WriteSettings(const std::string& text) const {
        std::ofstream(work_ / "_Settings" / "Settings.txt", std::ios::binary) << text;
    }
    std::string Settings() const { return ReadFile(work_ / "_Settings" / "Settings.txt"); }

    // The window program in the working folder, without a session bus (so none is started for it).
    Process StartWindow() const {
        return Process({CORVALA_WINDOW_PROGRAM}, [this] {
            if (chdir(work_.c_str()) != 0) {
                _exit(126);
            }
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
            setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (root_ / "no-bus").string()).c_str(), 1);
            // Under the sanitizers, what the display's libraries keep until the exit would make the exit
            // status, which the tests read, a leak report; a caller's own choice stays.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
            SilenceOutput();
        });
    }

    // The id of the program's visible window, once the window manager has framed it.
    static std::string FramedWindowOf(const Process& window) {
        std::string id;
        WaitFor([&] {
            id = Output("xdotool search --onlyvisible --pid " + std::to_string(window.pid()) + " 2>/dev/null");
            id = id.substr(0, id.find('\n'));
            return !id.empty() && Output("xprop -id " + id + " _NET_FRAME_EXTENTS").find('=') != std::string::npos;
        });
        return id;
    }

    // Where the frame's top-left corner is: the client's place on the screen less the frame's left and
    // top edges. Waits until the window has stopped moving.
    static std::optional<Point> FrameTopLeft(const std::string& id) {
        std::optional<Point> last;
        std::optional<Point> current;
        WaitFor([&] {
            last = current;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::string info = Output("xwininfo -id " + id);
            const std::string extents = Output("xprop -id " + id + " _NET_FRAME_EXTENTS");
            const std::optional<int> x = NumberAfter(info, "Absolute upper-left X:");
            const std::optional<int> y = NumberAfter(info, "Absolute upper-left Y:");
            const size_t equals = extents.find('=');
            if (!x || !y || equals == std::string::npos) {
                current.reset();
                return false;
            }
            // left, right, top, bottom
            std::istringstream edges(extents.substr(equals + 1));
            int left = 0;
            int right = 0;
            int top = 0;
            char comma = 0;
            edges >> left >> comma >> right >> comma >> top;
            current = Point{*x - left, *y - top};
            return last == current;
        });
        return current;
    }

    corvala::testing::ScratchFolders scratch_{"corvala-desktop"};
    const fs::path& root_ = scratch_.root();
    const fs::path& work_ = scratch_.work();
};

// The frame's top-left corner is saved and restored, as the platform's window rectangle is: closing
// and starting again leaves the window where the user left it, however large the frame.
TEST_F(DesktopTest, a_restarted_window_comes_back_exactly_where_its_frame_was) {
    WriteSettings("Language = English\r\nPrecision = 3\r\nStartPosition = 200,150\r\nStartSize = 918,579\r\n");
    Point expected{200, 150};
    for (int run = 1; run <= 3; ++run) {
        Process window = StartWindow();
        const std::string id = FramedWindowOf(window);
        ASSERT_FALSE(id.empty()) << "run " << run;
        EXPECT_EQ(FrameTopLeft(id), expected) << "run " << run;
        if (run == 1) {
            // Moved as the window manager moves it: the frame goes where it is asked to.
            expected = {300, 200};
            Output("xdotool windowmove " + id + " 300 200");
            EXPECT_EQ(FrameTopLeft(id), expected);
        }
        window.Signal(SIGTERM);
        ASSERT_TRUE(window.WaitForEnd()) << "run " << run;
        EXPECT_NE(Settings().find("StartPosition = 300,200\r\n"), std::string::npos) << "run " << run << "\n"
                                                                                     << Settings();
    }
}

// xdotool windowclose destroys the window without the close request of the close box.
TEST_F(DesktopTest, a_destroyed_window_ends_the_program_as_the_close_box_does) {
    WriteSettings("Precision = 7\r\n");
    Process window = StartWindow();
    const std::string id = FramedWindowOf(window);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(FrameTopLeft(id));
    Output("xdotool windowclose " + id);
    const std::optional<int> status = window.WaitForEnd();
    ASSERT_TRUE(status) << "the program lives on without its window";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(Settings().rfind("Language = English\r\nPrecision = 7\r\nStartPosition = ", 0), 0u) << Settings();
    bool exported = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(work_ / "_Exports")) {
        exported = exported || entry.path().filename().string().ends_with(" Executed-User-Calculations.txt");
    }
    EXPECT_TRUE(exported);
}

// Xvfb on a display it picks itself, and openbox on it; true once openbox manages the screen. Without
// -noreset the server resets whenever its last client leaves: each xprop that asks for the window
// manager before openbox has connected would then reset it, and openbox, connecting in the middle of
// a reset, ends with "Failed to open the display".
bool StartDesktop(std::optional<Process>& display, std::optional<Process>& windowManager, const fs::path& runtime) {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) {
        return false;
    }
    display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0",
                                             "1920x1080x24", "-nolisten", "tcp", "-noreset"},
                    [&] {
                        close(numberPipe[0]);
                        SilenceOutput();
                    });
    close(numberPipe[1]);
    std::string number;
    char c = 0;
    while (read(numberPipe[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(numberPipe[0]);
    if (number.empty()) {
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    windowManager.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, [&] {
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        SilenceOutput();
    });
    return WaitFor(
        [] { return Output("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; });
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    char runtimeTemplate[] = "/tmp/corvala-desktop-runtime-XXXXXX";
    if (mkdtemp(runtimeTemplate) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    std::optional<Process> display;
    std::optional<Process> windowManager;
    if (!StartDesktop(display, windowManager, runtimeTemplate)) {
        std::fprintf(stderr, "Xvfb with openbox did not start (both come with scripts/install-dependencies.sh)\n");
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    windowManager.reset();
    display.reset();
    std::error_code ignored;
    fs::remove_all(runtimeTemplate, ignored);
    return status;
}
