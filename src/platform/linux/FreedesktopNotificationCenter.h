#pragma once

#include "platform/NotificationCenter.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>

namespace zelko {

class Clock;

// Desktop notifications through org.freedesktop.Notifications on the session bus. Categories,
// request identifiers (replacing through replaces_id), the delivered list and removal are kept
// here, since the desktop service knows only its own numeric ids. Clicks and buttons arrive as
// ActionInvoked, closings as NotificationClosed.
class FreedesktopNotificationCenter final : public NotificationCenter {
    Q_OBJECT
public:
    static const QString serviceName;
    static const QString objectPath;
    static const QString interfaceName;

    explicit FreedesktopNotificationCenter(const Clock& clock,
                                           QDBusConnection bus = QDBusConnection::sessionBus(),
                                           QObject* parent = nullptr);

    // A notification service runs on the bus or can be started by it.
    bool isServiceAvailable() const;

    void setDelegate(NotificationCenterDelegate* delegate) override { m_delegate = delegate; }
    void setCategories(const QList<NotificationCategory>& categories) override;
    void getNotificationSettings(std::function<void(NotificationSettings)> completion) override;
    void requestAuthorization(std::function<void(bool, std::optional<QString>)> completion) override;
    void add(const NotificationRequest& request,
             std::function<void(std::optional<QString>)> completion) override;
    void getDeliveredNotifications(std::function<void(QList<DeliveredNotification>)> completion) override;
    void removeDeliveredNotifications(const QStringList& identifiers) override;
    void removePendingNotificationRequests(const QStringList& identifiers) override;

    // The notify arguments of a request, for tests: actions as (key, title) pairs and hints.
    QStringList actionsFor(const NotificationRequest& request) const;
    static QVariantMap hintsFor(const NotificationRequest& request);
    // Plain text for servers that read the body as markup.
    static QString escapedBody(const QString& body);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Shown {
        NotificationRequest request;
        Date date;
        uint serverID = 0;
    };
    void withCapabilities(std::function<void()> next);
    void notify(const NotificationRequest& request, std::function<void(std::optional<QString>)> completion);
    qsizetype indexOfServerID(uint id) const;

    const Clock& m_clock;
    QDBusConnection m_bus;
    NotificationCenterDelegate* m_delegate = nullptr;
    QHash<QString, NotificationCategory> m_categories;
    QList<Shown> m_shown;
    QSet<uint> m_answered;
    std::optional<QStringList> m_capabilities;
};

} // namespace zelko
