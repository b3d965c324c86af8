/*
 * Runs a program to its end in a child process and hands back its exit code and what it wrote.
 * Standard input, output and error are temporary files instead of pipes: the input is complete
 * before the fork, and the outputs are read after the child has been waited for. Neither side can
 * therefore block on a full pipe, and no reading loop is needed.
 */
#include "run_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvala::testing {

namespace {

std::string TempFile() {
    std::string pattern = "/tmp/corvala-cli-XXXXXX";
    const int fd = mkstemp(pattern.data());
    close(fd);
    return pattern;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

void ApplyEnvironment(const EnvironmentChanges& changes) {
    for (const std::string& change : changes) {
        // The first '=' splits the name from the value: "A=b=c" sets A to "b=c", and "A=" sets A
        // to an empty value instead of removing it.
        const size_t equals = change.find('=');
        if (equals == std::string::npos) {
            unsetenv(change.c_str());
        } else {
            setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
        }
    }
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input, const EnvironmentChanges& environment) {
    const std::string inPath = TempFile();
    const std::string outPath = TempFile();
    const std::string errPath = TempFile();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it.
    std::ofstream(inPath, std::ios::binary) << input;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    ProcessResult result;
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_TRUNC);
        const int err = open(errPath.c_str(), O_WRONLY | O_TRUNC);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        ApplyEnvironment(environment);
        execv(program.c_str(), argv.data());
        // Reached when execv fails. _exit leaves the stdio buffers copied from the parent
        // unflushed, so nothing is written twice.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}

}  // namespace corvala::testing
