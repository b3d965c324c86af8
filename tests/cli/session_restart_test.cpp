/*
 * Checks that a session after Restart() cannot be told from a newly built one. One test compares
 * what each generated formula gives in both sessions; the other first disturbs the session with
 * random commands and then compares a snapshot of window and calculator. Both build the new
 * session from the same options and draw from generators with fixed seeds, so a failure comes back
 * on the next run. A snapshot is taken by StateOf and compared by Differences, which names the
 * parts that differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/failure_explanation.h"
#include "cli/session.h"
#include "controls/control_ids.h"
#include "controls/tooltip_table.h"
#include "results/selection_items.h"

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
    // The fixed seed makes each call with the same count return the same formulas, so both
    // languages are tested with one list.
    std::mt19937 random(20261216);
    const auto pick = [&random](const std::vector<std::u16string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    // Draws 0 to 99, so chance(25) holds for the 25 values 0 to 24.
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    std::vector<Text> formulas;
    for (std::size_t i = 0; i < count; ++i) {
        Text formula;
        // Counts the brackets opened and not yet closed; it never falls below zero, because a
        // bracket is closed only while one is open.
        int open = 0;
        const int terms = std::uniform_int_distribution<int>(1, 6)(random);
        for (int t = 0; t < terms; ++t) {
            // A term opens at most one bracket, before its operand, and closes at most one, after
            // it. Deeper nesting such as "((7" therefore needs several terms.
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
            // Operators are added between terms only, so a formula ends in one only through the
            // separate step below.
            if (t + 1 < terms) {
                formula += pick(kOperators);
            }
        }
        // Closes what is still open in 70 of 100 cases: with two open brackets it appends "))",
        // with none it appends nothing. In the other cases open brackets stay unbalanced.
        if (chance(70)) {
            formula.append(static_cast<std::size_t>(open), u')');
        }
        if (chance(5)) {
            formula += pick(kOperators);
        }
        // The invalid character goes into the middle, not to an end: "7+12" has four characters
        // and becomes "7+#12".
        if (chance(3)) {
            formula.insert(formula.size() / 2, u"#");
        }
        // Comes last, because an earlier clearing could be followed by a trailing operator or a
        // "#" and the line would not be empty.
        if (chance(2)) {
            formula.clear();
        }
        formulas.push_back(formula);
    }
    return formulas;
}

// The defaulted comparison covers every member, so a member added here is compared without further
// work, provided Calculate fills it.
struct Outcome {
    std::vector<Text> transcript;
    Text result;
    Text explanation;
    Text input;

    bool operator==(const Outcome&) const = default;
};

// Reads the outcome only after the return key has been pressed. The whole transcript is taken, not
// just the lines of this formula, so two outcomes can be equal only if both sessions began with
// equal transcripts.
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
    // Both sessions get the same fixed date and the same language, so a difference between them
    // cannot come from the options.
    options.today = CivilDate{2026, 12, 16, 3};
    for (const char* language : {"English", "Deutsch"}) {
        options.language = language;
        // Lives through all formulas of one language, while the session it is compared with is
        // built anew for each formula.
        Session restarted(options);
        for (const Text& formula : GeneratedFormulas(1500)) {
            Session fresh(options);
            const Outcome expected = Calculate(fresh, formula);
            const Outcome actual = Calculate(restarted, formula);
            ASSERT_EQ(actual, expected) << ToUtf8(formula) << " (" << language << ")";
            // Restarting after the comparison means that the first formula meets a session never
            // restarted, and each later one meets a session that has just forgotten the formula
            // before it.
            restarted.Restart();
        }
    }
}

// What a calculator and its window show or hold that a new one starts with: every colour, tooltip,
// caption, list and check box of the window, the registers, the history, the random pool, the settings
// and the modes.
struct StartState {
    std::vector<std::optional<Rgb>> faces;
    std::vector<Rgb> normalColours;
    // What the window shows and what the calculator holds are kept apart, here and for the
    // language. A restart that resets the value without showing it again is thus noticed.
    std::optional<Rgb> shownLed;
    Rgb led;
    std::vector<Text> tooltips;
    std::vector<Text> captions;
    std::vector<std::vector<Text>> lists;
    std::optional<Language> shownLanguage;
    Language language;
    // Two entries for each box: the window's state, then the calculator's.
    std::vector<bool> checks;
    // Automatic and manual registers alternate: entry 0 is automatic register 1, entry 1 is manual
    // register 1. The values are compared with ==, so a NaN would count as a difference even
    // against another NaN.
    std::vector<double> registers;
    int historyCount;
    int historyIndex;
    // Only the number of calculations is kept, not their content.
    std::size_t executedCalculations;
    std::vector<int> pool;
    int poolReadPosition;
    int precision;
    NumberBase numberBase;
    ParseMode parseMode;
    IncrementalState incrementalState;
    std::optional<double> lastResult;
    // The line counts of the three logs added together; the text of the lines is not compared.
    std::size_t lines;
    Text input;
    int selectionStart;
    int selectionEnd;
};

// The names of the parts in which the states differ.
std::vector<std::string> Differences(const StartState& a, const StartState& b) {
    // An empty list means equal states. Names are returned instead of a bool so that a failed
    // ASSERT_EQ prints which parts differ. A member added to StartState has no effect on the tests
    // until it is compared here.
    std::vector<std::string> parts;
    const auto compare = [&parts](bool same, const char* part) {
        if (!same) {
            parts.emplace_back(part);
        }
    };
    compare(a.faces == b.faces, "button faces shown");
    compare(a.normalColours == b.normalColours, "normal colours");
    compare(a.shownLed == b.shownLed && a.led == b.led, "LED");
    compare(a.tooltips == b.tooltips, "tooltips");
    compare(a.captions == b.captions, "captions");
    compare(a.lists == b.lists, "selection lists");
    compare(a.shownLanguage == b.shownLanguage && a.language == b.language, "language");
    compare(a.checks == b.checks, "check boxes");
    compare(a.registers == b.registers, "registers");
    compare(a.historyCount == b.historyCount && a.historyIndex == b.historyIndex &&
                a.executedCalculations == b.executedCalculations,
            "calculation history");
    compare(a.pool == b.pool && a.poolReadPosition == b.poolReadPosition, "random pool");
    compare(a.precision == b.precision && a.numberBase == b.numberBase, "display settings");
    compare(a.parseMode == b.parseMode && a.incrementalState == b.incrementalState && a.lastResult == b.lastResult,
            "modes");
    compare(a.lines == b.lines, "log lines");
    compare(a.input == b.input && a.selectionStart == b.selectionStart && a.selectionEnd == b.selectionEnd,
            "input field");
    return parts;
}

StartState StateOf(Session& session) {
    Calculator& calculator = session.calculator();
    const HeadlessPlatform& platform = session.platform();
    // The empty braces set the plain numbers and enumerations to zero, so none holds an
    // indeterminate value before it is filled below.
    StartState state{};
    // Buttons are numbered from 1, so entry 0 of both lists belongs to button 1.
    for (int number = 1; number <= Appearance::kButtonCount; ++number) {
        state.faces.push_back(platform.surface.face(number));
        state.normalColours.push_back(calculator.normalColour(number));
    }
    state.shownLed = platform.surface.ledColour();
    state.led = calculator.ledColour();
    // The entries follow the order of the table, so equal positions in two snapshots belong to the
    // same control.
    for (const TooltipRow& row : TooltipTable()) {
        state.tooltips.push_back(platform.surface.tooltip(row.controlId));
    }
    for (int i = 0; i < 6; ++i) {
        state.captions.push_back(platform.surface.caption(control::kFirstCaptionLabel + i));
    }
    for (SelectionList list : kSelectionLists) {
        state.lists.push_back(platform.surface.listItems(ControlIdOf(list)));
    }
    state.shownLanguage = platform.surface.language();
    state.language = calculator.language();
    // The order of these ids fixes the positions in checks: entries 0 and 1 belong to the first
    // box, 2 and 3 to the second, 4 and 5 to the third.
    for (int id : {control::kStopEntriesLB1, control::kStopEntriesLB2, control::kTopLayer}) {
        state.checks.push_back(platform.surface.checked(id));
        state.checks.push_back(calculator.checked(id));
    }
    for (int k = 1; k <= Registers::kCount; ++k) {
        state.registers.push_back(calculator.registers().automatic(k));
        state.registers.push_back(calculator.registers().manual(k));
    }
    state.historyCount = calculator.record().historyCount();
    state.historyIndex = calculator.record().historyIndex();
    state.executedCalculations = calculator.record().executedCalculations().size();
    for (int i = 0; i < 256; ++i) {
        state.pool.push_back(calculator.randomPool().byteAt(i));
    }
    state.poolReadPosition = calculator.randomPool().readPosition();
    state.precision = calculator.precision();
    state.numberBase = calculator.numberBase();
    state.parseMode = calculator.parseMode();
    state.incrementalState = calculator.incrementalState();
    state.lastResult = calculator.lastResult();
    state.lines = calculator.lb1Lines().size() + calculator.lb2Lines().size() + calculator.resultLines().size();
    state.input = platform.inputField.text();
    state.selectionStart = platform.inputField.selectionStart();
    state.selectionEnd = platform.inputField.selectionEnd();
    return state;
}

// The position of the first item of the lists, as the calculator shows them now, that draws from the
// random pool.
std::pair<int, int> RandomNumberItem(const Calculator& calculator) {
    for (SelectionList list : kSelectionLists) {
        // The items are looked up in the calculator's present language, since an earlier
        // disturbance may have switched it.
        const std::vector<SelectionItem> items = SelectionItems(list, calculator.language());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].action == ItemAction::RandomNumber) {
                return {ControlIdOf(list), static_cast<int>(i)};
            }
        }
    }
    // ADD_FAILURE records the failure and goes on, which a function with a return value needs: the
    // fatal FAIL can only be used where nothing is returned.
    ADD_FAILURE() << "no list item draws a random number";
    return {0, 0};
}

// Everything a user may do before the restart that leaves a trace a new calculator lacks: another
// language, check boxes, a button colour, register notes in the tooltips, new random button colours,
// the precision, random numbers from the pool, the timer, calculations.
const std::vector<std::function<void(Session&)>>& Disturbances() {
    // The id is captured by value, so the stored functions stay valid after this lambda and its
    // argument are gone.
    const auto click = [](int id) { return [id](Session& session) { session.calculator().Click(id); }; };
    // Built once and then shared by all calls. A failure message gives positions in this list,
    // counted from 0: 0 is the language click, 9 the random number item, 12 the formula "1:0".
    // Inserting an entry also changes which commands the fixed seed picks.
    static const std::vector<std::function<void(Session&)>> kDisturbances = {
        click(control::kLanguage),
        click(control::kStopEntriesLB1),
        click(control::kStopEntriesLB2),
        click(control::kTopLayer),
        click(control::kNumberBase),
        click(control::kFirstSave),
        click(control::kFirstSave + 2),
        click(control::kClearAll),
        click(control::kPrecPlus),
        [](Session& session) {
            // The position is found when the disturbance runs, not when the list is built, because
            // it depends on the session's language at that moment.
            const auto [list, position] = RandomNumberItem(session.calculator());
            session.calculator().Choose(list, position);
        },
        [](Session& session) {
            for (int i = 0; i < 3; ++i) {
                session.calculator().Tick();
            }
        },
        [](Session& session) {
            session.Paste(u"12*(3+4)");
            session.PressReturn();
        },
        [](Session& session) {
            session.Paste(u"1:0");
            session.PressReturn();
        },
    };
    return kDisturbances;
}

// A restart must forget whatever the user did, not only what a formula did: the window's look, the
// registers, the settings and the random generator's position are those of a new session.
TEST(SessionRestart, returns_to_the_state_of_a_new_session_after_any_command) {
    cli::Options options;
    options.today = CivilDate{2026, 12, 16, 3};
    const std::vector<Text> formulas = GeneratedFormulas(200);
    // This generator is not reset between the languages, so the same 200 formulas generally meet
    // other disturbances in the second language.
    std::mt19937 random(20261217);
    for (const char* language : {"English", "Deutsch"}) {
        options.language = language;
        Session restarted(options);
        for (const Text& formula : formulas) {
            std::vector<std::size_t> done;
            // Draws 0 to 4 commands; the same one may come twice. With 0, the restart has only the
            // formula to forget.
            for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0; --n) {
                // The index is noted before the command runs, so the trace below lists the
                // commands in the order in which they were carried out.
                done.push_back(std::uniform_int_distribution<std::size_t>(0, Disturbances().size() - 1)(random));
                Disturbances()[done.back()](restarted);
            }
            // The formula is calculated on top of the disturbances, so one restart has to undo
            // both.
            restarted.Paste(formula);
            restarted.PressReturn();
            restarted.Restart();
            Session fresh(options);
            // A trace reads like "7+12 (English), after disturbances 0 9".
            std::string trace = ToUtf8(formula) + " (" + language + "), after disturbances";
            for (std::size_t d : done) {
                trace += " " + std::to_string(d);
            }
            ASSERT_EQ(Differences(StateOf(restarted), StateOf(fresh)), std::vector<std::string>()) << trace;
            // The generator's position shows in the pool that the first tick fills.
            restarted.calculator().Tick();
            fresh.calculator().Tick();
            ASSERT_EQ(Differences(StateOf(restarted), StateOf(fresh)), std::vector<std::string>())
                << trace << ", after a tick";
            // Clears the traces of the tick, so that the next formula's disturbances again begin
            // from a restarted session.
            restarted.Restart();
        }
    }
}

}  // namespace
}  // namespace corvala::testing
