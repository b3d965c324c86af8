#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/civil_time.h"
#include "results/render.h"

namespace corvala::cli {

enum class Mode { Window, Eval, EvalStdin, Script, Interactive, Help, Version };

struct Options {
    Mode mode = Mode::Window;
    std::string formula;
    std::string scriptFile;
    bool log = false;
    // No explanations of failed formulas on standard error.
    bool quiet = false;
    // How many lines of --eval - are computed at once, each on a core of its own; 0 for every core.
    int jobs = 0;
    int precision = 3;
    NumberBase numberBase = NumberBase::Decimal;
    std::string language = "English";
    // Makes the date functions repeatable.
    std::optional<CivilDate> today;
    // The window program's own switches, in the order given; they go to the window unchanged.
    std::vector<std::string> windowArguments;
    // The folder below which exports and the other folders lie; empty for the working folder. Not an
    // option of the command line: the fuzz targets keep their files apart with it.
    std::filesystem::path baseFolder;
};

struct ParseResult {
    Options options;
    // Set for a usage error: one line naming the argument at fault.
    std::string error;
};

// Arguments without the program name, parsed as GNU programs do ("--opt value", "--opt=value", unique
// abbreviations, "--" ends the options). A command line without --eval, --script or -i belongs to the
// window. The language applies unless --language is given.
ParseResult ParseArguments(const std::vector<std::string>& arguments, const std::string& language);

const char* UsageText();
// The line after a usage error.
const char* HelpHint();

}  // namespace corvala::cli
