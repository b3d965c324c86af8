#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Qt needs its platform before the application exists: offscreen, with a 1920 x 1080 screen without
// window frames, and a private runtime folder.
int main(int argc, char** argv) {
    char runtimeTemplate[] = "/tmp/corvala-runtime-XXXXXX";
    const char* runtime = mkdtemp(runtimeTemplate);
    if (runtime == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path screen = std::filesystem::path(runtime) / "screen.json";
    std::ofstream(screen) << R"({"windowFrameMargins": false, "screens": [{"name": "s0", "x": 0, "y": 0,)"
                             R"( "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1}]})";
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(runtime, ignored);
    return status;
}
