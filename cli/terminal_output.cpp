/*
 * Writes UTF-8 lines to buffered standard output and prefixed complaints to standard error,
 * flushing the first before each of the second so that their order holds.
 */
#include "cli/terminal_output.h"

#include <cstdio>
#include <string>

namespace corvala::cli {

void PrintLine(TextView text) { PrintLine(text, TextView()); }

void PrintLine(TextView start, TextView rest) {
    // One buffer for every line, and one write of it: a script run prints a line per log line.
    static std::string bytes;
    bytes.clear();
    AppendAsUtf8(start, bytes);
    AppendAsUtf8(rest, bytes);
    bytes.push_back('\n');
    PrintBytes(bytes);
}

void FlushOutput() { std::fflush(stdout); }

void PrintBytes(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

std::string DiagnosticLine(std::string_view text, int lineNumber) {
    std::string line = "corvala: ";
    // Zero, the default, means no number: the text "bad" gives "corvala: bad", and with number 7
    // "corvala: 7: bad".
    if (lineNumber > 0) {
        line += std::to_string(lineNumber) + ": ";
    }
    line += text;
    line += '\n';
    return line;
}

void PrintDiagnosticLine(std::string_view line) {
    FlushOutput();
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void PrintDiagnostic(std::string_view text, int lineNumber) { PrintDiagnosticLine(DiagnosticLine(text, lineNumber)); }

// The converted text is a temporary that lives until this whole call ends, so the view of it holds
// while the line is built and written.
void PrintDiagnostic(TextView text, int lineNumber) { PrintDiagnostic(std::string_view(ToUtf8(text)), lineNumber); }

}  // namespace corvala::cli
