#include "shell/calculator_dlg_auto_proxy.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "shell/qt_text.h"
#include "window_logic/automation_names.h"

namespace corvala {

QString CCalculatorDlgAutoProxy::introspect(const QString&) const { return ToQString(CalculatorInterfaceXml()); }

// The bus's own interfaces (introspection, properties, peer) are left to Qt by returning false.
bool CCalculatorDlgAutoProxy::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.interface() != ToQString(kInterfaceName)) {
        return false;
    }
    connection.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("ICalculator has no members.")));
    return true;
}

}  // namespace corvala
