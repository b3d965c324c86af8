#pragma once

#include <string>
#include <vector>

namespace corvala::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments and the given standard input, without a shell.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {});

}  // namespace corvala::testing
