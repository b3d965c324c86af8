#pragma once

#include <string>
#include <string_view>

#include "engine/text.h"

namespace corvala::cli {

// Standard output is buffered; it is flushed before the program waits for input and before anything
// goes to standard error, so that answers and explanations reach a reader in the order they arose.
void PrintLine(TextView text);
// The two texts as one line, without joining them first.
void PrintLine(TextView start, TextView rest);
void FlushOutput();
// Bytes that already hold whole lines.
void PrintBytes(std::string_view bytes);

// "corvala: " and the text, then "\n"; in batch mode the input line's number comes first.
std::string DiagnosticLine(std::string_view text, int lineNumber = 0);
// A line made by DiagnosticLine on standard error, after the output so far.
void PrintDiagnosticLine(std::string_view line);

// The diagnostic line of the text on standard error.
void PrintDiagnostic(std::string_view text, int lineNumber = 0);
void PrintDiagnostic(TextView text, int lineNumber = 0);

}  // namespace corvala::cli
