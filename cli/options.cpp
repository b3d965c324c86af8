/*
 * Turns the argument list into Options or a one-line usage error. ParseArguments first sets the
 * window's switches aside, then lets getopt_long walk through the rest and passes each key to
 * SetMode, TakeValue or one of the error texts. Checks that need the final mode come after that
 * loop. The first error ends the parsing, and so does a request for help or the version. One
 * option table serves both getopt_long and Candidates, so the first pass knows which options take
 * a value, abbreviations included.
 */
#include "cli/options.h"

#include <getopt.h>

#include <charconv>
#include <string_view>

#include "cli/date_argument.h"
#include "platform/window_options.h"

namespace corvala::cli {

namespace {

// The short forms are their own characters; every long option has a key above them, so that a value
// given to a long option that takes none is told from an unknown short option.
enum OptionKey : int {
    kHelpShort = 'h',
    kInteractiveShort = 'i',
    kHelp = 256,
    kInteractive,
    kEval,
    kScript,
    kLog,
    kQuiet,
    kJobs,
    kPrecision,
    kBase,
    kLanguage,
    kToday,
    kVersion,
};

// The row of nulls ends the table, both for getopt_long and for the loop in Candidates.
constexpr option kLongOptions[] = {
    {"eval", required_argument, nullptr, kEval},
    {"script", required_argument, nullptr, kScript},
    {"interactive", no_argument, nullptr, kInteractive},
    {"log", no_argument, nullptr, kLog},
    {"quiet", no_argument, nullptr, kQuiet},
    {"jobs", required_argument, nullptr, kJobs},
    {"precision", required_argument, nullptr, kPrecision},
    {"base", required_argument, nullptr, kBase},
    {"language", required_argument, nullptr, kLanguage},
    {"today", required_argument, nullptr, kToday},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};
// The leading ':' makes a missing value its own case; the options of the short form take none.
constexpr const char* kShortOptions = ":hi";

// The whole text has to be the number: "12x" stops before the x, an empty text has no digits, and
// a number too large for int is an error, so all three are refused.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The long options that "--name" (an abbreviation as well) may stand for.
std::vector<const option*> Candidates(std::string_view argument) {
    // Cuts the dashes and anything from '=' on, so "--prec=5" is looked up as "prec".
    std::string_view name = argument.substr(2);
    name = name.substr(0, name.find('='));
    std::vector<const option*> found;
    for (const option* o = kLongOptions; o->name != nullptr; ++o) {
        // An exact name wins alone, even if it were also the beginning of a longer one. Otherwise
        // each name that begins this way is collected: "lo" finds only log, while "l" finds log
        // and language.
        if (std::string_view(o->name) == name) {
            return {o};
        }
        if (std::string_view(o->name).starts_with(name)) {
            found.push_back(o);
        }
    }
    return found;
}

// "--eval" followed by its formula: the formula is no switch, whatever it looks like.
bool TakesNextArgument(std::string_view argument) {
    // "--eval=2" already carries its value, and a bare "--" is no option at all.
    if (!argument.starts_with("--") || argument.size() == 2 || argument.find('=') != std::string_view::npos) {
        return false;
    }
    const std::vector<const option*> candidates = Candidates(argument);
    // An ambiguous abbreviation claims no value here; getopt_long refuses it later, so the parse
    // ends in an error anyway.
    return candidates.size() == 1 && candidates[0]->has_arg == required_argument;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string UnknownOption(std::string_view argument) {
    if (argument.starts_with("--")) {
        const std::vector<const option*> candidates = Candidates(argument);
        if (candidates.size() > 1) {
            std::string message = "option " + Quoted(argument) + " is ambiguous; possibilities:";
            for (const option* o : candidates) {
                message += " '--" + std::string(o->name) + "'";
            }
            return message;
        }
        // The name is known and unique, so what getopt_long refused is the value attached to it,
        // as in "--log=1".
        if (candidates.size() == 1) {
            return "option '--" + std::string(candidates[0]->name) + "' takes no value";
        }
    }
    return "unknown option " + Quoted(argument);
}

// The key comes from optopt, which names the option whose value is missing. Of the options that
// require a value, only kToday is left for the default.
std::string MissingValue(int key) {
    switch (key) {
        case kEval: return "option '--eval' needs a formula, or - for standard input";
        case kScript: return "option '--script' needs a file, or - for standard input";
        case kJobs: return "option '--jobs' needs a whole number from 1 to 256";
        case kPrecision: return "option '--precision' needs a whole number from 1 to 20";
        case kBase: return "option '--base' needs dec, hex or bin";
        case kLanguage: return "option '--language' needs English or Deutsch";
        default: return "option '--today' needs a date as YYYY-MM-DD";
    }
}

// Sets the value of a valued option; the usage error otherwise.
std::string TakeValue(int key, std::string_view value, Options& options) {
    // ParseArguments deals with kEval and kScript itself, so the default case here stands for
    // kToday. A new valued option needs a case of its own, or its value would be read as a date.
    switch (key) {
        case kJobs:
            // ParseInt has to come first, since the range checks read the number it has just
            // stored. Zero, the default that stands for every core, is refused when given by hand.
            if (!ParseInt(value, options.jobs) || options.jobs < 1 || options.jobs > 256) {
                return "--jobs takes a whole number from 1 to 256, not " + Quoted(value);
            }
            return {};
        case kPrecision:
            if (!ParseInt(value, options.precision) || options.precision < 1 || options.precision > 20) {
                return "--precision takes a whole number from 1 to 20, not " + Quoted(value);
            }
            return {};
        case kBase:
            if (value == "dec") {
                options.numberBase = NumberBase::Decimal;
            } else if (value == "hex") {
                options.numberBase = NumberBase::Hexadecimal;
            } else if (value == "bin") {
                options.numberBase = NumberBase::Binary;
            } else {
                return "--base takes dec, hex or bin, not " + Quoted(value);
            }
            return {};
        case kLanguage:
            if (value != "English" && value != "Deutsch") {
                return "--language takes English or Deutsch, not " + Quoted(value);
            }
            options.language = value;
            return {};
        default:
            // The result is stored and tested in one step; an empty optional means that the text
            // was refused.
            if (!(options.today = ParseDateArgument(value))) {
                return "--today takes a date that exists, as YYYY-MM-DD, not " + Quoted(value);
            }
            return {};
    }
}

std::string SetMode(Mode mode, Options& options) {
    // Mode::Window is the starting value and so means that nothing has been chosen yet. Repeating
    // the same mode is allowed, and the later formula or file then replaces the earlier one. A
    // formula together with "--eval -" is refused, because Eval and EvalStdin are different modes.
    if (options.mode != Mode::Window && options.mode != mode) {
        return "only one of --eval, --script and --interactive can be given";
    }
    options.mode = mode;
    return {};
}

}  // namespace

ParseResult ParseArguments(const std::vector<std::string>& arguments, const std::string& language) {
    ParseResult result;
    Options& options = result.options;
    options.language = language;

    // The window's switches do not follow GNU rules (-Register, /Register); they are set aside first.
    std::vector<std::string> own;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Everything from "--" on is kept as it stands, even a word that looks like a window
        // switch. The "--" goes along, because getopt_long needs to see it as well.
        if (arguments[i] == "--") {
            own.insert(own.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
            break;
        }
        // Zero means no window switch; otherwise the length is the number of arguments that belong
        // to it. With a length of 2 at index 3, arguments 3 and 4 are moved, i becomes 4 and the
        // loop goes on with 5.
        if (const std::size_t length = WindowSwitchLength(arguments, i)) {
            options.windowArguments.insert(options.windowArguments.end(),
                                           arguments.begin() + static_cast<std::ptrdiff_t>(i),
                                           arguments.begin() + static_cast<std::ptrdiff_t>(i + length));
            i += length - 1;
            continue;
        }
        own.push_back(arguments[i]);
        // The value is taken over unexamined. In "--eval -Register" the second word therefore
        // stays the formula and is not set aside as a window switch.
        if (TakesNextArgument(arguments[i]) && i + 1 < arguments.size()) {
            own.push_back(arguments[++i]);
        }
    }

    // getopt_long expects a program name first, writable pointers and a null after the last one,
    // which argc leaves out. The pointers lead into program and own, so neither may change until
    // parsing is done.
    std::string program = "corvala";
    std::vector<char*> argv{program.data()};
    for (std::string& argument : own) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size()) - 1;
    // With glibc, an optind of 0 makes getopt_long start afresh, so that this function can be
    // called more than once in a process. An opterr of 0 keeps it from printing messages itself,
    // as the caller prints result.error.
    optind = 0;
    opterr = 0;
    for (;;) {
        int index = -1;
        const int key = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, &index);
        if (key == -1) {
            break;
        }
        std::string error;
        switch (key) {
            // Returns at once, so what follows on the command line is not checked: "--help
            // --nonsense" still shows the help, whereas an error before --help comes first.
            case kHelpShort:
            case kHelp: options.mode = Mode::Help; return result;
            case kVersion: options.mode = Mode::Version; return result;
            case kInteractiveShort:
            case kInteractive: error = SetMode(Mode::Interactive, options); break;
            case kEval:
                error = SetMode(std::string_view(optarg) == "-" ? Mode::EvalStdin : Mode::Eval, options);
                options.formula = optarg;
                break;
            case kScript:
                error = SetMode(Mode::Script, options);
                options.scriptFile = optarg;
                break;
            case kLog: options.log = true; break;
            case kQuiet: options.quiet = true; break;
            case ':': error = MissingValue(optopt); break;
            // optopt is the character for an unknown short option, 0 for an unknown or ambiguous
            // long one, and the key, 256 or more, for a long one with an unwanted value. Only the
            // first is named by its character, so "-ix" complains about '-x'; the others are
            // quoted as typed.
            case '?':
                // A long option always moves optind past itself; a short one may still be inside its group.
                error = optopt > 0 && optopt < kHelp ? UnknownOption(std::string("-") + static_cast<char>(optopt))
                                                     : UnknownOption(argv[optind - 1]);
                break;
            default: error = TakeValue(key, optarg, options); break;
        }
        if (!error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }
    // getopt_long moves plain arguments behind the options, so the first one left over stands at
    // optind.
    if (optind < argc) {
        result.error = "unexpected argument " + Quoted(argv[optind]);
        return result;
    }
    // This has to wait for the end of the loop, because a window switch may come before the option
    // that sets the mode. Help and Version have returned by now, so the last branch of the message
    // covers both forms of --eval.
    if (options.mode != Mode::Window && !options.windowArguments.empty()) {
        result.error = Quoted(options.windowArguments.front()) + " is a switch of the window; it does not go with " +
                       (options.mode == Mode::Script        ? "--script"
                        : options.mode == Mode::Interactive ? "--interactive"
                                                            : "--eval");
    }
    return result;
}

const char* HelpHint() { return "Try 'corvala --help' for more information.\n"; }

const char* UsageText() {
    // The limits of --precision are written out here, in MissingValue and in TakeValue, so a new
    // limit has to be entered in all three. The defaults named here are set in Options or by the
    // caller.
    return "Usage: corvala [--eval FORMULA | --eval - | --script FILE | -i] [options]\n"
           "\n"
           "Without --eval, --script or -i, corvala opens the calculator window, which keeps its files\n"
           "below the current folder. Where no display can be reached, it starts the interactive session\n"
           "instead when standard input is a terminal. The window also takes the switches -Register and\n"
           "-Unregister (the automation server's registration on the session bus, without a window) and\n"
           "-Embedding (serve automation clients as \"Calculator.Application\").\n"
           "\n"
           "  --in-data-folder      start the window in $XDG_DATA_HOME/corvala (created when missing)\n"
           "                        instead of the current folder, as the desktop menu and the bus do\n"
           "\n"
           "  --eval FORMULA        evaluate FORMULA in a fresh calculator and print the result\n"
           "  --eval -              the same for every line of standard input\n"
           "  --script FILE         play the user actions in FILE (- for standard input)\n"
           "  -i, --interactive     one calculator for a session of formulas and :words (:help lists them)\n"
           "  --log                 print the LB1 and LB2 lines written, prefixed \"LB1 \" or \"LB2 \"\n"
           "  --quiet               no explanations on standard error when a formula fails\n"
           "  --jobs N              with --eval -, compute up to N lines at once, each on a processor\n"
           "                        core (default: every core); the output stays in input order\n"
           "  --precision N         decimal places, 1 to 20 (default 3)\n"
           "  --base dec|hex|bin    number base of the result (default dec)\n"
           "  --language English|Deutsch   language of the messages (default: Deutsch where the\n"
           "                        locale is German, else English)\n"
           "  --today YYYY-MM-DD    the date that the date functions take as today\n"
           "  -h, --help, --version\n"
           "\n"
           "Script actions, one per line ('#' starts a comment):\n"
           "  button ID | dblclick ID | key CODE [shift] | type TEXT | paste TEXT | caret N\n"
           "  tick [N] | select ID INDEX | check ID\n"
           "\n"
           "Exit status: 0, 1 when a formula ended in the error mode or computed nothing, 2 for a usage\n"
           "error.\n"
           "\n"
           "Example:\n"
           "  corvala --eval \"2 + 3 pow 2\"      prints 25 (pow binds more weakly than +)\n";
}

}  // namespace corvala::cli
