#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/civil_time.h"
#include "results/render.h"

namespace corvala::cli {

enum class Mode { Window, Eval, EvalStdin, Script, Help, Version };

struct Options {
    Mode mode = Mode::Window;
    std::string formula;
    std::string scriptFile;
    bool log = false;
    int precision = 3;
    NumberBase numberBase = NumberBase::Decimal;
    std::string language = "English";
    // Makes the date functions repeatable.
    std::optional<CivilDate> today;
    // The folder below which exports and the other folders lie; empty for the working folder. Not an
    // option of the command line: the fuzz targets keep their files apart with it.
    std::filesystem::path baseFolder;
};

struct ParseResult {
    Options options;
    // Set for a usage error.
    std::string error;
};

// Arguments without the program name. A command line without --eval or --script belongs to the window.
ParseResult ParseArguments(const std::vector<std::string>& arguments);

const char* UsageText();

}  // namespace corvala::cli
