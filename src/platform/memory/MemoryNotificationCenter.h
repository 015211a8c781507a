#pragma once

#include "platform/NotificationCenter.h"

#include <QHash>

namespace zelko {

class Clock;

// An in-memory notification centre for tests: scripted permission, add failures, a delivered
// list, and the user's answers played back through the delegate. Completions run inline.
class MemoryNotificationCenter final : public NotificationCenter {
    Q_OBJECT
public:
    explicit MemoryNotificationCenter(const Clock& clock, QObject* parent = nullptr);

    void setDelegate(NotificationCenterDelegate* delegate) override { m_delegate = delegate; }
    void setCategories(const QList<NotificationCategory>& categories) override;
    void getNotificationSettings(std::function<void(NotificationSettings)> completion) override;
    void requestAuthorization(std::function<void(bool, std::optional<QString>)> completion) override;
    void add(const NotificationRequest& request,
             std::function<void(std::optional<QString>)> completion) override;
    void getDeliveredNotifications(std::function<void(QList<DeliveredNotification>)> completion) override;
    void removeDeliveredNotifications(const QStringList& identifiers) override;
    void removePendingNotificationRequests(const QStringList& identifiers) override;

    // Scripting.
    NotificationSettings settings;
    bool grantsAuthorization = true;
    std::optional<QString> authorizationError;
    std::optional<QString> addError;
    // Whether `requestAuthorization` changes `settings` to what it answered.
    bool rememberAuthorization = true;

    // Observation.
    const QList<NotificationCategory>& categories() const { return m_categories; }
    const QList<DeliveredNotification>& delivered() const { return m_delivered; }
    std::optional<DeliveredNotification> deliveredNotification(const QString& identifier) const;
    QStringList deliveredIdentifiers() const;
    const QList<NotificationRequest>& addedRequests() const { return m_added; } // every add, in order
    const QStringList& removedPendingIdentifiers() const { return m_removedPending; }
    int authorizationRequestCount() const { return m_authorizationRequests; }
    NotificationCenterDelegate* delegate() const { return m_delegate; }

    // Plants a notification as if the desktop (or a push) had delivered it.
    void plantDelivered(const NotificationRequest& request);
    // The user answers the delivered notification `identifier` (or any request) with an action.
    void respond(const NotificationRequest& request, const QString& actionIdentifier,
                 std::function<void()> completion);
    // The centre asks how to present `request` while the program is in front.
    void present(const NotificationRequest& request,
                 std::function<void(NotificationPresentation)> completion);

private:
    const Clock& m_clock;
    NotificationCenterDelegate* m_delegate = nullptr;
    QList<NotificationCategory> m_categories;
    QList<DeliveredNotification> m_delivered;
    QList<NotificationRequest> m_added;
    QStringList m_removedPending;
    int m_authorizationRequests = 0;
};

} // namespace zelko
