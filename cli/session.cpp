/*
 * Drives one calculator on a headless platform, as a user would with keys and pastes, and gathers
 * what it logs. The platform's two log lists call back with the range of new lines; the callback
 * reads them out of the calculator's logs and hands them to the sink or, without one, keeps them
 * as transcript. Typing and pasting first report a key-down to the calculator and then edit the
 * input field.
 */
#include "cli/session.h"

#include <utility>

namespace corvala::cli {

namespace {

// The same code that KeyCodeOf gives for "v": 21 places after "a", and 65 + 21 = 86.
constexpr int kKeyV = 86;

// The virtual-key code of the key that types the character; only RETURN, TAB and "0" matter to the
// calculator, the rest only count as key presses.
int KeyCodeOf(char16_t c) {
    if (c >= u'a' && c <= u'z') {
        return c - u'a' + 'A';
    }
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ') {
        return c;
    }
    return 0;
}

std::unique_ptr<Clock> MakeClock(const Options& options) {
    if (options.today) {
        return std::make_unique<FixedClock>(LocalTime{*options.today, 12, 0, 0});
    }
    return std::make_unique<SystemClock>();
}

CalculatorOptions CalculatorOptionsOf(const Options& options) {
    CalculatorOptions calculatorOptions;
    calculatorOptions.languageName = FromUtf8(options.language);
    calculatorOptions.precision = options.precision;
    calculatorOptions.numberBase = options.numberBase;
    calculatorOptions.baseFolder = options.baseFolder;
    return calculatorOptions;
}

}  // namespace

// Member order matters: the platform takes the clock and the calculator takes the platform, so
// each is built after what it uses. Listening begins before Start so that lines logged while
// starting are caught too.
Session::Session(const Options& options, TranscriptSink sink)
    : clock_(MakeClock(options)),
      platform_(std::make_unique<HeadlessPlatform>(*clock_)),
      calculator_(platform_->platform(), CalculatorOptionsOf(options)),
      sink_(std::move(sink)) {
    ListenToLogs();
    calculator_.Start();
}

Session::Session(const Options& options, Transcript)
    : clock_(MakeClock(options)),
      platform_(std::make_unique<HeadlessPlatform>(*clock_)),
      calculator_(platform_->platform(), CalculatorOptionsOf(options)) {
    calculator_.Start();
}

Session::~Session() {
    // The callbacks use this session's calculator and transcript, which are destroyed before the
    // platform; they are taken off first so that none can run on members already gone.
    platform_->lb1.appended = nullptr;
    platform_->lb2.appended = nullptr;
}

void Session::Restart() {
    // What a calculator reads back from its platform besides the input field, which it empties itself.
    for (HeadlessListBox* list : {&platform_->resultField, &platform_->lb1, &platform_->lb2}) {
        list->Select(-1);
    }
    transcript_.clear();
    calculator_.Restart();
}

void Session::ListenToLogs() {
    platform_->lb1.appended = [this](std::size_t first, std::size_t count) {
        AddToTranscript(u"LB1 ", calculator_.lb1Lines(), first, count);
    };
    platform_->lb2.appended = [this](std::size_t first, std::size_t count) {
        AddToTranscript(u"LB2 ", calculator_.lb2Lines(), first, count);
    };
}

void Session::AddToTranscript(TextView prefix, const LineLog& log, std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count; ++i) {
        const LogLine line = log.line(i);
        if (sink_) {
            sink_(prefix, line.InUtf16(sinkLine_));
            continue;
        }
        Text& kept = transcript_.emplace_back();
        kept.reserve(prefix.size() + line.size());
        kept += prefix;
        line.AppendTo(kept);
    }
}

void Session::Paste(const Text& text) {
    calculator_.KeyDown(kKeyV, Shift::Released);
    platform_->inputField.Paste(text);
}

void Session::Type(const Text& text) {
    for (char16_t c : text) {
        // Upper and lower case share one key code, "a" and "A" both 65, so the shift state is what
        // tells them apart.
        calculator_.KeyDown(KeyCodeOf(c), c >= u'A' && c <= u'Z' ? Shift::Held : Shift::Released);
        platform_->inputField.TypeCharacter(c);
    }
}

Text Session::ResultText() const { return calculator_.ResultText(); }

bool Session::EndedInError() const { return calculator_.parseMode() == ParseMode::Error; }

void Session::LetPendingTicksPass() {
    // The record window is the longest wait, 100 ticks.
    constexpr int kLongestWait = 1000;
    // Ends as soon as nothing is pending; the cap ends the loop even if an action keeps asking for
    // ticks.
    for (int i = 0; i < kLongestWait && calculator_.TickPending(); ++i) {
        calculator_.Tick();
    }
}

}  // namespace corvala::cli
