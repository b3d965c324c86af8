#pragma once

#include <cstdint>
#include <optional>

#include "engine/formula_engine.h"
#include "input/appearance.h"
#include "input/calculation_record.h"
#include "input/calculation_reset.h"
#include "input/calculator_options.h"
#include "input/clipboard_copy.h"
#include "input/condition_reporter.h"
#include "input/display_commands.h"
#include "input/editing_commands.h"
#include "input/engine_services.h"
#include "input/field_access.h"
#include "input/file_commands.h"
#include "input/formula_path.h"
#include "input/incremental_mode.h"
#include "input/interactive_state.h"
#include "input/keypad.h"
#include "input/log_commands.h"
#include "input/message_boxes.h"
#include "input/random_pool.h"
#include "input/random_source.h"
#include "input/register_commands.h"
#include "input/result_field.h"
#include "input/selection_lists.h"
#include "input/tick_count.h"
#include "input/token_processor.h"
#include "input/window_size_commands.h"
#include "platform/platform.h"
#include "results/catalogue.h"
#include "results/folders.h"
#include "results/message_log.h"
#include "results/registers.h"
#include "results/render.h"
#include "results/settings_file.h"

namespace corvala {

// One calculator: its whole state, and every user action as a command. The window and the terminal
// front end translate their events into these calls and read what they show through the queries.
class Calculator final : private InputField::Listener {
public:
    Calculator(Platform& platform, const CalculatorOptions& options);
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // What the window's first paint does for the core: LED, button colours, tooltips, language and
    // focus. The file side of a start (folders, settings, purge) is separate, as a terminal run
    // has none.
    void Start();
    // Creates the missing folders, removes what a killed run left of its saving, and reads the settings
    // file; language and precision take effect.
    UserSettings ReadSettingsFile();
    int PurgeOutdatedExports() { return files_.PurgeOutdatedExports(); }
    // The close box: the executed calculations are exported and the settings written; Escape does neither.
    // A file that cannot be written is named on standard error, the only place that can still show it.
    void Close(WindowPoint windowPosition, WindowSize windowSize);

    // A click on a button or a check box, by control id; unknown ids are ignored.
    void Click(int controlId);
    // The double-click notification; only the bracket buttons tell it from a click.
    void DoubleClick(int controlId);
    // Every key press passes here first; true when the key is swallowed.
    bool KeyDown(int keyCode, Shift shift) { return keypad_.KeyDown(keyCode, shift); }
    // The user chose the item at that position of a selection list (1060, 1061, 1062, 1071).
    void Choose(int listControlId, int position);
    void Tick();
    // Ticks that passed while the window's timer slept: the same as that many calls of Tick, handled at
    // once.
    void IdleTicks(std::uint64_t count);
    // Whether a tick-driven action is waiting: a deferred bracket, an open record window, the
    // start-up error box. A window may stop its timer while this is false and it is inactive.
    bool TickPending() const;

    // The window's own notices: a corrected start placement and every new window size after the
    // first show.
    void LogNotice(Message message) { log_.AppendToLB1(catalogue_.General(message)); }
    void LogWindowSize(WindowSize size) { windowSize_.LogWindowSize(size); }
    // The hover highlight ends: every button, or one, shows its normal colour again.
    void RestoreButtonFaces() { appearance_.RestoreButtonColours(); }
    void RestoreButtonFace(int buttonNumber) { appearance_.ClickAppearance(buttonNumber); }

    // What the lists and the result field show; the front ends present these lines, never a copy.
    const LineLog& lb1Lines() const { return log_.lb1; }
    const LineLog& lb2Lines() const { return log_.lb2; }
    const LineLog& resultLines() const { return resultField_.lines(); }
    // The result field's text without its leading blank; empty when it holds no line.
    Text ResultText() const;
    ParseMode parseMode() const { return conditions_.parseMode(); }
    // What LB1 was told about the error of the error mode; empty in the other modes.
    const Text& errorExplanation() const { return conditions_.errorExplanation(); }
    // Whether the condition was reported since the last reset.
    bool conditionRaised(Condition condition) const { return conditions_.flag(condition); }
    IncrementalState incrementalState() const { return state_.incrementalState; }
    // Empty from a reset until a calculation finishes.
    std::optional<double> lastResult() const { return state_.lastResult; }
    int precision() const { return display_.precision; }
    NumberBase numberBase() const { return display_.numberBase; }
    Language language() const { return LanguageOf(languageName_); }
    Rgb ledColour() const { return appearance_.ledColour(); }
    Rgb normalColour(int buttonNumber) const { return appearance_.normalColour(buttonNumber); }
    const Registers& registers() const { return registers_; }
    const CalculationRecord& record() const { return record_; }
    const RandomPool& randomPool() const { return randomPool_; }
    bool checked(int checkBoxId) const;

private:
    void InputFieldChanged() override { formula_.InputFieldChanged(); }
    void InputFieldRefused() override { log_.AppendToLB1(catalogue_.General(Message::InputTooLong)); }
    // Fills the live tables, captions and selection lists for the language.
    void ApplyLanguage();
    void ToggleLanguage();
    void ToggleCheckBox(int controlId);

    Platform& platform_;
    Folders folders_;
    Text languageName_;
    Catalogue catalogue_;
    MessageLog log_;
    DisplaySettings display_;
    Registers registers_;
    Appearance appearance_;
    ConditionReporter conditions_;
    ResultField resultField_;
    FieldAccess field_;
    CalculationRecord record_;
    EngineServices engineServices_;
    FormulaEngine engine_;
    InteractiveState state_;
    RandomSource random_;
    RandomPool randomPool_;
    TickCount ticks_;
    MessageBoxes messageBoxes_;
    ClipboardCopy clipboard_;
    CalculationReset reset_;

    FormulaPath formula_;
    IncrementalMode incremental_;
    TokenProcessor tokens_;
    Keypad keypad_;
    EditingCommands editing_;
    DisplayCommands displayCommands_;
    LogCommands logCommands_;
    RegisterCommands registerCommands_;
    FileCommands files_;
    WindowSizeCommands windowSize_;
    SelectionLists lists_;

    std::optional<Text> pendingStartupError_;
    bool stopEntriesLB1_ = false;
    bool stopEntriesLB2_ = false;
    bool topLayer_ = false;
};

}  // namespace corvala
