#pragma once

#include <string>
#include <vector>

namespace corvala::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Changes of the child's environment: "NAME=value" sets a variable, a bare "NAME" removes it.
using EnvironmentChanges = std::vector<std::string>;

// Applies the changes to this process's environment (for a child between fork and exec).
void ApplyEnvironment(const EnvironmentChanges& changes);

// Runs the program with the arguments and the given standard input, without a shell.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {}, const EnvironmentChanges& environment = {});

}  // namespace corvala::testing
