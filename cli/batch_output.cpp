/*
 * Collects output bytes in one string and each explanation with its offset into that string, so
 * that WriteOut can replay both in their original order.
 */
#include "cli/batch_output.h"

#include "cli/terminal_output.h"

namespace corvala::cli {

void BatchOutput::Line(TextView start, TextView rest) {
    AppendAsUtf8(start, out_);
    AppendAsUtf8(rest, out_);
    out_.push_back('\n');
}

void BatchOutput::Diagnostic(std::string_view text, int lineNumber) {
    explanations_.push_back({out_.size(), DiagnosticLine(text, lineNumber)});
}

void BatchOutput::WriteOut() {
    std::size_t written = 0;
    for (const Explanation& explanation : explanations_) {
        // Offsets never decrease, so two explanations at offset 5 yield an empty second slice.
        PrintBytes(std::string_view(out_).substr(written, explanation.at - written));
        PrintDiagnosticLine(explanation.line);
        written = explanation.at;
    }
    PrintBytes(std::string_view(out_).substr(written));
    out_.clear();
    explanations_.clear();
}

}  // namespace corvala::cli
