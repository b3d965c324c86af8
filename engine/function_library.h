#pragma once

#include <cstdint>

#include "engine/loop_budget.h"
#include "engine/text.h"

// Every one-argument function, conversion and two-argument operator on IEEE doubles. Nothing is
// reported: invalid arguments give what the arithmetic gives (infinities, NaN).
namespace corvala {

// Truncation toward zero; NaN and values outside the signed 64-bit range give -2^63.
std::int64_t Trunc64(double x);

// A name of OneArgFunctions or Conversions applied to x; 0.0 for any other name (2ds and wdy work on
// a date text and are not computed here).
double EvaluateOneArg(TextView name, double x);

// A name of TwoArgOperators applied to a (left) and b (right); 0.0 for any other name. A `sum` adds
// term by term only while the budget lasts.
double EvaluateTwoArg(TextView name, double a, double b, LoopBudget& budget);

// The same with a budget of its own, for an operation that is a whole evaluation by itself.
double EvaluateTwoArg(TextView name, double a, double b);

}  // namespace corvala
