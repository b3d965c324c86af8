#include "cli/terminal_output.h"

#include <cstdio>
#include <string>

namespace corvala::cli {

void PrintLine(TextView text) { PrintLine(text, TextView()); }

void PrintLine(TextView start, TextView rest) {
    // One buffer for every line, and one write of it: a batch run prints a few lines per formula.
    static std::string bytes;
    bytes.clear();
    AppendAsUtf8(start, bytes);
    AppendAsUtf8(rest, bytes);
    bytes.push_back('\n');
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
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
