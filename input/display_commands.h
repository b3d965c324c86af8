#pragma once

#include "input/step.h"

#include "input/appearance.h"
#include "input/interactive_state.h"
#include "input/result_field.h"
#include "results/catalogue.h"
#include "results/message_log.h"
#include "results/render.h"

namespace corvala {

// prec-, prec+, dec/hex/bin and the precision commands of the Commands list.
class DisplayCommands {
public:
    DisplayCommands(DisplaySettings& display, const InteractiveState& state, ResultField& resultField, MessageLog& log,
                    const Catalogue& catalogue, Appearance& appearance)
        : display_(display),
          state_(state),
          resultField_(resultField),
          log_(log),
          catalogue_(catalogue),
          appearance_(appearance) {}

    // prec+ (up) and prec-, with their bound notices at 20 and 1.
    void StepPrecision(Step step);
    void CycleNumberBase();
    // "Set Maximum Precision" (20) and "Set Minimum Precision" (1).
    void SetPrecision(int precision);

private:
    // Shows the latest result again in the new form, if there is one.
    void RedisplayResult();

    DisplaySettings& display_;
    const InteractiveState& state_;
    ResultField& resultField_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    Appearance& appearance_;
};

}  // namespace corvala
