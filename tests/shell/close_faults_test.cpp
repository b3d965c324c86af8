#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "window_process_support.h"

namespace {

namespace fs = std::filesystem;
using corvala::testing::ReadFile;
using Clock = std::chrono::steady_clock;

constexpr int kTrials = 200;
constexpr int kCalibrationRuns = 3;
constexpr auto kPatience = std::chrono::seconds(60);

bool WaitFor(const std::function<bool()>& condition) {
    return corvala::testing::WaitFor(condition, kPatience, std::chrono::milliseconds(2));
}

// The window's SIGTERM handler is in place once its start has read the settings and cleaned up after
// an earlier run: from then on a SIGTERM closes it as the close box does.
bool HandlesTermination(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) {
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
        }
    }
    return false;
}

// A window process of the test's, killed and reaped however the test ends.
class Window {
public:
    explicit Window(pid_t pid) : pid_(pid) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Reap();
        }
    }
    pid_t pid() const { return pid_; }
    void Signal(int signalNumber) const { kill(pid_, signalNumber); }
    // Waits for its end and returns the wait status.
    int Reap() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_;
};

// corvala-window on the offscreen platform, closed by SIGTERM as a session's end closes it, and
// killed with SIGKILL at random moments of that close, over and over in the same working folder.
class CloseFaultTest : public ::testing::Test {
protected:
    pid_t StartWindow() const {
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(work_.c_str()) != 0) {
                _exit(126);
            }
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            // Qt's notes about the offscreen platform, two hundred times, would hide the test's own output.
            freopen("/dev/null", "w", stderr);
            execl(CORVALA_WINDOW_PROGRAM, CORVALA_WINDOW_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }

    // Started; ready for SIGTERM when its handler is in place.
    bool Ready(const Window& window) const {
        return WaitFor([&window] { return HandlesTermination(window.pid()); });
    }

    // Temporary files of a save, in either folder.
    int Temporaries() const {
        int count = 0;
        for (const fs::path& folder : {work_ / "_Settings", work_ / "_Exports"}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                count += name[0] == '.' && name.find(".tmp-") != std::string::npos;
            }
        }
        return count;
    }

    // Every export is complete: a close with no calculation exports just the byte order mark.
    bool ExportsComplete() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(work_ / "_Exports")) {
            if (entry.path().filename().string()[0] != '.' && ReadFile(entry.path()) != "\xFF\xFE") {
                ADD_FAILURE() << entry.path() << " holds " << ReadFile(entry.path()).size() << " bytes";
                return false;
            }
        }
        return true;
    }

    corvala::testing::ScratchFolders scratch_{"corvala-close-faults"};
    const fs::path& root_ = scratch_.root();
    const fs::path& work_ = scratch_.work();
};

TEST_F(CloseFaultTest, settings_stay_old_or_new_and_whole_and_no_temporary_file_outlives_the_next_start) {
    const fs::path settings = work_ / "_Settings" / "Settings.txt";
    // How long a close takes on this machine, so that the kills fall into it.
    Clock::duration closing{};
    for (int run = 0; run < kCalibrationRuns; ++run) {
        Window window(StartWindow());
        ASSERT_TRUE(Ready(window));
        const auto start = Clock::now();
        window.Signal(SIGTERM);
        const int status = window.Reap();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        closing = std::max(closing, Clock::now() - start);
    }
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(closing).count() * 11 / 10);

    int keptOld = 0;
    int wroteNew = 0;
    int leftTemporaries = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // Never the form the program writes (LF line ends, fewer lines), so old and new always differ.
        const int precision = trial % 20 + 1;
        const std::string language = trial % 2 == 0 ? "English" : "Deutsch";
        const std::string old = "Precision = " + std::to_string(precision) + "\nLanguage = " + language + "\n";
        std::ofstream(settings, std::ios::binary) << old;
        const std::regex whole("Language = " + language + "\r\nPrecision = " + std::to_string(precision) +
                               "\r\nStartPosition = -?[0-9]+,-?[0-9]+\r\nStartSize = [0-9]+,[0-9]+\r\n");

        Window window(StartWindow());
        ASSERT_TRUE(Ready(window)) << "trial " << trial;
        ASSERT_EQ(Temporaries(), 0) << "trial " << trial << ": an earlier run's temporary file is still there";
        window.Signal(SIGTERM);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        window.Signal(SIGKILL);
        window.Reap();

        ASSERT_TRUE(fs::exists(settings)) << "trial " << trial << ", seed " << seed;
        const std::string now = ReadFile(settings);
        if (now == old) {
            ++keptOld;
        } else {
            ASSERT_TRUE(std::regex_match(now, whole)) << "trial " << trial << ", seed " << seed << ": " << now;
            ++wroteNew;
        }
        leftTemporaries += Temporaries() > 0;
        ASSERT_TRUE(ExportsComplete()) << "trial " << trial << ", seed " << seed;
    }
    Window last(StartWindow());
    ASSERT_TRUE(Ready(last));
    EXPECT_EQ(Temporaries(), 0);
    last.Signal(SIGTERM);
    last.Reap();

    std::printf(
        "%d kills while closing (close %lld ms, seed %u): old file kept %d, new file %d, "
        "temporary file left and cleaned at the next start %d\n",
        kTrials, static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(closing).count()), seed,
        keptOld, wroteNew, leftTemporaries);
    // The kills fell on both sides of the save, or the trials proved nothing.
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(wroteNew, 0);
}

}  // namespace
