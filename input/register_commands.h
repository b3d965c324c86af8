/*
 * Declares the handlers behind the register buttons and "<==". The class owns none of its parts:
 * it keeps references, so each of them must outlive it. Interactive state is const here, so a
 * click can read the latest result but not replace it.
 */
#pragma once

#include "input/appearance.h"
#include "input/field_access.h"
#include "input/interactive_state.h"
#include "input/result_field.h"
#include "input/token_processor.h"
#include "results/catalogue.h"
#include "results/message_log.h"
#include "results/registers.h"
#include "results/render.h"

namespace corvala {

// rca1..rca6 and rcl1..rcl6 recall a register into the formula, sav1..sav6 store the latest result,
// "<==" copies it into the input field.
enum class RegisterBank { Automatic, Manual };

class RegisterCommands {
public:
    RegisterCommands(TokenProcessor& tokens, Registers& registers, const InteractiveState& state,
                     const DisplaySettings& display, FieldAccess& field, const ResultField& resultField,
                     MessageLog& log, const Catalogue& catalogue, Appearance& appearance)
        : tokens_(tokens),
          registers_(registers),
          state_(state),
          display_(display),
          field_(field),
          resultField_(resultField),
          log_(log),
          catalogue_(catalogue),
          appearance_(appearance) {}

    // k is 1..6.
    void Recall(RegisterBank bank, int k);
    // k is 1..6 here too, and picks both the register and the two buttons whose tooltips show the
    // stored value.
    void Save(int k);
    void CopyResultToInput();

private:
    TokenProcessor& tokens_;
    // Save writes the manual bank; Recall reads either bank by name.
    Registers& registers_;
    const InteractiveState& state_;
    const DisplaySettings& display_;
    FieldAccess& field_;
    const ResultField& resultField_;
    MessageLog& log_;
    const Catalogue& catalogue_;
    Appearance& appearance_;
};

}  // namespace corvala
