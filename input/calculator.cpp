/*
 * Turns clicks, list choices and ticks into calls on the command objects in Parts, and answers
 * what the front ends ask about them. Parts wires these objects to each other, and parts_ points
 * at the live set. Start shows the first look and keeps it together with the generator's state;
 * Restart builds a second set in the free place, takes over the old storage and returns to what
 * Start kept, so Start has to come first. Ticks drive what is delayed: the record window, deferred
 * brackets, the start-up error and the random pool.
 */
#include "input/calculator.h"

#include <array>
#include <utility>

#include "controls/control_ids.h"
#include "results/file_failure.h"
#include "results/selection_items.h"
#include "results/text_file.h"

namespace corvala {

using namespace control;

namespace {

// Wide enough for the longest log lines to scroll into view; the one place LB1 and LB2 get it.
constexpr int kLogScrollExtent = 2000;
// Label ids run on from kFirstCaptionLabel, and label number i shows the catalogue's caption i, so
// this count bounds both.
constexpr int kCaptionCount = 6;

}  // namespace

// Members are built in the order the struct declares them, and each is handed only members
// declared before it. Moving a declaration can therefore pass on an object that does not exist
// yet. As the objects keep references to one another, a set of parts has to stay at the address
// where it was built.
Calculator::Parts::Parts(Platform& platform, const CalculatorOptions& options, const Folders& folders,
                         Appearance& appearance)
    : languageName(options.languageName),
      catalogue(LanguageOf(options.languageName)),
      log(catalogue),
      display{options.precision, options.numberBase},
      conditions(log, catalogue, appearance),
      resultField(platform.resultField),
      field(platform.inputField),
      record(field, registers, appearance),
      engineServices(registers, conditions, log, catalogue, display, platform.clock),
      engine(engineServices),
      random(options.randomSeed),
      randomPool(random),
      messageBoxes(platform.surface),
      clipboard(platform.clipboard, log, catalogue),
      reset(engine, conditions, state, log, appearance, field),
      formula(field, state, conditions, log, catalogue, resultField, record, engine, engineServices),
      incremental(field, state, conditions, log, resultField, record, formula, engineServices),
      tokens(field, state, conditions, incremental, formula),
      keypad(tokens, formula, field, state, conditions, log, catalogue, appearance, record, ticks),
      editing(field, resultField, state, conditions, log, catalogue, clipboard, reset, platform.surface),
      displayCommands(display, state, resultField, log, catalogue, appearance),
      logCommands(log, catalogue, platform.lb1, platform.lb2, clipboard, field, resultField, reset, appearance,
                  randomPool, registers, record),
      registerCommands(tokens, registers, state, display, field, resultField, log, catalogue, appearance),
      files(folders, platform.desktop, platform.clock, log, catalogue, field, resultField, record),
      windowSize(platform.surface, log, catalogue),
      lists(tokens, displayCommands, files, windowSize, field, state, log, catalogue, randomPool, messageBoxes) {
    log.lb1.SetObserver(&platform.lb1);
    log.lb2.SetObserver(&platform.lb2);
}

// Needs both sets alive, so Restart calls it after building the new parts and before emptying the
// old place.
void Calculator::Parts::TakeStorageFrom(Parts& old) {
    log.lb1.TakeRoomFrom(old.log.lb1);
    log.lb2.TakeRoomFrom(old.log.lb2);
    resultField.TakeRoomFrom(old.resultField);
    engine.TakeRoomFrom(old.engine);
    conditions.TakeStorageFrom(old.conditions);
    field.TakeStorageFrom(old.field);
    record.TakeStorageFrom(old.record);
    state.TakeStorageFrom(old.state);
    formula.TakeStorageFrom(old.formula);
}

Calculator::Calculator(Platform& platform, const CalculatorOptions& options)
    : platform_(platform),
      options_(options),
      folders_(Folders::Below(options.baseFolder, options.installedHelpFolder)),
      appearance_(platform.surface),
      startedRandom_(options.randomSeed) {
    // Built here in the body, when the folders and the appearance already exist. Both are declared
    // before places_, so they also outlive the parts on destruction.
    parts_ = &places_[0].emplace(platform, options_, folders_, appearance_);
    platform.lb1.SetHorizontalExtent(kLogScrollExtent);
    platform.lb2.SetHorizontalExtent(kLogScrollExtent);
    // Comes last because the listener calls go through parts_, which has to point at finished
    // parts by then.
    platform.inputField.SetListener(this);
}

// The platform belongs to the caller and can outlive the calculator, so its field must not keep a
// pointer to this listener.
Calculator::~Calculator() { platform_.inputField.SetListener(nullptr); }

void Calculator::Start() {
    // Sets the colour the LED already has; the call matters for the surface, which is shown it
    // this way.
    appearance_.SetLedColour(appearance_.ledColour());
    appearance_.AssignRandomColours(parts_->randomPool.Generator());
    appearance_.BuildTooltips(language());
    ApplyLanguage();
    appearance_.RestoreButtonColours();
    parts_->field.field().Focus();
    // Copied after the button colours were drawn, so a restart goes on with the draw that follows
    // them and need not draw the colours again.
    startedRandom_ = parts_->random;
    // Has to follow the colour calls above, as it keeps the colours of this moment.
    appearance_.KeepAsStartLook();
}

void Calculator::Restart() {
    // Read before the parts are replaced, since new parts start with all three boxes unchecked
    // while the surface still shows the old marks.
    const std::array<std::pair<int, bool>, 3> checkBoxes{{{kStopEntriesLB1, parts_->stopEntriesLB1},
                                                          {kStopEntriesLB2, parts_->stopEntriesLB2},
                                                          {kTopLayer, parts_->topLayer}}};
    // A new window's field starts empty without telling anyone.
    platform_.inputField.SetListener(nullptr);
    // Exactly one place is filled between calls. The first restart builds in place 1, the second
    // in place 0 again. Both references are bound before emplace fills the free place, so they
    // keep their meaning afterwards.
    std::optional<Parts>& old = places_[0].has_value() ? places_[0] : places_[1];
    std::optional<Parts>& fresh = places_[0].has_value() ? places_[1] : places_[0];
    fresh.emplace(platform_, options_, folders_, appearance_);
    fresh->TakeStorageFrom(*old);
    old.reset();
    // Until this line parts_ still points at the emptied place, so nothing may go through it
    // between the reset and here.
    parts_ = &*fresh;
    platform_.inputField.SetText(Text());
    platform_.inputField.SetListener(this);
    // The new parts seeded their generator from the options; assigning to it in place puts it
    // where Start left it, past the colour draws.
    parts_->random = startedRandom_;
    for (const auto& [checkBox, wasChecked] : checkBoxes) {
        if (wasChecked) {
            platform_.surface.SetChecked(checkBox, false);
        }
    }
    appearance_.ReturnToStartLook(language());
    // The language is that of the options again, and the new catalogue was already built for it.
    // Captions and lists need filling only if another language was shown last, for example after a
    // toggle.
    if (shownLanguage_ != language()) {
        ApplyLanguage();
    }
    parts_->field.field().Focus();
}

// The catalogue changes first because captions and item texts are read from it. Tooltips are not
// covered: Start and ToggleLanguage build them separately, and Restart leaves them to
// ReturnToStartLook.
void Calculator::ApplyLanguage() {
    const Language language = this->language();
    parts_->catalogue.Apply(language);
    platform_.surface.SetLanguage(language);
    for (int i = 0; i < kCaptionCount; ++i) {
        platform_.surface.SetCaption(control::kFirstCaptionLabel + i, parts_->catalogue.Caption(i));
    }
    for (SelectionList list : kSelectionLists) {
        platform_.surface.FillSelectionList(ControlIdOf(list), parts_->catalogue.ItemTexts(list));
    }
    shownLanguage_ = language;
}

UserSettings Calculator::ReadSettingsFile() {
    folders_.CreateMissing();
    // A run that was killed while it saved may have left its temporary files behind.
    RemoveAbandonedReplacements(folders_.settings);
    RemoveAbandonedReplacements(folders_.exports);
    UserSettings settings;
    if (const std::optional<int> error = ReadSettings(folders_.settingsFile(), settings)) {
        // No box is opened here; the text waits for the first tick, which offers it.
        parts_->pendingStartupError = SettingsErrorText(*error);
    }
    // Only stored, nothing is redrawn. Start reads the language when it fills captions, lists and
    // tooltips, so settings read before Start show up there.
    parts_->languageName = settings.languageName;
    parts_->display.precision = settings.precision;
    return settings;
}

void Calculator::Close(WindowPoint windowPosition, WindowSize windowSize) {
    parts_->files.ExportExecutedCalculations(FileCommands::AfterWriting::Keep);
    UserSettings settings;
    settings.languageName = parts_->languageName;
    settings.precision = parts_->display.precision;
    settings.savedPos = windowPosition;
    settings.savedSize = windowSize;
    // Zero means the settings were written; another value is the error number to report.
    if (const int error = WriteSettings(folders_.settingsFile(), settings)) {
        ReportFileFailure("cannot write", folders_.settingsFile(), error);
    }
}

// Single buttons are matched by the switch. The register buttons lie in runs of consecutive ids
// and are matched by range after it, and what is left is looked up among the keypad keys. An id
// found nowhere does nothing.
void Calculator::Click(int id) {
    switch (id) {
        case kOpenBracket: parts_->keypad.BracketClicked(Bracket::Open); return;
        case kCloseBracket: parts_->keypad.BracketClicked(Bracket::Close); return;
        case kEquals: parts_->keypad.Equals(); return;
        case kEnter: parts_->keypad.Enter(); return;
        case kBack: parts_->editing.Back(); return;
        case kDel: parts_->editing.Del(); return;
        case kClear: parts_->editing.Clear(); return;
        case kFormat: parts_->editing.Format(); return;
        case kFontPlus: parts_->editing.ChangeFontSize(Step::Up); return;
        case kFontMinus: parts_->editing.ChangeFontSize(Step::Down); return;
        case kBar: parts_->editing.ToggleScrollbar(); return;
        case kCopyFormula: parts_->editing.CopyFormula(); return;
        case kCopyResult: parts_->editing.CopyResult(); return;
        case kPrecMinus: parts_->displayCommands.StepPrecision(Step::Down); return;
        case kPrecPlus: parts_->displayCommands.StepPrecision(Step::Up); return;
        case kNumberBase: parts_->displayCommands.CycleNumberBase(); return;
        case kClearLB1: parts_->logCommands.ClearLB1(); return;
        case kClearLB2: parts_->logCommands.ClearLB2(); return;
        case kCopyLineLB1: parts_->logCommands.CopyLine(LogList::LB1); return;
        case kCopyLineLB2: parts_->logCommands.CopyLine(LogList::LB2); return;
        case kClearAll: parts_->logCommands.ClearAll(); return;
        case kSaveLB1: parts_->files.ExportListBox(LogList::LB1); return;
        case kSaveLB2: parts_->files.ExportListBox(LogList::LB2); return;
        case kSaveAll: parts_->files.ExportAll(); return;
        case kLanguage: ToggleLanguage(); return;
        case kCopyResultToInput: parts_->registerCommands.CopyResultToInput(); return;
        case kStopEntriesLB1:
        case kStopEntriesLB2:
        case kTopLayer: ToggleCheckBox(id); return;
        case kSizeMinus: parts_->windowSize.ChangeSize(Step::Down); return;
        case kSizePlus: parts_->windowSize.ChangeSize(Step::Up); return;
        default: break;
    }
    // Register numbers start at 1, so the id kFirstAutomaticRecall + 2 recalls register 3. The two
    // other runs count the same way.
    if (id >= kFirstAutomaticRecall && id < kFirstAutomaticRecall + Registers::kCount) {
        parts_->registerCommands.Recall(RegisterBank::Automatic, id - kFirstAutomaticRecall + 1);
    } else if (id >= kFirstSave && id < kFirstSave + Registers::kCount) {
        parts_->registerCommands.Save(id - kFirstSave + 1);
    } else if (id >= kFirstManualRecall && id < kFirstManualRecall + Registers::kCount) {
        parts_->registerCommands.Recall(RegisterBank::Manual, id - kFirstManualRecall + 1);
    } else if (const ButtonSpec* key = FindKeypadKey(id)) {
        parts_->keypad.Press(*key);
    }
}

void Calculator::DoubleClick(int id) {
    if (id == kOpenBracket || id == kCloseBracket) {
        parts_->keypad.BracketDoubleClicked(id == kOpenBracket ? Bracket::Open : Bracket::Close);
    } else {
        Click(id);
    }
}

// An id that belongs to no selection list is ignored; the position is passed on as it came.
void Calculator::Choose(int listControlId, int position) {
    if (const std::optional<SelectionList> list = SelectionListOfControlId(listControlId)) {
        parts_->lists.Choose(*list, position);
    }
}

void Calculator::Tick() {
    if (parts_->ticks.value() == 0 && parts_->pendingStartupError) {
        // Offered once: a box that runs its own event loop sees further ticks before it returns.
        const Text text = std::move(*parts_->pendingStartupError);
        parts_->pendingStartupError.reset();
        parts_->messageBoxes.Request(text);
    }
    const std::uint64_t tick = parts_->ticks.Advance();
    // The record window is closed before the deferred actions run, so an action falling on the
    // closing tick finds it closed already.
    parts_->record.Tick(tick);
    parts_->keypad.RunDeferredActions(tick);
    parts_->randomPool.RefreshOne();
    // Comes once in a calculator's life, or once more after a restart, whose tick count is new.
    // Other ticks renew a single byte.
    if (tick == 1) {
        parts_->randomPool.FillAll();
    }
}

// Once nothing waits for a tick, a tick only counts and refreshes one pool byte; those refreshes are
// drawn when the pool or the generator is next used.
void Calculator::IdleTicks(std::uint64_t count) {
    // Ticks are run one by one while something waits, because the record window closes only on its
    // exact tick and a jump past it would leave it open. With 40 ticks left in the window, nothing
    // else waiting and a count of 500, 40 are run and 460 skipped.
    for (; count > 0 && (parts_->ticks.value() == 0 || TickPending()); --count) {
        Tick();
    }
    parts_->ticks.Skip(count);
    parts_->randomPool.OweRefreshes(count);
}

// An action that is to happen on a later tick has to be named here, or IdleTicks would jump over
// it and a window might stop its timer too early.
bool Calculator::TickPending() const {
    return parts_->keypad.bracketPending() || parts_->record.armed() || parts_->pendingStartupError.has_value();
}

Text Calculator::ResultText() const {
    const LineLog& lines = parts_->resultField.lines();
    if (lines.empty()) {
        return Text();
    }
    const Text line = lines.line(0).ToText();
    // Cuts the leading blank, so " 42" gives "42". An empty line is returned as it is, since there
    // is no character to cut.
    return line.empty() ? line : line.substr(1);
}

bool Calculator::checked(int checkBoxId) const {
    switch (checkBoxId) {
        case kStopEntriesLB1: return parts_->stopEntriesLB1;
        case kStopEntriesLB2: return parts_->stopEntriesLB2;
        case kTopLayer: return parts_->topLayer;
        default: return false;
    }
}

void Calculator::ToggleCheckBox(int id) {
    // An id other than the two stop boxes is taken for the top layer, so callers pass only these
    // three. The reference lets the flip below change the stored flag itself.
    bool& state = id == kStopEntriesLB1   ? parts_->stopEntriesLB1
                  : id == kStopEntriesLB2 ? parts_->stopEntriesLB2
                                          : parts_->topLayer;
    state = !state;
    platform_.surface.SetChecked(id, state);
    if (id != kTopLayer) {
        parts_->logCommands.SetStopEntries(id == kStopEntriesLB1 ? LogList::LB1 : LogList::LB2, state);
    }
}

void Calculator::ToggleLanguage() {
    // Logged before the switch, while the old language is still in force.
    parts_->log.AppendClickNotice(u"'Toggle Language English/German'");
    // The name has to change before ApplyLanguage, which derives the language from it.
    parts_->languageName = LanguageOf(parts_->languageName) == Language::English ? u"Deutsch" : u"English";
    ApplyLanguage();
    appearance_.BuildTooltips(LanguageOf(parts_->languageName));
}

}  // namespace corvala
