#pragma once

#include "engine/text.h"
#include "input/calculator.h"

namespace corvala::cli {

// Why the last formula gave no result, in the calculator's language: the explanation that LB1 holds
// for the error mode, or that the formula held nothing to compute. Empty when it computed a result.
Text FailureExplanation(const Calculator& calculator);

}  // namespace corvala::cli
