#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace corvala::fuzz {

// A private folder for the whole fuzzing process below the temporary folder ($TMPDIR, which
// scripts/fuzz.sh points at a RAM disk: every export is flushed to disk, which on a real disk would
// dominate the run time). The calculator's exports and "Clear Exports Directory" work below it.
inline const std::filesystem::path& ScratchFolder() {
    struct Folder {
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "corvala-fuzz-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) {
                std::perror("corvala fuzzer: cannot create a scratch folder");
                std::abort();
            }
            path = pattern;
            for (const char* below : {"_Exports", "_Help", "_Settings"}) {
                std::filesystem::create_directory(path / below);
            }
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

// A failed property: the message names it, and the abort makes libFuzzer keep the input.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "corvala fuzzer: property violated: %s\n", property);
        std::abort();
    }
}

}  // namespace corvala::fuzz
