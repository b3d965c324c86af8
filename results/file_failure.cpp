#include "results/file_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace corvala {

void ReportFileFailure(std::string_view action, const std::filesystem::path& path, int errorNumber) {
    // The path as the system's bytes, so that the user can find it whatever its encoding.
    std::string line = std::string(program_invocation_short_name) + ": " + std::string(action) + " " + path.native() +
                       ": " + std::strerror(errorNumber) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace corvala
