#include "shell/desktop_adaptors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <utility>

#include "shell/qt_text.h"
#include "window_logic/opener_process.h"

namespace corvala {

namespace {

constexpr const char* kOpener = "xdg-open";
// Only where the kernel has no process descriptors.
constexpr int kPollMs = 250;

}  // namespace

ClipboardStatus SystemClipboard::SetText(const Text& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return ClipboardStatus::OpenFailed;
    }
    clipboard->setText(ToQString(text));
    return ClipboardStatus::Ok;
}

void DesktopOpener::OpenFile(const std::filesystem::path& file, Answer answer) { Open(file, std::move(answer)); }

void DesktopOpener::OpenFolder(const std::filesystem::path& folder, Answer answer) { Open(folder, std::move(answer)); }

// The watcher is a child of this object and owns the process through its connection: when either goes,
// no answer is given, and an opener still running is left to run.
void DesktopOpener::Open(const std::filesystem::path& path, Answer answer) {
    auto process = std::make_shared<OpenerProcess>(kOpener, path);
    // Once: a watcher that fires again before it is deleted finds the answer given.
    auto answerOnceEnded = [process, answer = std::move(answer)](QObject* watcher) mutable {
        if (answer && process->Ended()) {
            watcher->deleteLater();
            std::exchange(answer, nullptr)(process->outcome());
        }
    };
    if (process->endedDescriptor() >= 0) {
        auto* notifier = new QSocketNotifier(process->endedDescriptor(), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, notifier,
                [notifier, answerOnceEnded]() mutable { answerOnceEnded(notifier); });
        return;
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, timer, [timer, answerOnceEnded]() mutable { answerOnceEnded(timer); });
    // At once for an opener that could not start, so that this answer too comes from the event loop.
    timer->start(process->Ended() ? 0 : kPollMs);
}

}  // namespace corvala
