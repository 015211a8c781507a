/*
 * Asks hostnamed over D-Bus for the pretty name and falls back to the machine's host name when the
 * answer is missing or blank.
 */
#include "platform/linux/PrettyHostName.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QSysInfo>

namespace zelko {

namespace {

// hostnamed is started on demand; a missing one answers at once, a slow one is not waited for.
constexpr int hostnamedTimeoutMs = 1000;

QString hostnamedPrettyName(const QDBusConnection& bus) {
    if (!bus.isConnected())
        return {};
    auto call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("/org/freedesktop/hostname1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.hostname1") << QStringLiteral("PrettyHostname");
    // Blocks the calling thread until the reply or the timeout; a timeout comes back as an error
    // message and so gives an empty name.
    const QDBusMessage reply = bus.call(call, QDBus::Block, hostnamedTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps its value in a D-Bus variant, hence the double unwrapping. Trimming
    // here lets a name of spaces count as empty and reach the fallback.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString().trimmed();
}

} // namespace

QString prettyHostName(const QDBusConnection& bus) {
    const QString pretty = hostnamedPrettyName(bus);
    if (!pretty.isEmpty())
        return pretty;
    return QSysInfo::machineHostName().trimmed();
}

} // namespace zelko
