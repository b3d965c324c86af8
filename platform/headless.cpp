/*
 * Keeps in memory what a window's controls would hold and lets a caller play the user. Edits to
 * the input field update text and caret first and then tell the listener, if there is one. Desktop
 * requests wait in a list until Respond runs their answer.
 */
#include "platform/headless.h"

#include <algorithm>
#include <utility>

namespace corvala {

void HeadlessInputField::SetText(const Text& text) {
    text_ = text;
    selectionStart_ = 0;
    selectionEnd_ = 0;
    // Comes last because the handler may write the field again; anything set after it would
    // overwrite that newer state.
    Notify();
}

void HeadlessInputField::SetSelection(int start, int end) {
    const int length = static_cast<int>(text_.size());
    // The end is clamped against the clamped start, so a reversed range collapses: in a text of 5,
    // (4, 2) gives 4 to 4 and (-1, 9) gives 0 to 5.
    selectionStart_ = std::clamp(start, 0, length);
    selectionEnd_ = std::clamp(end, selectionStart_, length);
}

void HeadlessInputField::TypeCharacter(char16_t c) {
    // The selection is about to go, so it does not count: a full field of 30000 with 1 unit
    // selected still takes a character, but with none selected it refuses.
    if (static_cast<int>(text_.size()) - (selectionEnd_ - selectionStart_) >= kMaxUserLength) {
        Refuse();
        return;
    }
    text_.replace(static_cast<size_t>(selectionStart_), static_cast<size_t>(selectionEnd_ - selectionStart_), 1, c);
    selectionStart_ += 1;
    selectionEnd_ = selectionStart_;
    Notify();
}

void HeadlessInputField::Paste(const Text& text) {
    if (text.size() > static_cast<size_t>(kMaxUserLength)) {
        Refuse();
        return;
    }
    text_ = text;
    selectionStart_ = static_cast<int>(text_.size());
    selectionEnd_ = selectionStart_;
    Notify();
}

void HeadlessInputField::Notify() {
    if (listener_ != nullptr) {
        listener_->InputFieldChanged();
    }
}

void HeadlessInputField::Refuse() {
    if (listener_ != nullptr) {
        listener_->InputFieldRefused();
    }
}

void HeadlessListBox::LinesAppended(std::size_t first, std::size_t count) {
    if (appended) {
        appended(first, count);
    }
}

void HeadlessListBox::LinesCleared() { selectedIndex_ = -1; }

void HeadlessSurface::SetTooltip(int controlId, TextView text) {
    // An id below the first wraps to a huge index, so at() throws for it just as for one past the
    // end.
    tooltips_.at(static_cast<size_t>(controlId - control::kFirstControlId)) = text;
}

Text HeadlessSurface::tooltip(int controlId) const {
    return Text(tooltips_.at(static_cast<size_t>(controlId - control::kFirstControlId)));
}

Text HeadlessSurface::caption(int labelId) const {
    const auto it = captions_.find(labelId);
    return it == captions_.end() ? Text() : it->second;
}

std::vector<Text> HeadlessSurface::listItems(int controlId) const {
    const auto it = lists_.find(controlId);
    return it == lists_.end() ? std::vector<Text>() : it->second;
}

bool HeadlessSurface::checked(int controlId) const {
    const auto it = checks_.find(controlId);
    return it != checks_.end() && it->second;
}

ClipboardStatus HeadlessClipboard::SetText(const Text& text) {
    if (failure_ != ClipboardStatus::Ok) {
        return failure_;
    }
    text_ = text;
    return ClipboardStatus::Ok;
}

void HeadlessDesktop::OpenFile(const std::filesystem::path& file, Answer answer) {
    requests_.push_back({false, file, std::move(answer)});
}

void HeadlessDesktop::OpenFolder(const std::filesystem::path& folder, Answer answer) {
    requests_.push_back({true, folder, std::move(answer)});
}

void HeadlessDesktop::Respond(std::size_t request, const OpenOutcome& outcome) {
    // Taking the answer out first makes a second response do nothing, and lets the answer add
    // requests although the vector may then move its elements.
    const Answer answer = std::exchange(requests_.at(request).answer, nullptr);
    if (answer) {
        answer(outcome);
    }
}

}  // namespace corvala
