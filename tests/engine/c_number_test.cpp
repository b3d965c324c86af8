#include "engine/c_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace corvala {
namespace {

// The process runs in the "C" locale here, so printf is the reference the formatting must equal.
std::string Printed(double value, int places) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return buffer;
}

// Whole numbers take a short cut; it must not differ from the general conversion at its edges: zero
// of either sign, the largest whole numbers a double holds exactly, and the first beyond them.
TEST(CNumber, format_fixed_equals_printf_for_whole_and_other_numbers) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -63.0,
                                  3840.0,
                                  29044360800.0,
                                  9007199254740991.0,
                                  -9007199254740991.0,
                                  9007199254740992.0,
                                  9007199254740994.0,
                                  1e300,
                                  0.5,
                                  -2.5,
                                  1.0 / 3.0,
                                  1e-7,
                                  std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 random(3);
    for (int n = 0; n < 2000; ++n) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 70));
        const double value = std::uniform_real_distribution<double>(-magnitude, magnitude)(random);
        values.push_back(n % 2 == 0 ? std::round(value) : value);
    }
    for (const double value : values) {
        for (int places = 0; places <= 20; ++places) {
            ASSERT_EQ(ToUtf8(FormatFixed(value, places)), Printed(value, places)) << value << " " << places;
        }
    }
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5), u"inf");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 5), u"-inf");
    EXPECT_EQ(FormatFixed(std::nan(""), 5), u"nan");
}

}  // namespace
}  // namespace corvala
