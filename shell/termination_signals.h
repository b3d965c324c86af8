#pragma once

#include <QObject>

class QSocketNotifier;

namespace corvala {

// SIGTERM, SIGHUP and SIGINT end the calculator the way the close box does. The handler only writes
// a byte to a socket pair; the window hears it through the event loop, where Qt may be called.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace corvala
