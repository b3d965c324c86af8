#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "shell/calculator_dlg_auto_proxy.h"

namespace corvala {

// The calculator's class factory on the session bus: it owns the service name and hands every
// client that asks its own proxy. A proxy lives until its client releases it or leaves the bus. A client
// holds at most kProxiesPerClient of them, so that no client can grow the calculator without bound.
class CalculatorClassFactory final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Calculator.Application.ClassFactory")
public:
    static constexpr int kProxiesPerClient = 64;

    // Serves on the bus; null, with the reason, when the bus cannot be reached or another process
    // owns the service name already (it is never taken from its owner).
    static std::unique_ptr<CalculatorClassFactory> Serve(const QDBusConnection& bus, QString& error);
    ~CalculatorClassFactory() override;

    bool HoldsProxies() const { return !proxies_.empty(); }

public slots:
    // Returns the object path of the caller's new proxy; past the limit, the error LimitsExceeded.
    Q_SCRIPTABLE QDBusObjectPath CreateInstance();
    // Releases a proxy the caller holds; any other path is refused.
    Q_SCRIPTABLE void Release(const QDBusObjectPath& instance);

private:
    // By object path.
    using Proxies = std::map<QString, std::unique_ptr<CCalculatorDlgAutoProxy>>;

    explicit CalculatorClassFactory(const QDBusConnection& bus);

    void ReleaseAllOf(const QString& client);
    Proxies::iterator Drop(Proxies::iterator proxy);

    QDBusConnection bus_;
    QDBusServiceWatcher clients_;
    QTimer trim_;
    Proxies proxies_;
    // By client; only clients that hold a proxy.
    std::map<QString, int> proxiesOf_;
    quint64 proxiesCreated_ = 0;
};

}  // namespace corvala
