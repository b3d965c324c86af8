#include "input/calculator.h"

#include "results/control_ids.h"
#include "results/file_failure.h"
#include "results/keypad_table.h"
#include "results/text_file.h"

namespace corvala {

using namespace control;

Calculator::Calculator(Platform& platform, const CalculatorOptions& options)
    : parts_(platform, options),
      tokens_(parts_),
      keypad_(parts_, tokens_),
      editing_(parts_),
      display_(parts_),
      logCommands_(parts_),
      registers_(parts_, tokens_),
      files_(parts_),
      lists_(parts_, tokens_, display_, files_) {
    platform.inputField.SetListener(this);
}

Calculator::~Calculator() { parts_.platform.inputField.SetListener(nullptr); }

void Calculator::Start() {
    parts_.appearance.SetLedColour(parts_.appearance.ledColour());
    parts_.appearance.AssignRandomColours(parts_.random);
    parts_.appearance.BuildTooltips(parts_.language());
    parts_.ApplyLanguage();
    parts_.appearance.RestoreButtonColours();
    parts_.field.field().Focus();
}

UserSettings Calculator::ReadSettingsFile() {
    parts_.folders.CreateMissing();
    // A run that was killed while it saved may have left its temporary files behind.
    RemoveAbandonedReplacements(parts_.folders.settings);
    RemoveAbandonedReplacements(parts_.folders.exports);
    UserSettings settings;
    if (const std::optional<int> error = ReadSettings(parts_.folders.settingsFile(), settings)) {
        pendingStartupError_ = SettingsErrorText(*error);
    }
    parts_.languageName = settings.languageName;
    parts_.display.precision = settings.precision;
    return settings;
}

void Calculator::Close(WindowPoint windowPosition, WindowSize windowSize) {
    files_.ExportExecutedCalculations(false);
    UserSettings settings;
    settings.languageName = parts_.languageName;
    settings.precision = parts_.display.precision;
    settings.savedPos = windowPosition;
    settings.savedSize = windowSize;
    if (const int error = WriteSettings(parts_.folders.settingsFile(), settings)) {
        ReportFileFailure("cannot write", parts_.folders.settingsFile(), error);
    }
}

void Calculator::Click(int id) {
    switch (id) {
        case kOpenBracket: keypad_.BracketClicked(true); return;
        case kCloseBracket: keypad_.BracketClicked(false); return;
        case kEquals: keypad_.Equals(); return;
        case kEnter: keypad_.Enter(); return;
        case kBack: editing_.Back(); return;
        case kDel: editing_.Del(); return;
        case kClear: editing_.Clear(); return;
        case kFormat: editing_.Format(); return;
        case kFontPlus: editing_.ChangeFontSize(true); return;
        case kFontMinus: editing_.ChangeFontSize(false); return;
        case kBar: editing_.ToggleScrollbar(); return;
        case kCopyFormula: editing_.CopyFormula(); return;
        case kCopyResult: editing_.CopyResult(); return;
        case kPrecMinus: display_.StepPrecision(false); return;
        case kPrecPlus: display_.StepPrecision(true); return;
        case kNumberBase: display_.CycleNumberBase(); return;
        case kClearLB1: logCommands_.ClearLB1(); return;
        case kClearLB2: logCommands_.ClearLB2(); return;
        case kCopyLineLB1: logCommands_.CopyLine(true); return;
        case kCopyLineLB2: logCommands_.CopyLine(false); return;
        case kClearAll: logCommands_.ClearAll(); return;
        case kSaveLB1: files_.ExportListBox(true); return;
        case kSaveLB2: files_.ExportListBox(false); return;
        case kSaveAll: files_.ExportAll(); return;
        case kLanguage: ToggleLanguage(); return;
        case kCopyResultToInput: registers_.CopyResultToInput(); return;
        case kStopEntriesLB1:
        case kStopEntriesLB2:
        case kTopLayer: ToggleCheckBox(id); return;
        default: break;
    }
    if (id >= kFirstAutomaticRecall && id < kFirstAutomaticRecall + Registers::kCount) {
        registers_.Recall(true, id - kFirstAutomaticRecall + 1);
    } else if (id >= kFirstSave && id < kFirstSave + Registers::kCount) {
        registers_.Save(id - kFirstSave + 1);
    } else if (id >= kFirstManualRecall && id < kFirstManualRecall + Registers::kCount) {
        registers_.Recall(false, id - kFirstManualRecall + 1);
    } else if (const KeypadKey* key = FindKeypadKey(id)) {
        keypad_.Press(*key);
    }
}

void Calculator::DoubleClick(int id) {
    if (id == kOpenBracket || id == kCloseBracket) {
        keypad_.BracketDoubleClicked(id == kOpenBracket);
    } else {
        Click(id);
    }
}

void Calculator::Choose(int listControlId, int position) {
    if (const std::optional<SelectionList> list = SelectionListOfControlId(listControlId)) {
        lists_.Choose(*list, position);
    }
}

void Calculator::Tick() {
    if (parts_.tickCount == 0 && pendingStartupError_) {
        // Offered once: a box that runs its own event loop sees further ticks before it returns.
        const Text text = std::move(*pendingStartupError_);
        pendingStartupError_.reset();
        parts_.RequestMessageBox(text);
    }
    const std::uint64_t tick = ++parts_.tickCount;
    parts_.record.Tick(tick);
    keypad_.RunDeferredActions(tick);
    parts_.randomPool.RefreshOne(parts_.random);
    if (tick == 1) {
        parts_.randomPool.FillAll(parts_.random);
    }
}

bool Calculator::TickPending() const {
    return keypad_.bracketPending() || parts_.record.armed() || pendingStartupError_.has_value();
}

bool Calculator::checked(int checkBoxId) const {
    switch (checkBoxId) {
        case kStopEntriesLB1: return stopEntriesLB1_;
        case kStopEntriesLB2: return stopEntriesLB2_;
        case kTopLayer: return topLayer_;
        default: return false;
    }
}

void Calculator::ToggleCheckBox(int id) {
    bool& state = id == kStopEntriesLB1 ? stopEntriesLB1_ : id == kStopEntriesLB2 ? stopEntriesLB2_ : topLayer_;
    state = !state;
    parts_.platform.surface.SetChecked(id, state);
    if (id != kTopLayer) {
        logCommands_.SetStopEntries(id == kStopEntriesLB1, state);
    }
}

void Calculator::ToggleLanguage() {
    parts_.log.AppendClickNotice(u"'Toggle Language English/German'");
    parts_.languageName = parts_.language() == Language::English ? u"Deutsch" : u"English";
    parts_.ApplyLanguage();
    parts_.appearance.BuildTooltips(parts_.language());
}

}  // namespace corvala
