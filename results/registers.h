#pragma once

#include <array>

#include "engine/engine_host.h"
#include "engine/text.h"
#include "results/render.h"

namespace corvala {

// The twelve memory registers: rca1..rca6 filled in turn by recorded results, rcl1..rcl6 by the
// save buttons. An empty register holds NoValue.
class Registers {
public:
    static constexpr int kCount = 6;

    Registers();

    // Value of the register with that exact name; NoValue for an empty register or any other name.
    double Value(TextView name) const;
    bool IsRegisterName(TextView name) const;

    // Stores into the next automatic register of the ring and returns its number, 1..6.
    int StoreAutomatic(double value);
    // k is 1..6.
    void StoreManual(int k, double value);
    double automatic(int k) const { return automatic_[static_cast<size_t>(k - 1)]; }
    double manual(int k) const { return manual_[static_cast<size_t>(k - 1)]; }

    // "Clear All": every register counts as filled with 0 afterwards, and the ring starts again.
    void Reset();

private:
    std::array<double, kCount> automatic_;
    std::array<double, kCount> manual_;
    int autoSlot_ = 0;
};

// The tooltip note of a register button: the value with six places and the formula it came from.
Text ValueNote(double value, TextView formula);

// What an LB2 step line shows after an operand, written at out with room for kMostNoteCharacters; returns
// the end. Four characters after an underscore (trailing points aside) are a register token: "2_rcl1" is
// followed by the register's value in brackets (" (5)"), four other characters by " (0)"; other operands
// by nothing.
char16_t* WriteOperandNote(TextView operand, const Registers& registers, const DisplaySettings& settings,
                           char16_t* out);

}  // namespace corvala
