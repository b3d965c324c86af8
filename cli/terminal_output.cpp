#include "cli/terminal_output.h"

#include <cstdio>
#include <string>

namespace corvala::cli {

void PrintLine(TextView text) {
    const std::string utf8 = ToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

void FlushOutput() { std::fflush(stdout); }

void PrintDiagnostic(std::string_view text, int lineNumber) {
    FlushOutput();
    std::string line = "corvala: ";
    if (lineNumber > 0) {
        line += std::to_string(lineNumber) + ": ";
    }
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void PrintDiagnostic(TextView text, int lineNumber) { PrintDiagnostic(std::string_view(ToUtf8(text)), lineNumber); }

}  // namespace corvala::cli
