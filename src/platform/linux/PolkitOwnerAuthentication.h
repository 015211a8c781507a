#pragma once

#include "platform/OwnerAuthentication.h"

#include <QDBusConnection>
#include <QMap>
#include <QString>
#include <optional>

namespace zelko {

// Confirms the owner through polkit: our own action, whose policy asks the user for their own
// password (auth_self) through the desktop's authentication agent. No agent, no installed
// policy or any bus error means that the owner cannot be asked.
class PolkitOwnerAuthentication final : public OwnerAuthentication {
public:
    static inline const QString actionID = QStringLiteral("app.zelko.Zelko.confirm-owner");

    explicit PolkitOwnerAuthentication(QDBusConnection bus = QDBusConnection::systemBus());

    QCoro::Task<OwnerAuthenticationResult> authenticate(QString reason) override;

    // The answer of polkit's CheckAuthorization.
    static OwnerAuthenticationResult resultFor(bool authorized, bool challenge,
                                               const QMap<QString, QString>& details);
    // The start time (field 22) of a /proc/<pid>/stat text; the command name may hold spaces
    // and parentheses.
    static std::optional<quint64> processStartTime(const QByteArray& statText);

private:
    QDBusConnection m_bus;
};

} // namespace zelko
