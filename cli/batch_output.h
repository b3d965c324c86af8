#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"

namespace corvala::cli {

// What formulas of the batch print, kept in the order printed until it is written: the bytes for
// standard output, and each explanation for standard error with the point of the output where it
// arose. Formulas computed side by side are written one after the other, as if computed in turn.
class BatchOutput {
public:
    // The two texts as one line of standard output.
    void Line(TextView start, TextView rest = {});
    void Diagnostic(std::string_view text, int lineNumber);

    // Writes what is kept, output and explanations interleaved as they arose, and forgets it.
    void WriteOut();

private:
    struct Explanation {
        std::size_t at;
        std::string line;
    };

    std::string out_;
    std::vector<Explanation> explanations_;
};

}  // namespace corvala::cli
