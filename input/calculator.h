#pragma once

#include <optional>

#include "input/core_parts.h"
#include "input/display_commands.h"
#include "input/editing_commands.h"
#include "input/file_commands.h"
#include "input/keypad.h"
#include "input/log_commands.h"
#include "input/register_commands.h"
#include "input/selection_lists.h"
#include "input/token_processor.h"
#include "results/settings_file.h"

namespace corvala {

// One calculator: its state in the subsystems of CoreParts, and every user action as a command. The
// window and the terminal front end translate their events into these calls and nothing more.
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
    bool KeyDown(int keyCode, bool shift) { return keypad_.KeyDown(keyCode, shift); }
    // The user chose the item at that position of a selection list (1060, 1061, 1062, 1071).
    void Choose(int listControlId, int position);
    void Tick();
    // Whether a tick-driven action is waiting: a deferred bracket, an open record window, the
    // start-up error box. A window may stop its timer while this is false and it is inactive.
    bool TickPending() const;

    CoreParts& parts() { return parts_; }
    const CoreParts& parts() const { return parts_; }
    bool checked(int checkBoxId) const;

private:
    void InputFieldChanged() override { tokens_.InputFieldChanged(); }
    void ToggleLanguage();
    void ToggleCheckBox(int controlId);

    CoreParts parts_;
    TokenProcessor tokens_;
    Keypad keypad_;
    EditingCommands editing_;
    DisplayCommands display_;
    LogCommands logCommands_;
    RegisterCommands registers_;
    FileCommands files_;
    SelectionLists lists_;
    std::optional<Text> pendingStartupError_;
    bool stopEntriesLB1_ = false;
    bool stopEntriesLB2_ = false;
    bool topLayer_ = false;
};

}  // namespace corvala
