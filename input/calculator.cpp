#include "input/calculator.h"

#include "controls/control_ids.h"
#include "results/file_failure.h"
#include "results/selection_items.h"
#include "results/text_file.h"

namespace corvala {

using namespace control;

namespace {

// Wide enough for the longest log lines to scroll into view; the one place LB1 and LB2 get it.
constexpr int kLogScrollExtent = 2000;
constexpr int kCaptionCount = 6;

}  // namespace

Calculator::Calculator(Platform& platform, const CalculatorOptions& options)
    : platform_(platform),
      folders_(Folders::Below(options.baseFolder, options.installedHelpFolder)),
      languageName_(options.languageName),
      catalogue_(LanguageOf(options.languageName)),
      log_(catalogue_),
      display_{options.precision, options.numberBase},
      appearance_(platform.surface),
      conditions_(log_, catalogue_, appearance_),
      resultField_(platform.resultField),
      field_(platform.inputField),
      record_(field_, registers_, appearance_),
      engineServices_(registers_, conditions_, log_, catalogue_, display_, platform.clock),
      engine_(engineServices_),
      random_(options.randomSeed),
      randomPool_(random_),
      messageBoxes_(platform.surface),
      clipboard_(platform.clipboard, log_, catalogue_),
      reset_(engine_, conditions_, state_, log_, appearance_, field_),
      formula_(field_, state_, conditions_, log_, catalogue_, resultField_, record_, engine_, engineServices_),
      incremental_(field_, state_, conditions_, log_, resultField_, record_, formula_, engineServices_),
      tokens_(field_, state_, conditions_, incremental_, formula_),
      keypad_(tokens_, formula_, field_, state_, conditions_, log_, catalogue_, appearance_, record_, ticks_),
      editing_(field_, resultField_, state_, conditions_, log_, catalogue_, clipboard_, reset_, platform.surface),
      displayCommands_(display_, state_, resultField_, log_, catalogue_, appearance_),
      logCommands_(log_, catalogue_, platform.lb1, platform.lb2, clipboard_, field_, resultField_, reset_, appearance_,
                   randomPool_, registers_, record_),
      registerCommands_(tokens_, registers_, state_, display_, field_, resultField_, log_, catalogue_, appearance_),
      files_(folders_, platform.desktop, platform.clock, log_, catalogue_, field_, resultField_, record_),
      windowSize_(platform.surface, log_, catalogue_),
      lists_(tokens_, displayCommands_, files_, windowSize_, field_, state_, log_, catalogue_, randomPool_,
             messageBoxes_) {
    log_.lb1.SetObserver(&platform.lb1);
    log_.lb2.SetObserver(&platform.lb2);
    platform.lb1.SetHorizontalExtent(kLogScrollExtent);
    platform.lb2.SetHorizontalExtent(kLogScrollExtent);
    platform.inputField.SetListener(this);
}

Calculator::~Calculator() { platform_.inputField.SetListener(nullptr); }

void Calculator::Start() {
    appearance_.SetLedColour(appearance_.ledColour());
    appearance_.AssignRandomColours(randomPool_.Generator());
    appearance_.BuildTooltips(LanguageOf(languageName_));
    ApplyLanguage();
    appearance_.RestoreButtonColours();
    field_.field().Focus();
}

void Calculator::ApplyLanguage() {
    catalogue_.Apply(LanguageOf(languageName_));
    platform_.surface.SetLanguage(LanguageOf(languageName_));
    for (int i = 0; i < kCaptionCount; ++i) {
        platform_.surface.SetCaption(control::kFirstCaptionLabel + i, catalogue_.Caption(i));
    }
    for (SelectionList list : kSelectionLists) {
        platform_.surface.FillSelectionList(ControlIdOf(list), catalogue_.ItemTexts(list));
    }
}

UserSettings Calculator::ReadSettingsFile() {
    folders_.CreateMissing();
    // A run that was killed while it saved may have left its temporary files behind.
    RemoveAbandonedReplacements(folders_.settings);
    RemoveAbandonedReplacements(folders_.exports);
    UserSettings settings;
    if (const std::optional<int> error = ReadSettings(folders_.settingsFile(), settings)) {
        pendingStartupError_ = SettingsErrorText(*error);
    }
    languageName_ = settings.languageName;
    display_.precision = settings.precision;
    return settings;
}

void Calculator::Close(WindowPoint windowPosition, WindowSize windowSize) {
    files_.ExportExecutedCalculations(FileCommands::AfterWriting::Keep);
    UserSettings settings;
    settings.languageName = languageName_;
    settings.precision = display_.precision;
    settings.savedPos = windowPosition;
    settings.savedSize = windowSize;
    if (const int error = WriteSettings(folders_.settingsFile(), settings)) {
        ReportFileFailure("cannot write", folders_.settingsFile(), error);
    }
}

void Calculator::Click(int id) {
    switch (id) {
        case kOpenBracket: keypad_.BracketClicked(Bracket::Open); return;
        case kCloseBracket: keypad_.BracketClicked(Bracket::Close); return;
        case kEquals: keypad_.Equals(); return;
        case kEnter: keypad_.Enter(); return;
        case kBack: editing_.Back(); return;
        case kDel: editing_.Del(); return;
        case kClear: editing_.Clear(); return;
        case kFormat: editing_.Format(); return;
        case kFontPlus: editing_.ChangeFontSize(Step::Up); return;
        case kFontMinus: editing_.ChangeFontSize(Step::Down); return;
        case kBar: editing_.ToggleScrollbar(); return;
        case kCopyFormula: editing_.CopyFormula(); return;
        case kCopyResult: editing_.CopyResult(); return;
        case kPrecMinus: displayCommands_.StepPrecision(Step::Down); return;
        case kPrecPlus: displayCommands_.StepPrecision(Step::Up); return;
        case kNumberBase: displayCommands_.CycleNumberBase(); return;
        case kClearLB1: logCommands_.ClearLB1(); return;
        case kClearLB2: logCommands_.ClearLB2(); return;
        case kCopyLineLB1: logCommands_.CopyLine(LogList::LB1); return;
        case kCopyLineLB2: logCommands_.CopyLine(LogList::LB2); return;
        case kClearAll: logCommands_.ClearAll(); return;
        case kSaveLB1: files_.ExportListBox(LogList::LB1); return;
        case kSaveLB2: files_.ExportListBox(LogList::LB2); return;
        case kSaveAll: files_.ExportAll(); return;
        case kLanguage: ToggleLanguage(); return;
        case kCopyResultToInput: registerCommands_.CopyResultToInput(); return;
        case kStopEntriesLB1:
        case kStopEntriesLB2:
        case kTopLayer: ToggleCheckBox(id); return;
        case kSizeMinus: windowSize_.ChangeSize(Step::Down); return;
        case kSizePlus: windowSize_.ChangeSize(Step::Up); return;
        default: break;
    }
    if (id >= kFirstAutomaticRecall && id < kFirstAutomaticRecall + Registers::kCount) {
        registerCommands_.Recall(RegisterBank::Automatic, id - kFirstAutomaticRecall + 1);
    } else if (id >= kFirstSave && id < kFirstSave + Registers::kCount) {
        registerCommands_.Save(id - kFirstSave + 1);
    } else if (id >= kFirstManualRecall && id < kFirstManualRecall + Registers::kCount) {
        registerCommands_.Recall(RegisterBank::Manual, id - kFirstManualRecall + 1);
    } else if (const ButtonSpec* key = FindKeypadKey(id)) {
        keypad_.Press(*key);
    }
}

void Calculator::DoubleClick(int id) {
    if (id == kOpenBracket || id == kCloseBracket) {
        keypad_.BracketDoubleClicked(id == kOpenBracket ? Bracket::Open : Bracket::Close);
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
    if (ticks_.value() == 0 && pendingStartupError_) {
        // Offered once: a box that runs its own event loop sees further ticks before it returns.
        const Text text = std::move(*pendingStartupError_);
        pendingStartupError_.reset();
        messageBoxes_.Request(text);
    }
    const std::uint64_t tick = ticks_.Advance();
    record_.Tick(tick);
    keypad_.RunDeferredActions(tick);
    randomPool_.RefreshOne();
    if (tick == 1) {
        randomPool_.FillAll();
    }
}

// Once nothing waits for a tick, a tick only counts and refreshes one pool byte; those refreshes are
// drawn when the pool or the generator is next used.
void Calculator::IdleTicks(std::uint64_t count) {
    for (; count > 0 && (ticks_.value() == 0 || TickPending()); --count) {
        Tick();
    }
    ticks_.Skip(count);
    randomPool_.OweRefreshes(count);
}

bool Calculator::TickPending() const {
    return keypad_.bracketPending() || record_.armed() || pendingStartupError_.has_value();
}

Text Calculator::ResultText() const {
    const LineLog& lines = resultField_.lines();
    if (lines.empty()) {
        return Text();
    }
    const Text& line = lines.line(0);
    return line.empty() ? line : line.substr(1);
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
    platform_.surface.SetChecked(id, state);
    if (id != kTopLayer) {
        logCommands_.SetStopEntries(id == kStopEntriesLB1 ? LogList::LB1 : LogList::LB2, state);
    }
}

void Calculator::ToggleLanguage() {
    log_.AppendClickNotice(u"'Toggle Language English/German'");
    languageName_ = LanguageOf(languageName_) == Language::English ? u"Deutsch" : u"English";
    ApplyLanguage();
    appearance_.BuildTooltips(LanguageOf(languageName_));
}

}  // namespace corvala
