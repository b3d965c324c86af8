/*
 * Looks a function or operator name up in a constant table and applies the entry's function
 * pointer to one or two doubles. Names missing from the tables end in 0.0 instead of an error. The
 * bitwise entries, the factorial and the range sum turn their arguments into 64-bit integers
 * through Trunc64 first. A range sum takes its own path: Sum settles NaN, infinities and empty
 * ranges, then RangeSum picks a closed form, a loop paid for from the caller's LoopBudget, or a
 * series formula in doubles.
 */
#include "engine/function_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/first_character_index.h"
#include "engine/literals.h"

namespace corvala {

using namespace std::string_view_literals;

namespace {

// Radians per degree, pi / 180. The sin, cos and tan entries multiply by it, while 2dg, 2rd and
// the inverse functions calculate with StoredPi.
constexpr double DegreeFactor = 0.017453292519444445;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Exact up to 2^53 in magnitude; larger integers are rounded to a neighbouring double, so 2^53 + 1
// becomes 2^53.
double ToDouble(std::int64_t n) { return static_cast<double>(n); }

// The fraction is dropped first, and ~n equals -n - 1: 5.9 becomes 5 and gives -6.
double BitwiseNot(double x) { return ToDouble(~Trunc64(x)); }

double TwosComplement(double x) {
    // Unsigned, so that the increment cannot overflow.
    const std::uint64_t incremented = static_cast<std::uint64_t>(Trunc64(x)) + 1;
    return ToDouble(static_cast<std::int64_t>(~incremented));
}

// A fraction is cut off, so 5.7 gives 5! = 120. Anything below 1, negative numbers included, gives
// 1.
double Factorial(double x) {
    // NaN has to leave here: it fails both comparisons below, and Trunc64 would turn it into
    // -2^63, an index far outside the table.
    if (std::isnan(x)) {
        return x;
    }
    if (x < 1.0) {
        return 1.0;
    }
    // 171! exceeds the double range, and the running product stays +infinity from there on. Below, the
    // products are multiplied up once, so that a formula of many factorials costs no loop at all.
    static const std::array<double, 171> products = [] {
        std::array<double, 171> table{};
        table[0] = 1.0;
        for (std::size_t k = 1; k < table.size(); ++k) {
            table[k] = table[k - 1] * ToDouble(static_cast<std::int64_t>(k));
        }
        return table;
    }();
    // Tested before the lookup, so that the truncated index lies between 1 and 170, the last
    // entry. Positive infinity ends here too.
    if (x >= 171.0) {
        return Infinity;
    }
    return products[static_cast<std::size_t>(Trunc64(x))];
}

// n (n + 1) / 2, the sum 1 + ... + n; for negative n the sum -1 + ... + (n + 1) mirrored. Needs |n| <= 2^31.
std::int64_t Triangle(std::int64_t n) { return n * (n + 1) / 2; }

// Adds the integers i to j, both included. Expects i <= j, which Sum has checked.
double RangeSum(std::int64_t i, std::int64_t j, LoopBudget& budget) {
    constexpr std::int64_t ExactTermLimit = std::int64_t{1} << 31;
    constexpr std::int64_t ExactSumLimit = std::int64_t{1} << 53;
    // As i <= j, these two tests bound both ends on both sides. They keep n (n + 1) in Triangle
    // near 2^62 at most, within the signed 64-bit range.
    if (i >= -ExactTermLimit && j <= ExactTermLimit) {
        // While every running total is an integer of at most 2^53, each addition is exact, so the
        // closed form equals the step-by-step sum. The running totals are extreme at the ends of the
        // range or, when it reaches zero, at the total of its negative terms (-before).
        const std::int64_t before = Triangle(i - 1);
        // For 3 to 5, before is 1 + 2 = 3 and Triangle(5) is 15, which leaves 12.
        const std::int64_t total = Triangle(j) - before;
        std::int64_t extreme = std::max(std::abs(i), std::abs(total));
        // The range holds the step from -1 to 0, where the running total is lowest. For -3 to 3
        // the total is 0 and the first term has magnitude 3, but the running total reaches -6;
        // before is 6 and brings that in.
        if (i <= 0 && j >= -1) {
            extreme = std::max(extreme, std::abs(before));
        }
        if (extreme <= ExactSumLimit) {
            return ToDouble(total);
        }
    }
    // Unsigned, because j - i may exceed the signed range. A count of 0 would mean that all 2^64
    // values are in the range and the count has wrapped.
    const std::uint64_t count = static_cast<std::uint64_t>(j) - static_cast<std::uint64_t>(i) + 1;
    if (count != 0 && budget.Take(count)) {
        double sum = 0.0;
        for (std::uint64_t k = 0; k < count; ++k) {
            // The term is formed in unsigned arithmetic and converted back, so a negative i plus a
            // large k cannot overflow a signed integer.
            sum += ToDouble(static_cast<std::int64_t>(static_cast<std::uint64_t>(i) + k));
        }
        return sum;
    }
    // Beyond the budget: the arithmetic series, correctly scaled instead of drifting.
    return (ToDouble(j) - ToDouble(i) + 1.0) * ((ToDouble(i) + ToDouble(j)) / 2.0);
}

// The bounds are truncated toward zero before adding: 1.9 and 3.2 give 1 + 2 + 3 = 6.
double Sum(double a, double b, LoopBudget& budget) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Infinities must be settled before Trunc64, which maps both of them to -2^63 and would make a
    // range up to +infinity look empty.
    if (std::isinf(a) || std::isinf(b)) {
        if (a > b) {
            return 0.0;
        }
        // With a > b already returned, this is the range from -infinity to +infinity, whose sum
        // has no defined value.
        if (std::isinf(a) && std::isinf(b) && a != b) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        // One infinite bound decides the result: -infinity to 5 gives -infinity, and 5 to
        // +infinity gives +infinity.
        return std::isinf(a) ? a : b;
    }
    const std::int64_t i = Trunc64(a);
    const std::int64_t j = Trunc64(b);
    // The truncated bounds are compared, not the arguments: 3.7 and 3.2 both become 3 and give 3,
    // whereas 4 and 3 give 0.
    if (i > j) {
        return 0.0;
    }
    return RangeSum(i, j, budget);
}

// The entries are lambdas without captures, which convert to plain function pointers; that lets
// the table be a compile-time constant.
struct OneArg {
    TextView name;
    double (*apply)(double);
};

// The array size has to follow the rows: with too few rows the rest would have an empty name and a
// null pointer. The trigonometric functions take degrees and their inverses return degrees. For
// -2.5, rnd gives -3 (halves go away from zero), rup -2, rdw -3 and trnc -2.
constexpr std::array<OneArg, 56> OneArgTable = {{
    {u"10pw", [](double x) { return std::pow(10.0, x); }},
    {u"chs", [](double x) { return x * -1.0; }},
    {u"1dx", [](double x) { return 1.0 / x; }},
    {u"sqrt", [](double x) { return std::sqrt(x); }},
    {u"pw2", [](double x) { return std::pow(x, 2.0); }},
    {u"EPW", [](double x) { return std::pow(StoredE, x); }},
    {u"2pw", [](double x) { return std::pow(2.0, x); }},
    {u"lg2", [](double x) { return std::log2(x); }},
    {u"lg10", [](double x) { return std::log10(x); }},
    {u"ln", [](double x) { return std::log(x); }},
    {u"2dg", [](double x) { return x * 180.0 / StoredPi; }},
    {u"2rd", [](double x) { return x * StoredPi / 180.0; }},
    {u"sin", [](double x) { return std::sin(x * DegreeFactor); }},
    {u"aSIN", [](double x) { return std::asin(x) * 180.0 / StoredPi; }},
    {u"cos", [](double x) { return std::cos(x * DegreeFactor); }},
    {u"aCOS", [](double x) { return std::acos(x) * 180.0 / StoredPi; }},
    {u"tan", [](double x) { return std::tan(x * DegreeFactor); }},
    {u"aTAN", [](double x) { return std::atan(x) * 180.0 / StoredPi; }},
    {u"NOT", BitwiseNot},
    {u"2CM", TwosComplement},
    {u"rnd", [](double x) { return std::round(x); }},
    {u"rup", [](double x) { return std::ceil(x); }},
    {u"rdw", [](double x) { return std::floor(x); }},
    {u"trnc", [](double x) { return std::trunc(x); }},
    {u"abs", [](double x) { return std::fabs(x); }},
    {u"sih", [](double x) { return std::sinh(x); }},
    {u"aSIH", [](double x) { return std::asinh(x); }},
    {u"coh", [](double x) { return std::cosh(x); }},
    {u"aCOH", [](double x) { return std::acosh(x); }},
    {u"tah", [](double x) { return std::tanh(x); }},
    {u"aTAH", [](double x) { return std::atanh(x); }},
    {u"fac", Factorial},
    {u"c2f", [](double x) { return x * 1.8 + 32.0; }},
    {u"f2c", [](double x) { return (x - 32.0) * 0.5555555555555556; }},
    {u"kel", [](double x) { return x - 273.15; }},
    {u"mph", [](double x) { return x * 1.609344; }},
    {u"knt", [](double x) { return x * 1.852; }},
    {u"kmh", [](double x) { return x / 3.6; }},
    {u"sea", [](double x) { return x * 1.852; }},
    {u"mil", [](double x) { return x * 1.609344; }},
    {u"yrd", [](double x) { return x * 0.9144; }},
    {u"fot", [](double x) { return x * 0.3048; }},
    {u"inc", [](double x) { return x * 2.54; }},
    {u"pnd", [](double x) { return x * 0.45359237; }},
    {u"oun", [](double x) { return x * 28.349523125; }},
    {u"hpe", [](double x) { return x * 0.735499; }},
    {u"hpa", [](double x) { return x * 0.7457; }},
    {u"cal", [](double x) { return x * 4.18684; }},
    {u"cwh", [](double x) { return x * 1.16222; }},
    {u"pas", [](double x) { return x / 100.0; }},
    {u"atm", [](double x) { return x * 1.01325; }},
    {u"psi", [](double x) { return x * 0.06894757293; }},
    {u"gdm", [](double x) { return x / 1.95583; }},
    {u"fra", [](double x) { return x * 0.152449; }},
    {u"lir", [](double x) { return x * 0.516457 / 1000.0; }},
    {u"pes", [](double x) { return x * 0.601012 / 100.0; }},
}};

// The left operand arrives as a, the right one as b, and the order matters for most entries: "8
// log 2" is ln 8 / ln 2 = 3, with the base on the right, while "3 nrt 8" is 8 to the power 1/3,
// about 2, with the degree on the left.
struct TwoArg {
    TextView name;
    double (*apply)(double, double);
};

// Without `sum`, which alone needs the loop budget.
constexpr std::array<TwoArg, 17> TwoArgTable = {{
    {u"+", [](double a, double b) { return a + b; }},
    {u"-", [](double a, double b) { return a - b; }},
    {u"*", [](double a, double b) { return a * b; }},
    {u":", [](double a, double b) { return a / b; }},
    {u"/", [](double a, double b) { return a / b; }},
    {u"pow", [](double a, double b) { return std::pow(a, b); }},
    {u"log", [](double a, double b) { return std::log(a) / std::log(b); }},
    {u"mod", [](double a, double b) { return std::fmod(a, b); }},
    {u"%", [](double a, double b) { return std::fmod(a, b); }},
    {u"AND", [](double a, double b) { return ToDouble(Trunc64(a) & Trunc64(b)); }},
    {u"OR", [](double a, double b) { return ToDouble(Trunc64(a) | Trunc64(b)); }},
    {u"xor", [](double a, double b) { return ToDouble(Trunc64(a) ^ Trunc64(b)); }},
    {u"BMI", [](double a, double b) { return a / std::pow(b, 2.0); }},
    {u"ibmi", [](double a, double b) { return std::pow(b, 2.0) * a; }},
    {u"MAG", [](double a, double b) { return std::sqrt(std::pow(a, 2.0) + std::pow(b, 2.0)); }},
    {u"nrt", [](double a, double b) { return std::pow(b, 1.0 / a); }},
    {u"rem", [](double a, double b) { return a - ToDouble(Trunc64(a / b)) * b; }},
}};

// Find returns nullptr for a name that is not in the table, which both evaluation functions below
// rely on.
constexpr FirstCharacterIndex<OneArgTable> OneArgIndex;
constexpr FirstCharacterIndex<TwoArgTable> TwoArgIndex;

}  // namespace

