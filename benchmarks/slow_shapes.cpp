#include "benchmarks/slow_shapes.h"

#include <string>

#include "platform/input_field.h"

namespace corvala {

namespace {

constexpr std::size_t kFieldLength = InputField::kMaxUserLength;

Text Repeat(TextView piece, std::size_t times) {
    Text out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// head, then as many pieces as fit before tail within the field.
Text Fill(TextView head, TextView piece, TextView tail) {
    const std::size_t room = kFieldLength - head.size() - tail.size();
    return Text(head) + Repeat(piece, room / piece.size()) + Text(tail);
}

// Bracketed sums over ten million integers each, whose running totals pass 2^53 so that only adding
// term by term gives the exact double result.
Text LongSums() {
    Text formula;
    for (long long i = 0;; ++i) {
        const Text term = u"(" + FromAscii(std::to_string(3'000'000'000 + i)) + u" sum " +
                          FromAscii(std::to_string(3'009'999'999 + i)) + u")";
        if (formula.size() + term.size() + 3 > kFieldLength) {
            return formula;
        }
        formula += (i == 0 ? u"" : u" + ") + term;
    }
}

// Every level a bracket of its own that holds no operation, around one addition.
Text DeepNesting() {
    const std::size_t depth = (kFieldLength - 3) / 2;
    return Repeat(u"(", depth) + u"1+1" + Repeat(u")", depth);
}

Text FactorialChain() { return Fill(u"3", u" fac", u""); }

Text AdditionChain() { return Fill(u"", u"1 + ", u"1"); }

// Each bracket's value is 170!, whose 307 digits every step line and value list writes out.
Text LargeValues() { return Fill(u"", u"(170 fac) + ", u"1"); }

Text LongNumber() { return Fill(u"", u"1", u" + 1"); }

// Every weekday writes its legend line as well.
Text Weekdays() { return Fill(u"", u"(24.12.2026 wdy) + ", u"1"); }

// A sign after every exponent mark.
Text ExponentSigns() { return Fill(u"1E", u"-E", u" + 1"); }

Text Signs() { return Fill(u"1 + ", u"-", u"1"); }

// Pluses where an operand must start are dropped.
Text Pluses() { return Fill(u"1 + ", u"+", u"1"); }

// A plus after every exponent mark.
Text ExponentPluses() { return Fill(u"1E", u"+E", u" + 1"); }

// Brackets glued to each other: each pair is reported and goes on without a value.
Text GluedBrackets() { return Fill(u"", u"(1)", u" + 1"); }

}  // namespace

const std::vector<SlowShape>& SlowShapes() {
    static const std::vector<SlowShape> shapes = {
        {"long_sums", LongSums()},
        {"deep_nesting", DeepNesting()},
        {"factorial_chain", FactorialChain()},
        {"addition_chain", AdditionChain()},
        {"large_values", LargeValues()},
        {"long_number", LongNumber()},
        {"weekdays", Weekdays()},
        {"exponent_signs", ExponentSigns()},
        {"signs", Signs()},
        {"pluses", Pluses()},
        {"exponent_pluses", ExponentPluses()},
        {"glued_brackets", GluedBrackets()},
    };
    return shapes;
}

}  // namespace corvala
