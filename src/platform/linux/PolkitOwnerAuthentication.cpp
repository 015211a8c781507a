#include "platform/linux/PolkitOwnerAuthentication.h"

#include "foundation/Log.h"

#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingReply>
#include <QFile>
#include <QVariantMap>
#include <unistd.h>

namespace zelko {

namespace {

// (sa{sv}): the subject whose authorization is checked.
struct PolkitSubject {
    QString kind;
    QVariantMap details;
};

// (bba{ss}): is authorized, is challenge, details.
struct PolkitResult {
    bool authorized = false;
    bool challenge = false;
    QMap<QString, QString> details;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PolkitSubject& subject) {
    argument.beginStructure();
    argument << subject.kind << subject.details;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PolkitSubject& subject) {
    argument.beginStructure();
    argument >> subject.kind >> subject.details;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const PolkitResult& result) {
    argument.beginStructure();
    argument << result.authorized << result.challenge << result.details;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PolkitResult& result) {
    argument.beginStructure();
    argument >> result.authorized >> result.challenge >> result.details;
    argument.endStructure();
    return argument;
}

// Long enough for the user to type a password.
constexpr int checkTimeoutMilliseconds = 10 * 60 * 1000;
constexpr quint32 allowUserInteraction = 1;

} // namespace

} // namespace zelko

Q_DECLARE_METATYPE(zelko::PolkitSubject)
Q_DECLARE_METATYPE(zelko::PolkitResult)

namespace zelko {

PolkitOwnerAuthentication::PolkitOwnerAuthentication(QDBusConnection bus) : m_bus(std::move(bus)) {
    qDBusRegisterMetaType<PolkitSubject>();
    qDBusRegisterMetaType<PolkitResult>();
    qDBusRegisterMetaType<QMap<QString, QString>>();
}

OwnerAuthenticationResult PolkitOwnerAuthentication::resultFor(bool authorized, bool challenge,
                                                               const QMap<QString, QString>& details) {
    if (authorized)
        return OwnerAuthenticationResult::authenticated;
    if (details.value(QStringLiteral("polkit.dismissed")) == QLatin1String("true"))
        return OwnerAuthenticationResult::cancelled;
    // Interaction was allowed and is still needed: no agent could ask.
    if (challenge)
        return OwnerAuthenticationResult::cannotEvaluate;
    return OwnerAuthenticationResult::declined;
}

std::optional<quint64> PolkitOwnerAuthentication::processStartTime(const QByteArray& statText) {
    const qsizetype end = statText.lastIndexOf(')');
    if (end < 0)
        return std::nullopt;
    // Fields after the command name start with field 3 (state); the start time is field 22.
    const QList<QByteArray> fields = statText.mid(end + 1).simplified().split(' ');
    constexpr qsizetype index = 22 - 3;
    if (fields.size() <= index)
        return std::nullopt;
    bool ok = false;
    const quint64 value = fields[index].toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

QCoro::Task<OwnerAuthenticationResult> PolkitOwnerAuthentication::authenticate(QString reason) {
    QFile stat(QStringLiteral("/proc/self/stat"));
    const auto startTime = stat.open(QIODevice::ReadOnly) ? processStartTime(stat.readAll()) : std::nullopt;
    if (!startTime || !m_bus.isConnected())
        co_return OwnerAuthenticationResult::cannotEvaluate;

    PolkitSubject subject;
    subject.kind = QStringLiteral("unix-process");
    subject.details.insert(QStringLiteral("pid"), QVariant::fromValue(quint32(::getpid())));
    subject.details.insert(QStringLiteral("start-time"), QVariant::fromValue(quint64(*startTime)));
    subject.details.insert(QStringLiteral("uid"), QVariant::fromValue(qint32(::getuid())));
    QMap<QString, QString> details;
    details.insert(QStringLiteral("polkit.message"), reason);

    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.PolicyKit1"), QStringLiteral("/org/freedesktop/PolicyKit1/Authority"),
        QStringLiteral("org.freedesktop.PolicyKit1.Authority"), QStringLiteral("CheckAuthorization"));
    message << QVariant::fromValue(subject) << actionID << QVariant::fromValue(details)
            << QVariant::fromValue(allowUserInteraction) << QString();
    QDBusPendingReply<PolkitResult> reply = co_await m_bus.asyncCall(message, checkTimeoutMilliseconds);
    if (reply.isError()) {
        qCWarning(lcPlatform, "The owner could not be asked to confirm: %s",
                  qPrintable(reply.error().name()));
        co_return OwnerAuthenticationResult::cannotEvaluate;
    }
    const PolkitResult result = reply.value();
    co_return resultFor(result.authorized, result.challenge, result.details);
}

} // namespace zelko
