#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/engine_host.h"
#include "engine/formula_engine.h"
#include "input/appearance.h"
#include "input/calculation_record.h"
#include "input/condition_reporter.h"
#include "input/field_access.h"
#include "input/interactive_state.h"
#include "input/random_pool.h"
#include "input/random_source.h"
#include "input/result_field.h"
#include "platform/platform.h"
#include "results/catalogue.h"
#include "results/folders.h"
#include "results/message_log.h"
#include "results/registers.h"
#include "results/render.h"

namespace corvala {

// The 500-dash line that separates calculations in LB2 and list dumps in LB1.
inline const Text kSeparatorLine(500, u'-');

struct CalculatorOptions {
    Text languageName = u"English";
    int precision = 3;
    NumberBase numberBase = NumberBase::Decimal;
    std::uint32_t randomSeed = 1;
    std::filesystem::path baseFolder;
    std::filesystem::path installedHelpFolder;
};

// The subsystems of one calculator, each owning its own state, and the few operations that span
// several of them. The command groups work on these parts; nothing here knows a window.
class CoreParts final : public EngineHost {
public:
    CoreParts(Platform& platform, const CalculatorOptions& options);
    CoreParts(const CoreParts&) = delete;
    CoreParts& operator=(const CoreParts&) = delete;

    // Returns every part of the calculation to its start values; fields and lists stay as they are.
    void ResetCalculation();
    // Fills the live tables, captions and selection lists for languageName.
    void ApplyLanguage();
    Language language() const { return LanguageOf(languageName); }
    // Message boxes of the program's own making: five per run, later requests are dropped.
    void RequestMessageBox(const Text& text);
    void CopyToClipboard(const Text& text);
    Text RenderResult(double value) const override;

    // EngineHost
    double RegisterValue(TextView name) const override { return registers.Value(name); }
    int ReportCondition(int code, const Text& argument) override { return conditions.Report(code, argument); }
    void AppendToLB2(const Text& line) override { log.AppendToLB2(line); }
    Text RenderOperand(const Text& operandText) const override;
    Text GeneralMessage(int index) const override { return catalogue.General(index); }
    CivilDate Today() const override { return platform.clock.Today(); }

    Platform& platform;
    Folders folders;
    Text languageName;
    Catalogue catalogue;
    MessageLog log;
    DisplaySettings display;
    Registers registers;
    Appearance appearance;
    ConditionReporter conditions;
    ResultField resultField;
    FieldAccess field;
    CalculationRecord record;
    FormulaEngine engine;
    InteractiveState state;
    RandomSource random;
    RandomPool randomPool;
    std::uint64_t tickCount = 0;
    int msgBoxCount = 0;
};

}  // namespace corvala
