#include "cli/options.h"

#include <charconv>

namespace corvala::cli {

namespace {

bool ParseInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// YYYY-MM-DD; the weekday follows from the date (Sakamoto's method).
std::optional<CivilDate> ParseDate(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ParseInt(text.substr(0, 4), year) ||
        !ParseInt(text.substr(5, 2), month) || !ParseInt(text.substr(8, 2), day) || month < 1 || month > 12 ||
        day < 1 || day > 31) {
        return std::nullopt;
    }
    static constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = month < 3 ? year - 1 : year;
    const int weekday = (y + y / 4 - y / 100 + y / 400 + kMonthOffsets[month - 1] + day) % 7;
    return CivilDate{year, month, day, weekday};
}

}  // namespace

ParseResult ParseArguments(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.mode = Mode::Help;
            return result;
        } else if (argument == "--version") {
            options.mode = Mode::Version;
            return result;
        } else if (argument == "--eval") {
            if (!value(text)) {
                return fail("--eval needs a formula, or - for standard input");
            }
            options.mode = text == "-" ? Mode::EvalStdin : Mode::Eval;
            options.formula = text;
        } else if (argument == "--script") {
            if (!value(options.scriptFile)) {
                return fail("--script needs a file, or - for standard input");
            }
            options.mode = Mode::Script;
        } else if (argument == "--log") {
            options.log = true;
        } else if (argument == "--precision") {
            if (!value(text) || !ParseInt(text, options.precision) || options.precision < 1 || options.precision > 20) {
                return fail("--precision takes a whole number from 1 to 20");
            }
        } else if (argument == "--base") {
            if (!value(text)) {
                return fail("--base takes dec, hex or bin");
            }
            if (text == "dec") {
                options.numberBase = NumberBase::Decimal;
            } else if (text == "hex") {
                options.numberBase = NumberBase::Hexadecimal;
            } else if (text == "bin") {
                options.numberBase = NumberBase::Binary;
            } else {
                return fail("--base takes dec, hex or bin");
            }
        } else if (argument == "--language") {
            if (!value(options.language) || (options.language != "English" && options.language != "Deutsch")) {
                return fail("--language takes English or Deutsch");
            }
        } else if (argument == "--today") {
            if (!value(text) || !(options.today = ParseDate(text))) {
                return fail("--today takes a date as YYYY-MM-DD");
            }
        } else if (options.mode == Mode::Window) {
            // Everything else belongs to the window, which reads its own switches.
            continue;
        } else {
            return fail("unknown option: " + argument);
        }
    }
    return result;
}

const char* UsageText() {
    return "Usage: corvala [--eval FORMULA | --eval - | --script FILE] [options]\n"
           "\n"
           "Without --eval or --script, corvala opens the calculator window, which keeps its files below\n"
           "the current folder. The window also takes the switches -Register and -Unregister (the\n"
           "automation server's registration on the session bus, without a window) and -Embedding (serve\n"
           "automation clients as \"Calculator.Application\").\n"
           "\n"
           "  --in-data-folder      start the window in $XDG_DATA_HOME/corvala (created when missing)\n"
           "                        instead of the current folder, as the desktop menu and the bus do\n"
           "\n"
           "  --eval FORMULA        evaluate FORMULA in a fresh calculator and print the result\n"
           "  --eval -              the same for every line of standard input\n"
           "  --script FILE         play the user actions in FILE (- for standard input)\n"
           "  --log                 print the LB1 and LB2 lines written, prefixed \"LB1 \" or \"LB2 \"\n"
           "  --precision N         decimal places, 1 to 20 (default 3)\n"
           "  --base dec|hex|bin    number base of the result (default dec)\n"
           "  --language English|Deutsch   language of the messages (default English)\n"
           "  --today YYYY-MM-DD    the date that the date functions take as today\n"
           "  --help, --version\n"
           "\n"
           "Script actions, one per line ('#' starts a comment):\n"
           "  button ID | dblclick ID | key CODE [shift] | type TEXT | paste TEXT | caret N\n"
           "  tick [N] | select ID INDEX | check ID\n"
           "\n"
           "Exit status: 0, 1 when a formula ended in the error mode, 2 for a usage error.\n"
           "\n"
           "Example:\n"
           "  corvala --eval \"2 + 3 pow 2\"      prints 25 (pow binds more weakly than +)\n";
}

}  // namespace corvala::cli
