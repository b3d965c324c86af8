/*
 * Keeps two banks of six values, reached by four-character names or by number, and writes the
 * notes that go with them. ParseRegisterName alone takes a name apart; Value and IsRegisterName
 * rest on its number, where 0 means no register. Numbers count from 1, array slots from 0.
 */
#include "results/registers.h"

#include "engine/c_number.h"

namespace corvala {

namespace {

// "rca1" gives the automatic register 1, "rcl6" the manual register 6; 0 for any other name.
struct RegisterName {
    bool automatic = false;
    int number = 0;
};

RegisterName ParseRegisterName(TextView name) {
    if (name.size() != 4 || name[0] != u'r' || name[1] != u'c' || name[3] < u'1' || name[3] > u'6') {
        return {};
    }
    if (name[2] != u'a' && name[2] != u'l') {
        return {};
    }
    return {name[2] == u'a', name[3] - u'0'};
}

}  // namespace

Registers::Registers() {
    // NoValue marks a register as not yet filled, which Reset does not bring back.
    automatic_.fill(NoValue);
    manual_.fill(NoValue);
}

double Registers::Value(TextView name) const {
    const RegisterName reg = ParseRegisterName(name);
    if (reg.number == 0) {
        return NoValue;
    }
    return reg.automatic ? automatic(reg.number) : manual(reg.number);
}

bool Registers::IsRegisterName(TextView name) const { return ParseRegisterName(name).number != 0; }

int Registers::StoreAutomatic(double value) {
    // autoSlot_ is the register last written, 0 before the first: 0 leads to 1, 5 to 6, and 6 back
    // to 1, over the oldest value.
    autoSlot_ = autoSlot_ >= kCount ? 1 : autoSlot_ + 1;
    automatic_[static_cast<size_t>(autoSlot_ - 1)] = value;
    return autoSlot_;
}

void Registers::StoreManual(int k, double value) { manual_[static_cast<size_t>(k - 1)] = value; }

void Registers::Reset() {
    automatic_.fill(0.0);
    manual_.fill(0.0);
    autoSlot_ = 0;
}

Text ValueNote(double value, TextView formula) {
    // Every calculation writes one: room for a value of up to 24 characters and the formula, at once.
    constexpr std::size_t kValueRoom = 24;
    Text note;
    note.reserve(kValueRoom + formula.size() + 3);
    AppendFixed(value, 6, note);
    note += u" [";
    note += formula;
    note += u"]";
    return note;
}

char16_t* WriteOperandNote(TextView operand, const Registers& registers, const DisplaySettings& settings,
                           char16_t* out) {
    const size_t underscore = operand.find(u'_');
    if (underscore == TextView::npos) {
        return out;
    }
    TextView name = operand.substr(underscore + 1);
    // "2_rcl1.." is cut down to "rcl1" before its length is judged.
    while (!name.empty() && name.back() == u'.') {
        name.remove_suffix(1);
    }
    if (name.size() != 4) {
        return out;
    }
    // A name such as "rcl7" has the length but no register, so it shows 0.
    const double value = registers.IsRegisterName(name) ? registers.Value(name) : 0.0;
    *out++ = u' ';
    *out++ = u'(';
    out = WriteResult(value, settings, out);
    *out++ = u')';
    return out;
}

}  // namespace corvala
