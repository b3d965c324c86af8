#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "controls/control_ids.h"
#include "platform/platform.h"

// The platform without a window: the terminal mode runs on it, and so do the behaviour tests. It keeps
// the semantics the calculator relies on (a program write notifies with the caret at 0, a list box
// without selection reads its first line) and records what a window would have shown.
namespace corvala {

class HeadlessInputField final : public InputField {
public:
    void SetListener(Listener* listener) override { listener_ = listener; }
    TextView view() const override { return text_; }
    int length() const override { return static_cast<int>(text_.size()); }
    void SetText(const Text& text) override;
    int selectionStart() const override { return selectionStart_; }
    int selectionEnd() const override { return selectionEnd_; }
    void SetSelection(int start, int end) override;
    // Without a window there is no focus to move.
    void Focus() override {}

    // What a user does at the keyboard: the character replaces the selection, the caret follows it.
    void TypeCharacter(char16_t c);
    // A paste over the whole field in one edit, caret at the end.
    void Paste(const Text& text);

private:
    void Notify();
    void Refuse();

    Text text_;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    Listener* listener_ = nullptr;
};

class HeadlessListBox final : public ListBox {
public:
    // Told of every appended line, as a window would be; the terminal front end prints them.
    std::function<void(std::size_t first, std::size_t count)> appended;

    void LinesAppended(std::size_t first, std::size_t count) override;
    void LinesCleared() override;
    int selectedIndex() const override { return selectedIndex_; }
    // Nothing scrolls without a window.
    void SetTopIndex(std::size_t) override {}
    void SetHorizontalExtent(int pixels) override { horizontalExtent_ = pixels; }

    void Select(int index) { selectedIndex_ = index; }
    int horizontalExtent() const { return horizontalExtent_; }

private:
    int selectedIndex_ = -1;
    int horizontalExtent_ = 0;
};

class HeadlessSurface final : public Surface {
public:
    void SetButtonFace(int buttonNumber, Rgb colour) override { faces_.at(static_cast<size_t>(buttonNumber)) = colour; }
    void SetLedColour(Rgb colour) override { ledColour_ = colour; }
    void SetTooltip(int controlId, TextView text) override;
    void SetCaption(int labelId, const Text& text) override { captions_[labelId] = text; }
    void SetLanguage(Language language) override { language_ = language; }
    void FillSelectionList(int controlId, const std::vector<Text>& items) override { lists_[controlId] = items; }
    void SetChecked(int controlId, bool checked) override { checks_[controlId] = checked; }
    void ShowMessageBox(const Text& text) override { messageBoxes_.push_back(text); }
    void RestoreOriginalWindowSize() override { windowScale_ = 1.0; }
    void ScaleWindow(double factor) override { windowScale_ = factor; }
    // Without a screen no size is too large.
    bool WindowFits(double) const override { return true; }
    // Nobody drags a border without a window.
    std::optional<WindowSize> UserResizedWindowSize() const override { return std::nullopt; }
    void SetInputFontStep(int) override {}

    std::optional<Rgb> face(int buttonNumber) const { return faces_.at(static_cast<size_t>(buttonNumber)); }
    std::optional<Rgb> ledColour() const { return ledColour_; }
    Text tooltip(int controlId) const;
    Text caption(int labelId) const;
    std::vector<Text> listItems(int controlId) const;
    bool checked(int controlId) const;
    const std::vector<Text>& messageBoxes() const { return messageBoxes_; }
    // The window's size as a factor of its first size.
    double windowScale() const { return windowScale_; }
    std::optional<Language> language() const { return language_; }

private:
    std::array<std::optional<Rgb>, 99> faces_{};
    std::optional<Rgb> ledColour_;
    std::array<TextView, control::kControlCount> tooltips_{};
    std::map<int, Text> captions_;
    std::map<int, std::vector<Text>> lists_;
    std::map<int, bool> checks_;
    std::vector<Text> messageBoxes_;
    double windowScale_ = 1.0;
    std::optional<Language> language_;
};

// Keeps the copied text in the process; a test can make the next copies fail.
class HeadlessClipboard final : public Clipboard {
public:
    ClipboardStatus SetText(const Text& text) override;
    const Text& text() const { return text_; }
    void FailWith(ClipboardStatus status) { failure_ = status; }

private:
    Text text_;
    ClipboardStatus failure_ = ClipboardStatus::Ok;
};

// Records what would have been opened; nothing is started, so no answer comes unless a test gives one.
class HeadlessDesktop final : public Desktop {
public:
    struct Request {
        bool folder = false;
        std::filesystem::path path;
        Answer answer;
    };
    void OpenFile(const std::filesystem::path& file, Answer answer) override;
    void OpenFolder(const std::filesystem::path& folder, Answer answer) override;
    const std::vector<Request>& requests() const { return requests_; }
    // Gives the request its answer, as the desktop would later; each request is answered once.
    void Respond(std::size_t request, const OpenOutcome& outcome);

private:
    std::vector<Request> requests_;
};

// One headless platform with its own controls.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const Clock& clock)
        : platform_{inputField, resultField, lb1, lb2, surface, clipboard, desktop, clock} {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    Platform& platform() { return platform_; }

    HeadlessInputField inputField;
    HeadlessListBox resultField;
    HeadlessListBox lb1;
    HeadlessListBox lb2;
    HeadlessSurface surface;
    HeadlessClipboard clipboard;
    HeadlessDesktop desktop;

private:
    Platform platform_;
};

}  // namespace corvala
