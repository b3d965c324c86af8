#include "shell/calculator_class_factory.h"

#include <malloc.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "shell/qt_text.h"
#include "window_logic/automation_names.h"

namespace corvala {

namespace {

// The allocator's own starting value, fixed: left to itself it raises the limit after each large block
// is freed, and then keeps blocks up to 32 MiB (a client's huge argument) for the life of the process.
constexpr int kLargeBlockBytes = 128 * 1024;
// After a burst of departures, once: what the clients' calls needed is handed back only then.
constexpr int kTrimDelayMs = 1000;

}  // namespace

CalculatorClassFactory::CalculatorClassFactory(const QDBusConnection& bus) : bus_(bus) {
    clients_.setConnection(bus);
    clients_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&clients_, &QDBusServiceWatcher::serviceUnregistered, this, &CalculatorClassFactory::ReleaseAllOf);
    trim_.setSingleShot(true);
    trim_.setInterval(kTrimDelayMs);
    connect(&trim_, &QTimer::timeout, this, [] { malloc_trim(0); });
}

std::unique_ptr<CalculatorClassFactory> CalculatorClassFactory::Serve(const QDBusConnection& bus, QString& error) {
    if (!bus.isConnected()) {
        error = QStringLiteral("no session bus: ") + bus.lastError().message();
        return nullptr;
    }
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    std::unique_ptr<CalculatorClassFactory> factory(new CalculatorClassFactory(bus));
    // The object first: the bus hands over calls that wait for the name as soon as the name is taken.
    if (!factory->bus_.registerObject(ToQString(kFactoryPath), factory.get(), QDBusConnection::ExportScriptableSlots)) {
        error = QStringLiteral("the object path is taken");
        return nullptr;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(ToQString(kServiceName), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        error = reply.isValid() ? QStringLiteral("another process serves %1").arg(ToQString(kServiceName))
                                : reply.error().message();
        return nullptr;
    }
    return factory;
}

CalculatorClassFactory::~CalculatorClassFactory() {
    while (!proxies_.empty()) {
        Drop(proxies_.begin());
    }
    bus_.unregisterObject(ToQString(kFactoryPath));
}

QDBusObjectPath CalculatorClassFactory::CreateInstance() {
    const QString client = message().service();
    if (const auto held = proxiesOf_.find(client); held != proxiesOf_.end() && held->second >= kProxiesPerClient) {
        sendErrorReply(QDBusError::LimitsExceeded,
                       QStringLiteral("A client may hold at most %1 proxies; release one before asking for another.")
                           .arg(kProxiesPerClient));
        return {};
    }
    const QString path = QStringLiteral("%1/%2").arg(ToQString(kInstancesPath)).arg(++proxiesCreated_);
    auto proxy = std::make_unique<CCalculatorDlgAutoProxy>(client);
    if (!bus_.registerVirtualObject(path, proxy.get(), QDBusConnection::SingleNode)) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("The proxy could not be created."));
        return {};
    }
    proxies_.emplace(path, std::move(proxy));
    ++proxiesOf_[client];
    // Watched until it leaves the bus, even after it released its proxies: a client is watched once.
    clients_.addWatchedService(client);
    // A client that left before this call was served would never be seen leaving.
    if (!bus_.interface()->isServiceRegistered(client)) {
        ReleaseAllOf(client);
    }
    return QDBusObjectPath(path);
}

void CalculatorClassFactory::Release(const QDBusObjectPath& instance) {
    const auto proxy = proxies_.find(instance.path());
    if (proxy == proxies_.end() || proxy->second->client() != message().service()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The caller holds no proxy of this path."));
        return;
    }
    Drop(proxy);
}

void CalculatorClassFactory::ReleaseAllOf(const QString& client) {
    clients_.removeWatchedService(client);
    for (auto proxy = proxies_.begin(); proxy != proxies_.end();) {
        proxy = proxy->second->client() == client ? Drop(proxy) : std::next(proxy);
    }
    // The allocator keeps the memory a flood of calls needed for its reuse; a server that outlives its
    // clients gives it back to the system once they have gone.
    if (!trim_.isActive()) {
        trim_.start();
    }
}

// Off the bus first, so that no call reaches a proxy that is gone.
CalculatorClassFactory::Proxies::iterator CalculatorClassFactory::Drop(Proxies::iterator proxy) {
    bus_.unregisterObject(proxy->first);
    const auto count = proxiesOf_.find(proxy->second->client());
    if (count != proxiesOf_.end() && --count->second == 0) {
        proxiesOf_.erase(count);
    }
    return proxies_.erase(proxy);
}

}  // namespace corvala
