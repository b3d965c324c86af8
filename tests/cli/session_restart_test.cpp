#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli/failure_explanation.h"
#include "cli/session.h"

namespace corvala::testing {
namespace {

using cli::Session;

// Formulas of every kind a batch may hold: numbers in each notation, named values, operators of every
// class, functions, brackets (sometimes unbalanced), signs, invalid characters, trailing operators,
// lone numbers and empty lines.
std::vector<Text> GeneratedFormulas(std::size_t count) {
    static const std::vector<std::u16string> kOperands = {u"7",    u"12", u"3.5", u"0,25", u"1E3",  u"2.5E-2", u"h1F",
                                                          u"b101", u"Pi", u"e",   u"-4",   u"rca1", u"0"};
    static const std::vector<std::u16string> kOperators = {u"+",     u"-",     u"*",     u":",     u"/",     u" pow ",
                                                           u" mod ", u" AND ", u" XOR ", u" nrt ", u" sum ", u"%"};
    static const std::vector<std::u16string> kFunctions = {u" sqrt", u" sin",  u" fac", u" ln",
                                                           u" mph",  u" asin", u" 2ds", u" abs"};
    std::mt19937 random(20261216);
    const auto pick = [&random](const std::vector<std::u16string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    std::vector<Text> formulas;
    for (std::size_t i = 0; i < count; ++i) {
        Text formula;
        int open = 0;
        const int terms = std::uniform_int_distribution<int>(1, 6)(random);
        for (int t = 0; t < terms; ++t) {
            if (chance(25)) {
                formula += u"(";
                ++open;
            }
            formula += pick(kOperands);
            if (chance(15)) {
                formula += pick(kFunctions);
            }
            if (open > 0 && chance(30)) {
                formula += u")";
                --open;
            }
            if (t + 1 < terms) {
                formula += pick(kOperators);
            }
        }
        if (chance(70)) {
            formula.append(static_cast<std::size_t>(open), u')');
        }
        if (chance(5)) {
            formula += pick(kOperators);
        }
        if (chance(3)) {
            formula.insert(formula.size() / 2, u"#");
        }
        if (chance(2)) {
            formula.clear();
        }
        formulas.push_back(formula);
    }
    return formulas;
}

struct Outcome {
    std::vector<Text> transcript;
    Text result;
    Text explanation;
    Text input;

    bool operator==(const Outcome&) const = default;
};

Outcome Calculate(Session& session, const Text& formula) {
    session.Paste(formula);
    session.PressReturn();
    return {session.transcript(), session.ResultText(), cli::FailureExplanation(session.calculator()),
            session.platform().inputField.text()};
}

// The batch restarts one session for every line instead of building a new one: every transcript line,
// result and explanation must be what a new session gives, whatever the formula before left behind.
TEST(SessionRestart, gives_every_formula_the_outcome_of_a_new_session) {
    cli::Options options;
    options.today = CivilDate{2026, 12, 16, 3};
    for (const char* language : {"English", "Deutsch"}) {
        options.language = language;
        Session restarted(options);
        for (const Text& formula : GeneratedFormulas(1500)) {
            Session fresh(options);
            const Outcome expected = Calculate(fresh, formula);
            const Outcome actual = Calculate(restarted, formula);
            ASSERT_EQ(actual, expected) << ToUtf8(formula) << " (" << language << ")";
            restarted.Restart();
        }
    }
}

}  // namespace
}  // namespace corvala::testing