std::int64_t Trunc64(double x) {
    constexpr double TwoPow63 = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails every comparison, is caught as
    // well. The conversion below is undefined outside the range. -2^63 itself fits, 2^63 does not,
    // hence >= on one side and < on the other.
    if (!(x >= -TwoPow63 && x < TwoPow63)) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(x);
}

double EvaluateOneArg(TextView name, double x) {
    const OneArg* function = OneArgIndex.Find(name);
    // This 0.0 looks the same as a computed zero, so a caller that must tell an unknown name apart
    // has to check the name beforehand.
    return function != nullptr ? function->apply(x) : 0.0;
}

double EvaluateTwoArg(TextView name, double a, double b, LoopBudget& budget) {
    // The name has no row in the table, so without this branch it would fall through to the 0.0
    // for unknown names.
    if (SameShortText(name, u"sum"sv)) {
        return Sum(a, b, budget);
    }
    const TwoArg* op = TwoArgIndex.Find(name);
    return op != nullptr ? op->apply(a, b) : 0.0;
}

double EvaluateTwoArg(TextView name, double a, double b) {
    // A fresh budget for each call. Operations that are to share one limit have to pass their
    // common budget to the overload above.
    LoopBudget budget;
    return EvaluateTwoArg(name, a, b, budget);
}

}  // namespace corvala
