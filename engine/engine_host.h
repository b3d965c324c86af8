#pragma once

#include "engine/civil_time.h"
#include "engine/text.h"

namespace corvala {

// "No value": empty registers, unknown names, failed conversions, operands not yet given.
// Always tested by exact comparison.
inline constexpr double NoValue = 1e307;

// What the formula engine needs from the calculator around it. The engine knows no field, list or
// window: it reports conditions, writes its steps to LB2 and renders numbers through this interface.
class EngineHost {
public:
    // Value of rca1..rca6 or rcl1..rcl6 (exact name); NoValue for an empty register or any other name.
    virtual double RegisterValue(TextView name) const = 0;
    // Condition codes 0..14 and -2 as the condition reporter defines them; returns the resulting mode.
    virtual int ReportCondition(int code, const Text& argument) = 0;
    // One line to LB2 (numbered and turned into display forms by the log).
    virtual void AppendToLB2(const Text& line) = 0;
    // The result form in the current number base and precision.
    virtual Text RenderResult(double value) const = 0;
    // An operand as shown in an LB2 step line (register tokens get their value appended).
    virtual Text RenderOperand(const Text& operandText) const = 0;
    // Entry of the live GeneralMessages table (current language).
    virtual Text GeneralMessage(int index) const = 0;
    virtual CivilDate Today() const = 0;

protected:
    ~EngineHost() = default;
};

}  // namespace corvala
