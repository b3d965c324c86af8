#pragma once

#include "engine/text.h"

// Questions the input layer and the whole-formula processing ask about a normalised formula.
namespace corvala {

// "2", "3" or "4" when the formula ends in a two-argument operator of that class, else empty.
Text TrailingOperatorClass(TextView formula);

// How many different names occur, each counted once however often it occurs.
struct OperationCounts {
    int conversions = 0;
    int oneArgFunctions = 0;
    // Names of OtherTwoArgFunctions and arithmetic operators; an operator whose first occurrence
    // follows a capital E is an exponent sign and does not count.
    int operators = 0;
    int total = 0;
};

OperationCounts CountOperations(TextView formula);

}  // namespace corvala
