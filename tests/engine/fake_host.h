/*
 * Stands in for the calculator around the engine, so tests can feed it and inspect what it does. A
 * test sets registers, places and today before a calculation; the engine reads them through the
 * EngineHost overrides and leaves its reports in conditions and its log lines in lb2. Both lists
 * grow until the test clears them.
 */
#pragma once

#include <cmath>
#include <map>
#include <ostream>
#include <vector>

#include "engine/c_number.h"
#include "engine/engine_host.h"

namespace corvala {

// Records what the engine reports and writes; renders as the result field does, at precision 3 unless
// places says otherwise.
class FakeHost final : public EngineHost {
public:
    // The defaulted comparison lets tests compare whole vectors of reports with EXPECT_EQ.
    struct Report {
        Condition condition;
        Text argument;
        bool operator==(const Report&) const = default;
    };

    // An unknown name yields NoValue, which is how a test presents an empty register.
    double RegisterValue(TextView name) const override {
        const auto value = registers.find(Text(name));
        return value == registers.end() ? NoValue : value->second;
    }
    // Records each condition, the clearing of flags too, then answers 2 for numbers from
    // BracketCountsDiffer upwards and 1 below.
    int ReportCondition(Condition condition, const Text& argument) override {
        conditions.push_back({condition, argument});
        return ConditionNumber(condition) >= ConditionNumber(Condition::BracketCountsDiffer) ? 2 : 1;
    }
    void AppendToLB2(TextView line) override { lb2.emplace_back(line); }
    char16_t* WriteResult(double value, char16_t* out) const override {
        const double rounded = std::round(value);
        // Values within 1e-6 of a whole number print without decimals: 4.0000000001 gives "4", 0.1
        // gives "0.100". The bound comes first and keeps the cast inside the range of long long;
        // NaN and infinities fail it and go to FormatFixed.
        const Text text = std::fabs(rounded) < 9.2e18 && std::fabs(value - rounded) < 1e-6
                              ? FormatInteger(static_cast<long long>(rounded))
                              : FormatFixed(value, places);
        return WriteText(text, out);
    }
    // Returning out unchanged tells the caller that nothing was written.
    char16_t* WriteOperandNote(TextView, char16_t* out) const override { return out; }
    TextView GeneralMessage(EngineMessage message) const override {
        switch (message) {
            case EngineMessage::FormulaProcessingError:
                return u"An error has occurred during formula processing => for details see left listbox.";
            case EngineMessage::CalculatedSubExpression: return u"Calculated sub-expression: ";
            case EngineMessage::WeekdayLegend:
                return u"0=Sunday, 1=Monday, 2=Tuesday, 3=Wednesday, 4=Thursday, 5=Friday, 6=Saturday";
        }
        return u"";
    }
    CivilDate Today() const override { return today; }

    int places = 3;

    // The reported conditions other than the clearing of the error flags.
    std::vector<Report> Errors() const {
        std::vector<Report> errors;
        for (const Report& condition : conditions) {
            if (condition.condition != Condition::ClearErrorFlags) {
                errors.push_back(condition);
            }
        }
        return errors;
    }

    std::map<Text, double> registers;
    std::vector<Report> conditions;
    std::vector<Text> lb2;
    // A Wednesday in a leap year.
    CivilDate today{2024, 1, 10, 3};
};

// GoogleTest finds this by argument-dependent lookup and uses it to print reports in failures, so
// it must stay in the namespace of FakeHost.
inline void PrintTo(const FakeHost::Report& report, std::ostream* os) {
    *os << "{" << ToUtf8(FormatInteger(ConditionNumber(report.condition))) << ", \"" << ToUtf8(report.argument)
        << "\"}";
}

}  // namespace corvala
