#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/interactive_session.h"
#include "cli/locale_language.h"
#include "cli/options.h"
#include "cli/script_run.h"
#include "cli/window_start.h"
#include "corvala_config.h"

int main(int argc, char** argv) {
    using namespace corvala::cli;
    const ParseResult parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc), LanguageOfEnvironment());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvala: %s\n%s", parsed.error.c_str(), HelpHint());
        return 2;
    }
    const Options& options = parsed.options;
    switch (options.mode) {
        case Mode::Help: std::fputs(UsageText(), stdout); return 0;
        case Mode::Version: std::printf("corvala %s\n", corvala::kVersion.data()); return 0;
        case Mode::Window: return StartWindow(options);
        case Mode::Script: return RunScript(options);
        case Mode::Eval: return EvaluateFormula(options);
        case Mode::EvalStdin: return EvaluateLines(options, STDIN_FILENO);
        case Mode::Interactive: return RunInteractive(options);
    }
    return 2;
}
