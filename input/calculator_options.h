#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/text.h"
#include "results/render.h"

namespace corvala {

// What a calculator starts with; the settings file may change language and precision later.
struct CalculatorOptions {
    Text languageName = u"English";
    int precision = 3;
    NumberBase numberBase = NumberBase::Decimal;
    std::uint32_t randomSeed = 1;
    std::filesystem::path baseFolder;
    std::filesystem::path installedHelpFolder;
};

}  // namespace corvala
