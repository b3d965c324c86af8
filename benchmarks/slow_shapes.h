#pragma once

#include <vector>

#include "engine/text.h"

// The slowest formula found for each shape of input, at the 30,000 characters the input field holds.
namespace corvala {

struct SlowShape {
    const char* name;
    Text formula;
};

const std::vector<SlowShape>& SlowShapes();

}  // namespace corvala
