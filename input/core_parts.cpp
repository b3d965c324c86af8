/*
 * Assembles one calculator around a given platform and carries out the operations that span
 * several parts: reset, language change, message boxes and clipboard copies. The engine receives
 * this object as its host, so its requests for registers, rendering and messages come back to the
 * parts held here. Captions, list items and clipboard failure texts come from the catalogue, so a
 * language change has to update that first.
 */
#include "input/core_parts.h"

#include "results/control_ids.h"
#include "results/selection_items.h"

namespace corvala {

namespace {

constexpr int kMessageBoxBudget = 5;
constexpr int kLogScrollExtent = 2000;
constexpr int kCaptionCount = 6;

}  // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// The engine gets *this before state and random exist, so its constructor must not use them.
CoreParts::CoreParts(Platform& platformIn, const CalculatorOptions& options)
    : platform(platformIn),
      folders(Folders::Below(options.baseFolder, options.installedHelpFolder)),
      languageName(options.languageName),
      catalogue(LanguageOf(options.languageName)),
      log(catalogue),
      display{options.precision, options.numberBase},
      appearance(platformIn.surface),
      conditions(log, catalogue, appearance),
      resultField(platformIn.resultField),
      field(platformIn.inputField),
      record(field, registers, appearance),
      engine(*this),
      random(options.randomSeed) {
    log.lb1.SetObserver(&platform.lb1);
    log.lb2.SetObserver(&platform.lb2);
    platform.lb1.SetHorizontalExtent(kLogScrollExtent);
    platform.lb2.SetHorizontalExtent(kLogScrollExtent);
}

void CoreParts::ResetCalculation() {
    engine.Reset();
    conditions.Reset();
    // A reset leaves no result behind: nothing may show, recall or store a value never computed.
    state = InteractiveState{};
    // A separator closes a calculation only if the last LB2 line has text and is not already a
    // separator, so two resets in a row leave one line of dashes, not two.
    const Text last = log.lb2.LastLine();
    if (!last.empty() && !Contains(last, kSeparatorLine)) {
        log.AppendToLB2(kSeparatorLine);
    }
    appearance.SetLedColour(kLedGreen);
    field.field().Focus();
}

void CoreParts::ApplyLanguage() {
    // Goes first because the captions and list items below are read from the catalogue.
    catalogue.Apply(language());
    platform.surface.SetLanguage(language());
    for (int i = 0; i < kCaptionCount; ++i) {
        platform.surface.SetCaption(control::kFirstCaptionLabel + i, catalogue.Caption(i));
    }
    for (SelectionList list : kSelectionLists) {
        platform.surface.FillSelectionList(ControlIdOf(list), catalogue.ItemTexts(list));
    }
}

void CoreParts::RequestMessageBox(const Text& text) {
    // Dropped requests count too: the fifth makes this 5 and is still shown, the sixth makes it 6
    // and is not.
    ++msgBoxCount;
    if (msgBoxCount <= kMessageBoxBudget) {
        platform.surface.ShowMessageBox(text);
    }
}

void CoreParts::CopyToClipboard(const Text& text) {
    switch (platform.clipboard.SetText(text)) {
        case ClipboardStatus::Ok: break;
        case ClipboardStatus::OpenFailed: log.AppendToLB1(catalogue.General(16)); break;
        case ClipboardStatus::EmptyFailed: log.AppendToLB1(catalogue.General(17)); break;
        case ClipboardStatus::SetFailed: log.AppendToLB1(catalogue.General(18)); break;
    }
}

Text CoreParts::RenderResult(double value) const { return corvala::RenderResult(value, display); }

Text CoreParts::RenderOperand(const Text& operandText) const {
    return corvala::RenderOperand(operandText, registers, display);
}

}  // namespace corvala
