#pragma once

#include "cli/options.h"

namespace corvala::cli {

// --eval FORMULA. The exit status: 0 computed, 1 ended in the error mode or computed nothing, 2 refused.
int EvaluateFormula(const Options& options);

// --eval -: every line of the input in a fresh calculator, one output line per input line, each on its
// way before the next line is read. The exit status is the worst of the lines'.
int EvaluateLines(const Options& options, int fd);

}  // namespace corvala::cli
