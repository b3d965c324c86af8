/*
 * Gives tests a temporary folder on the real disk, raw byte access to files, and a calculator
 * whose base folder is that temporary one. The calculator fixture is built on top of the folder,
 * and its settings are read before the test body starts. Whatever the calculator asks the desktop
 * to open is only recorded, and can be read back as a list of paths.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculator_fixture.h"

namespace corvala::testing {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "corvala-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code, remove_all reports failure without throwing a filesystem error out
        // of the destructor.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Initialised before the calculator, so that each test's calculator starts in a folder of its own.
struct FolderHolder {
    TempFolder folder_;
};

class FilesTest : protected FolderHolder, public CalculatorTest {
protected:
    static CalculatorOptions InFolder(const fs::path& base) {
        CalculatorOptions options;
        options.baseFolder = base;
        options.installedHelpFolder = base / "installed";
        return options;
    }
    FilesTest() : CalculatorTest(InFolder(folder_.path())) {
        // This start creates the calculator's own folders, so tests can write into them at once.
        calculator_.ReadSettingsFile();
        fs::create_directory(installed());
    }
    fs::path exports() const { return folder_.path() / "_Exports"; }
    fs::path help() const { return folder_.path() / "_Help"; }
    fs::path installed() const { return folder_.path() / "installed"; }
    std::vector<fs::path> OpenedFiles() const {
        std::vector<fs::path> files;
        for (const HeadlessDesktop::Request& request : platform_.desktop.requests()) {
            files.push_back(request.path);
        }
        return files;
    }
};

}  // namespace corvala::testing
