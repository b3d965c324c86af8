/*
 * Carries out the colon lines of the interactive session. A line is split into word and argument;
 * the session's own words are tried first, then the window's buttons. Whatever changes the
 * calculator does so by clicking its buttons through PressButtons, which then reports from the
 * session's transcript and result. Arguments are checked before the first click, so a refused one
 * leaves the calculator as it was.
 */
#include "cli/colon_commands.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "cli/button_words.h"
#include "cli/terminal_output.h"
#include "controls/control_ids.h"
#include "controls/tooltip_table.h"

namespace corvala::cli {

namespace {

struct CommandLine {
    std::string_view word;
    std::string_view argument;
};

// The first character is dropped unchecked, so the line must not be empty. Blanks after the colon
// are skipped: ":  sav 2" gives "sav" and "2".
CommandLine Split(std::string_view line) {
    line.remove_prefix(1);
    const size_t first = line.find_first_not_of(' ');
    line = first == std::string_view::npos ? std::string_view() : line.substr(first);
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
        return {line, {}};
    }
    std::string_view argument = line.substr(blank);
    argument.remove_prefix(argument.find_first_not_of(' '));
    argument = argument.substr(0, argument.find_last_not_of(' ') + 1);
    return {line.substr(0, blank), argument};
}

// A list line without its number ("012:  "), as the terminal has no list to point into.
TextView WithoutLineNumber(TextView line) {
    const size_t colon = line.find(u":  ");
    return colon == TextView::npos ? line : line.substr(colon + 3);
}

void PrintUsage(const char* usage) { PrintDiagnostic(std::string_view(usage)); }

// Clicks the buttons, then tells what the last of them wrote to LB1 and the result when it changed.
template <typename Clicks>
void PressButtons(Session& session, Clicks clicks) {
    // Older lines have to go first, or the search below could report what an earlier formula or
    // button wrote.
    session.ForgetTranscript();
    // A copy, because the clicks may change the result it is compared with.
    const Text resultBefore = session.ResultText();
    clicks(session.calculator());
    // Comes before the transcript and result are read, so that anything the ticks still write is
    // counted.
    session.LetPendingTicksPass();
    const std::vector<Text>& written = session.transcript();
    // Searched from the end, so a run of several clicks reports one LB1 line at most, the latest.
    for (auto line = written.rbegin(); line != written.rend(); ++line) {
        if (line->starts_with(u"LB1 ")) {
            PrintLine(WithoutLineNumber(TextView(*line).substr(4)));
            break;
        }
    }
    if (session.ResultText() != resultBefore && !session.ResultText().empty()) {
        PrintLine(session.ResultText());
    }
}

void SetPrecision(Session& session, std::string_view argument) {
    int wanted = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), wanted);
    // from_chars stops at the first character that does not fit, so the end is compared too: "5x"
    // parses as 5 but ends early. An empty argument is an error.
    if (error != std::errc() || end != argument.data() + argument.size() || wanted < 1 || wanted > 20) {
        PrintUsage(":prec takes a whole number from 1 to 20");
        return;
    }
    PressButtons(session, [wanted](Calculator& calculator) {
        // Ends only when the precision equals the wanted value, so the range check above matters:
        // a value the buttons cannot reach would keep this loop running.
        while (calculator.precision() != wanted) {
            calculator.Click(calculator.precision() < wanted ? control::kPrecPlus : control::kPrecMinus);
        }
    });
}

void SetBase(Session& session, std::string_view argument) {
    // Any unknown text falls to Binary here; the check below turns it away before the value is
    // used.
    const NumberBase wanted = argument == "dec"   ? NumberBase::Decimal
                              : argument == "hex" ? NumberBase::Hexadecimal
                                                  : NumberBase::Binary;
    if (argument != "dec" && argument != "hex" && argument != "bin") {
        PrintUsage(":base takes dec, hex or bin");
        return;
    }
    PressButtons(session, [wanted](Calculator& calculator) {
        // One button serves all bases, so it is clicked until the wanted one comes round, and not
        // at all if it is already set.
        while (calculator.numberBase() != wanted) {
            calculator.Click(control::kNumberBase);
        }
    });
}

void SetLanguage(Session& session, std::string_view argument) {
    if (argument != "English" && argument != "Deutsch") {
        PrintUsage(":lang takes English or Deutsch");
        return;
    }
    const Language wanted = argument == "English" ? Language::English : Language::German;
    PressButtons(session, [wanted](Calculator& calculator) {
        // A single click is enough only as long as the button switches straight to the other of
        // two languages; a third would need a loop as in SetBase.
        if (calculator.language() != wanted) {
            calculator.Click(control::kLanguage);
        }
    });
}

// ":sav 2" is the button "sav2", ":clear all" the button "Clear All".
const ButtonWord* FindButton(std::string_view word, std::string_view argument) {
    const std::string joined = std::string(word) + std::string(argument);
    if (const ButtonWord* button = FindButtonWord(joined)) {
        return button;
    }
    // For "clear" and "all" the joined "clearall" finds nothing; "clear all" then matches, as the
    // lookup turns the blank into "-".
    return argument.empty() ? nullptr : FindButtonWord(std::string(word) + " " + std::string(argument));
}

TextView TooltipOf(int controlId, Language language) {
    for (const TooltipRow& row : TooltipTable()) {
        if (row.controlId == controlId) {
            return TooltipText(row, language);
        }
    }
    return {};
}

void PrintHelp(const Calculator& calculator) {
    std::fputs(
        "A line is a formula, as typed into the window's input field and ended with RETURN; each\n"
        "formula starts as after \"clear\", while registers, precision, base and language stay.\n"
        "Words:\n"
        "  :prec N             decimal places, 1 to 20\n"
        "  :base dec|hex|bin   number base of the results\n"
        "  :lang English|Deutsch\n"
        "  :log                the LB2 lines of the last formula\n"
        "  :help, :quit        (Ctrl-D leaves as well; Ctrl-C abandons the line)\n"
        "The window's buttons (\":sav 2\" is :sav2):\n",
        stdout);
    for (const ButtonWord& button : ButtonWords()) {
        std::string line = "  :" + button.word;
        const std::string tooltip = ToUtf8(TooltipOf(button.controlId, calculator.language()));
        if (!tooltip.empty()) {
            // Tooltips start at column 22; a longer word still gets one blank before its tooltip.
            line.resize(std::max<size_t>(line.size() + 1, 22), ' ');
            line += tooltip;
        }
        std::puts(line.c_str());
    }
}

}  // namespace

AfterCommand RunColonCommand(Session& session, std::string_view line, const std::vector<Text>& lastCalculation) {
    const auto [word, argument] = Split(line);
    if (word == "quit") {
        return AfterCommand::Quit;
    }
    if (word == "help") {
        PrintHelp(session.calculator());
    } else if (word == "log") {
        for (const Text& logLine : lastCalculation) {
            PrintLine(logLine);
        }
    } else if (word == "prec") {
        SetPrecision(session, argument);
    } else if (word == "base") {
        SetBase(session, argument);
    } else if (word == "lang") {
        // Reached only when no own word matched, so a button whose caption equals one of those
        // words could not be clicked this way.
        SetLanguage(session, argument);
    } else if (const ButtonWord* button = FindButton(word, argument)) {
        PressButtons(session, [button](Calculator& calculator) { calculator.Click(button->controlId); });
    } else {
        PrintDiagnostic("unknown word ':" + std::string(line.substr(1)) + "'; :help lists the words");
    }
    return AfterCommand::Continue;
}

}  // namespace corvala::cli
