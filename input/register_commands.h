#pragma once

#include "input/core_parts.h"
#include "input/token_processor.h"

namespace corvala {

// rca1..rca6 and rcl1..rcl6 recall a register into the formula, sav1..sav6 store the latest result,
// "<==" copies it into the input field.
class RegisterCommands {
public:
    RegisterCommands(CoreParts& parts, TokenProcessor& tokens) : p_(parts), tokens_(tokens) {}

    // k is 1..6.
    void Recall(bool automatic, int k);
    void Save(int k);
    void CopyResultToInput();

private:
    CoreParts& p_;
    TokenProcessor& tokens_;
};

}  // namespace corvala
