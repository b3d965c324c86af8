#pragma once

#include <array>
#include <cstddef>

#include "engine/civil_time.h"
#include "engine/condition.h"
#include "engine/text.h"

namespace corvala {

// The catalogue texts the engine writes to LB2.
enum class EngineMessage { FormulaProcessingError, CalculatedSubExpression, WeekdayLegend };

// "No value": empty registers, unknown names, failed conversions, operands not yet given.
// Always tested by exact comparison.
inline constexpr double NoValue = 1e307;

// The room a result form may take: the largest double written out in full, 309 digits, with a sign, a
// point and twenty places.
inline constexpr std::size_t kMostResultCharacters = 331;
// The room the note after an operand may take: a result form in brackets after a blank.
inline constexpr std::size_t kMostNoteCharacters = kMostResultCharacters + 3;

// What the formula engine needs from the calculator around it. The engine knows no field, list or
// window: it reports conditions, writes its steps to LB2 and renders numbers through this interface.
class EngineHost {
public:
    // Value of rca1..rca6 or rcl1..rcl6 (exact name); NoValue for an empty register or any other name.
    virtual double RegisterValue(TextView name) const = 0;
    // Returns the resulting mode as the condition reporter numbers it.
    virtual int ReportCondition(Condition condition, const Text& argument) = 0;
    // One line to LB2 (numbered and turned into display forms by the log).
    virtual void AppendToLB2(TextView line) = 0;
    // One line to LB2 that holds no internal form; the log numbers it as it stands. Turning display
    // forms into display forms changes nothing, so a host may take it as any other line.
    virtual void AppendDisplayLineToLB2(TextView line) { AppendToLB2(line); }
    // The result form in the current number base and precision, written at out, which has room for
    // kMostResultCharacters; returns the end: the engine writes its lines through a cursor.
    virtual char16_t* WriteResult(double value, char16_t* out) const = 0;
    Text RenderResult(double value) const {
        std::array<char16_t, kMostResultCharacters> buffer;
        return Text(buffer.data(), WriteResult(value, buffer.data()));
    }
    // What an LB2 step line shows after an operand: a register token's value, nothing for others;
    // written at out, which has room for kMostNoteCharacters; returns the end.
    virtual char16_t* WriteOperandNote(TextView operandText, char16_t* out) const = 0;
    // The text in the current language.
    virtual TextView GeneralMessage(EngineMessage message) const = 0;
    virtual CivilDate Today() const = 0;

protected:
    ~EngineHost() = default;
};

}  // namespace corvala
