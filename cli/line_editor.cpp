#include "cli/line_editor.h"

#include <histedit.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>

#include "cli/line_reader.h"
#include "cli/terminal_output.h"

namespace corvala::cli {

namespace {

constexpr int kHistorySize = 500;

const char* Prompt(EditLine*) { return "> "; }

// While a formula is computed Ctrl-C arrives as a signal, which leaves the session running.
void IgnoreInterrupt(int) {}

}  // namespace

struct LineEditor::State {
    EditLine* editor = nullptr;
    History* history = nullptr;
    HistEvent event{};
    struct sigaction previousInterrupt {};
    bool interrupted = false;
};

namespace {

// While the editor reads, Ctrl-C is an ordinary key bound here: a signal could fall between two of the
// editor's reads and be lost, the key cannot.
unsigned char AbandonLine(EditLine* editor, int) {
    LineEditor::State* state = nullptr;
    el_get(editor, EL_CLIENTDATA, &state);
    state->interrupted = true;
    return CC_EOF;
}

}  // namespace

LineEditor::LineEditor() : state_(std::make_unique<State>()) {
    // The editor reads and shows characters in the terminal's encoding; numbers stay in the "C" locale.
    std::setlocale(LC_CTYPE, "");
    struct sigaction interrupt {};
    interrupt.sa_handler = IgnoreInterrupt;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGINT, &interrupt, &state_->previousInterrupt);

    state_->history = history_init();
    history(state_->history, &state_->event, H_SETSIZE, kHistorySize);
    history(state_->history, &state_->event, H_SETUNIQUE, 1);
    state_->editor = el_init("corvala", stdin, stdout, stderr);
    el_set(state_->editor, EL_EDITOR, "emacs");
    el_set(state_->editor, EL_PROMPT, Prompt);
    el_set(state_->editor, EL_HIST, history, state_->history);
    el_set(state_->editor, EL_CLIENTDATA, state_.get());
    el_set(state_->editor, EL_SETTY, "-d", "-isig", nullptr);
    // The wide form keeps the names as given; the narrow one copies them and never frees the copies.
    el_wset(state_->editor, EL_ADDFN, L"corvala-abandon-line", L"Abandon the line", AbandonLine);
    el_set(state_->editor, EL_BIND, "^C", "corvala-abandon-line", nullptr);
    // The user's ~/.editrc may bind keys differently.
    el_source(state_->editor, nullptr);
}

LineEditor::~LineEditor() {
    el_end(state_->editor);
    history_end(state_->history);
    sigaction(SIGINT, &state_->previousInterrupt, nullptr);
}

LineInput::Status LineEditor::Read(std::string& line, const std::string& start) {
    FlushOutput();
    if (!start.empty()) {
        el_push(state_->editor, start.c_str());
    }
    int count = 0;
    state_->interrupted = false;
    const char* text = el_gets(state_->editor, &count);
    if (text == nullptr) {
        if (state_->interrupted || (count < 0 && errno == EINTR)) {
            std::fputs("^C\n", stdout);
            return Status::Interrupted;
        }
        std::fputc('\n', stdout);
        return Status::End;
    }
    line.assign(text, static_cast<std::size_t>(count));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (line.find_first_not_of(' ') != std::string::npos) {
        history(state_->history, &state_->event, H_ENTER, line.c_str());
    }
    return line.size() > kMaxLineBytes ? Status::TooLong : Status::Line;
}

}  // namespace corvala::cli
