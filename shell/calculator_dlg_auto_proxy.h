#pragma once

#include <QDBusVirtualObject>
#include <QEventLoopLocker>
#include <QString>

namespace corvala {

// One automation client's hold on the calculator: an object with the interface ICalculator, which
// has no members. While any proxy exists the application does not quit, even with its window hidden.
class CCalculatorDlgAutoProxy final : public QDBusVirtualObject {
public:
    explicit CCalculatorDlgAutoProxy(const QString& client) : client_(client) {}

    // The unique bus name of the client that holds this proxy.
    const QString& client() const { return client_; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QString client_;
    QEventLoopLocker applicationLock_;
};

}  // namespace corvala
