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
// of either sign, the largest whole numbers a double holds exactly, and the first beyond them. Values
// up to 2^70 at up to 20 places also take the wide way, whose places as one number pass 2^52.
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

// More places than the calculator shows are written into the text itself, after what it held.
TEST(CNumber, appended_fixed_text_with_many_places_equals_printf) {
    for (const double value : {0.0, -1.5, 1.0 / 3.0, 1e300, -std::numeric_limits<double>::max(), 1e-30}) {
        for (const int places : {21, 24, 25, 40, 60}) {
            Text text = u"x";
            AppendFixed(value, places, text);
            ASSERT_EQ(ToUtf8(text), "x" + Printed(value, places)) << value << " " << places;
        }
    }
}

// Values with few places are rounded from their product with a power of ten; printf rounds the exact
// binary value, ties to even. Exact ties are dyadic fractions, near-ties are their neighbours and the
// decimal fractions that a double only approximates ("2.675"), and small values reach 20 places.
TEST(CNumber, format_fixed_rounds_ties_and_near_ties_as_printf) {
    std::vector<double> values = {0.125,
                                  0.375,
                                  2.5,
                                  3.5,
                                  -0.5,
                                  -1.5,
                                  0.0625,
                                  1.005,
                                  2.675,
                                  1.0 / 3.0,
                                  -2.0 / 3.0,
                                  0.1,
                                  0.7,
                                  1e-5,
                                  -1e-6,
                                  123456.785,
                                  4503599627370495.5,
                                  0.00000000000000000005};
    std::mt19937_64 random(41);
    for (int n = 0; n < 4000; ++n) {
        const double dyadic = std::ldexp(static_cast<double>(static_cast<long long>(random() % 2000001) - 1000000),
                                         -static_cast<int>(1 + random() % 24));
        values.push_back(dyadic);
        values.push_back(std::nextafter(dyadic, 0.0));
        values.push_back(std::nextafter(dyadic, 1e9));
        values.push_back(static_cast<double>(random() % 1000000) / std::pow(10.0, static_cast<double>(random() % 8)));
        values.push_back(
            std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random), -static_cast<int>(random() % 70)));
    }
    for (const double value : values) {
        for (int places = 0; places <= 20; ++places) {
            ASSERT_EQ(ToUtf8(FormatFixed(value, places)), Printed(value, places)) << value << " " << places;
        }
    }
}

}  // namespace
}  // namespace corvala
