#pragma once

#include <QDBusConnection>
#include <QString>

namespace zelko {

// This computer's name as people know it: hostnamed's "PrettyHostname" (org.freedesktop.hostname1
// on `bus`, the system bus by default), else the host name; trimmed, empty when there is neither.
// Read afresh on every call.
QString prettyHostName(const QDBusConnection& bus = QDBusConnection::systemBus());

} // namespace zelko
