#pragma once

#include <string_view>

#include "engine/text.h"

namespace corvala::cli {

// Standard output is buffered; it is flushed before the program waits for input and before anything
// goes to standard error, so that answers and explanations reach a reader in the order they arose.
void PrintLine(TextView text);
// The two texts as one line, without joining them first.
void PrintLine(TextView start, TextView rest);
void FlushOutput();

// "corvala: " and the text on standard error; in batch mode the input line's number comes first.
void PrintDiagnostic(std::string_view text, int lineNumber = 0);
void PrintDiagnostic(TextView text, int lineNumber = 0);

}  // namespace corvala::cli
