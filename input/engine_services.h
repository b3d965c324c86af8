/*
 * Forwards the engine's requests to the calculator's parts, so that the engine depends on the
 * EngineHost interface alone. It keeps no state of its own: values are fetched from the referenced
 * parts on each call, and conditions and LB2 lines are passed on to the reporter and the log.
 */
#pragma once

#include "engine/engine_host.h"
#include "input/condition_reporter.h"
#include "platform/clock.h"
#include "results/catalogue.h"
#include "results/message_log.h"
#include "results/registers.h"
#include "results/render.h"

namespace corvala {

// What the formula engine and the literal conversion reach of the calculator around them: registers,
// the condition reporter, LB2, rendering, the catalogue and today's date.
class EngineServices final : public EngineHost {
public:
    // Only references are kept, so the six objects passed in must outlive this one. Because
    // display is one of them, a new precision or number base applies to the next result written,
    // with nothing to update here.
    EngineServices(const Registers& registers, ConditionReporter& conditions, MessageLog& log,
                   const Catalogue& catalogue, const DisplaySettings& display, const Clock& clock)
        : registers_(registers),
          conditions_(conditions),
          log_(log),
          catalogue_(catalogue),
          display_(display),
          clock_(clock) {}

    double RegisterValue(TextView name) const override { return registers_.Value(name); }
    // The returned number is the resulting mode, 1 for formula parsing or 2 for error.
    int ReportCondition(Condition condition, const Text& argument) override {
        return conditions_.Report(condition, argument);
    }
    void AppendToLB2(TextView line) override { log_.AppendToLB2(line); }
    void AppendDisplayLineToLB2(TextView line) override { log_.AppendDisplayLineToLB2(line); }
    // The corvala:: prefix is needed because this member's name hides the free function, so an
    // unqualified call with three arguments would not compile.
    char16_t* WriteResult(double value, char16_t* out) const override {
        return corvala::WriteResult(value, display_, out);
    }
    char16_t* WriteOperandNote(TextView operandText, char16_t* out) const override {
        return corvala::WriteOperandNote(operandText, registers_, display_, out);
    }
    // Translates the engine's own message names into catalogue entries, which keeps the
    // catalogue's enumeration out of the engine.
    TextView GeneralMessage(EngineMessage message) const override {
        switch (message) {
            case EngineMessage::FormulaProcessingError: return catalogue_.General(Message::FormulaProcessingError);
            case EngineMessage::CalculatedSubExpression: return catalogue_.General(Message::CalculatedSubExpression);
            case EngineMessage::WeekdayLegend: return catalogue_.General(Message::WeekdayLegend);
        }
        // Reached by a value without a case above; such a message comes out empty. Leaving out a
        // default label lets the compiler warn when a new enumerator is not handled.
        return TextView();
    }
    CivilDate Today() const override { return clock_.Today(); }

private:
    const Registers& registers_;
    ConditionReporter& conditions_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    const DisplaySettings& display_;
    const Clock& clock_;
};

}  // namespace corvala
