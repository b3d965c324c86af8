/*
 * Gives tests of a separate window process whole-file reading, polling against a deadline, and a
 * temporary folder tree that lives as long as its object.
 */
#include "window_process_support.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace corvala::testing {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds patience,
             std::chrono::milliseconds poll) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        // The condition is tested ahead of the deadline, so it gets one check even with zero
        // patience, and another after the last sleep.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(poll);
    }
    return true;
}

ScratchFolders::ScratchFolders(const std::string& prefix) {
    std::string folderTemplate = "/tmp/" + prefix + "-XXXXXX";
    if (mkdtemp(folderTemplate.data()) == nullptr) {
        throw std::runtime_error("no scratch folder below /tmp");
    }
    root_ = folderTemplate;
    work_ = root_ / "work";
    fs::create_directories(work_ / "_Settings");
    fs::create_directories(runtime());
    // Mode 0700, access for the owner only, as XDG_RUNTIME_DIR requires.
    fs::permissions(runtime(), fs::perms::owner_all);
}

ScratchFolders::~ScratchFolders() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

}  // namespace corvala::testing
