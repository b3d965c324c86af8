#pragma once

#include <array>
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
    // Back to the state a new calculator has after Start, on the same platform: every calculation,
    // log line, register, setting and random draw since is forgotten, and the input field is empty.
    // Only what differs from the start is written to the surface again, so nothing but this
    // calculator may have changed the surface since its Start; the window's size and input font
    // stay as they are. The terminal's sessions hold to that; the window never restarts.
    void Restart();
    // Creates the missing folders, removes what a killed run left of its saving, and reads the settings
    // file; language and precision take effect.
    UserSettings ReadSettingsFile();
    int PurgeOutdatedExports() { return parts_->files.PurgeOutdatedExports(); }
    // The close box: the executed calculations are exported and the settings written; Escape does neither.
    // A file that cannot be written is named on standard error, the only place that can still show it.
    void Close(WindowPoint windowPosition, WindowSize windowSize);

    // A click on a button or a check box, by control id; unknown ids are ignored.
    void Click(int controlId);
    // The double-click notification; only the bracket buttons tell it from a click.
    void DoubleClick(int controlId);
    // Every key press passes here first; true when the key is swallowed.
    bool KeyDown(int keyCode, Shift shift) { return parts_->keypad.KeyDown(keyCode, shift); }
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
    void LogNotice(Message message) { parts_->log.AppendToLB1(parts_->catalogue.General(message)); }
    void LogWindowSize(WindowSize size) { parts_->windowSize.LogWindowSize(size); }
    // The hover highlight ends: every button, or one, shows its normal colour again.
    void RestoreButtonFaces() { appearance_.RestoreButtonColours(); }
    void RestoreButtonFace(int buttonNumber) { appearance_.ClickAppearance(buttonNumber); }

    // What the lists and the result field show; the front ends present these lines, never a copy.
    const LineLog& lb1Lines() const { return parts_->log.lb1; }
    const LineLog& lb2Lines() const { return parts_->log.lb2; }
    const LineLog& resultLines() const { return parts_->resultField.lines(); }
    // The result field's text without its leading blank; empty when it holds no line.
    Text ResultText() const;
    ParseMode parseMode() const { return parts_->conditions.parseMode(); }
    // What LB1 was told about the error of the error mode; empty in the other modes.
    const Text& errorExplanation() const { return parts_->conditions.errorExplanation(); }
    // Whether the condition was reported since the last reset.
    bool conditionRaised(Condition condition) const { return parts_->conditions.flag(condition); }
    IncrementalState incrementalState() const { return parts_->state.incrementalState; }
    // Empty from a reset until a calculation finishes.
    std::optional<double> lastResult() const { return parts_->state.lastResult; }
    int precision() const { return parts_->display.precision; }
    NumberBase numberBase() const { return parts_->display.numberBase; }
    Language language() const { return LanguageOf(parts_->languageName); }
    Rgb ledColour() const { return appearance_.ledColour(); }
    Rgb normalColour(int buttonNumber) const { return appearance_.normalColour(buttonNumber); }
    const Registers& registers() const { return parts_->registers; }
    const CalculationRecord& record() const { return parts_->record; }
    const RandomPool& randomPool() const { return parts_->randomPool; }
    bool checked(int checkBoxId) const;

private:
    void InputFieldChanged() override { parts_->formula.InputFieldChanged(); }
    void InputFieldRefused() override { parts_->log.AppendToLB1(parts_->catalogue.General(Message::InputTooLong)); }
    // Fills the live tables, captions and selection lists for the language.
    void ApplyLanguage();
    void ToggleLanguage();
    void ToggleCheckBox(int controlId);

    // Everything a calculation, a command or the settings file can change: a restart builds it anew
    // and hands it the storage of the parts before. The platform, the folders and the appearance
    // outlive it.
    struct Parts {
        Parts(Platform& platform, const CalculatorOptions& options, const Folders& folders, Appearance& appearance);
        // For new parts: keeps the storage of the ones they replace (see storage_handover.h).
        void TakeStorageFrom(Parts& old);

        Text languageName;
        Catalogue catalogue;
        MessageLog log;
        DisplaySettings display;
        Registers registers;
        ConditionReporter conditions;
        ResultField resultField;
        FieldAccess field;
        CalculationRecord record;
        EngineServices engineServices;
        FormulaEngine engine;
        InteractiveState state;
        RandomSource random;
        RandomPool randomPool;
        TickCount ticks;
        MessageBoxes messageBoxes;
        ClipboardCopy clipboard;
        CalculationReset reset;

        FormulaPath formula;
        IncrementalMode incremental;
        TokenProcessor tokens;
        Keypad keypad;
        EditingCommands editing;
        DisplayCommands displayCommands;
        LogCommands logCommands;
        RegisterCommands registerCommands;
        FileCommands files;
        WindowSizeCommands windowSize;
        SelectionLists lists;

        std::optional<Text> pendingStartupError;
        bool stopEntriesLB1 = false;
        bool stopEntriesLB2 = false;
        bool topLayer = false;
    };

    Platform& platform_;
    const CalculatorOptions options_;
    const Folders folders_;
    Appearance appearance_;
    // Two places for the parts: a restart builds the new parts in the free place, hands them the old
    // parts' storage and then empties the old place.
    std::array<std::optional<Parts>, 2> places_;
    Parts* parts_ = nullptr;
    // What Start left: the generator after the button colours were drawn, and the language the
    // captions and selection lists show.
    RandomSource startedRandom_;
    Language shownLanguage_ = Language::English;
};

}  // namespace corvala
