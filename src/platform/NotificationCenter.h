#pragma once

#include "foundation/Date.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace zelko {

// A button of a notification.
struct NotificationAction {
    QString identifier;
    QString title;
    bool opensApplication = false; // brings the program to the front when chosen

    bool operator==(const NotificationAction&) const = default;
};

// A kind of notification with its buttons.
struct NotificationCategory {
    QString identifier;
    QList<NotificationAction> actions;

    bool operator==(const NotificationCategory&) const = default;
};

struct NotificationContent {
    QString title;
    QString body;
    bool playsSound = false;
    QString threadIdentifier;
    QString categoryIdentifier;
    QVariantMap userInfo; // the payload; texts, booleans and numbers only

    bool operator==(const NotificationContent&) const = default;
};

// A request shown at once. A new request with the identifier of a shown one replaces it.
struct NotificationRequest {
    QString identifier;
    NotificationContent content;

    bool operator==(const NotificationRequest&) const = default;
};

struct DeliveredNotification {
    NotificationRequest request;
    Date date;
};

enum class NotificationAuthorizationStatus {
    notDetermined,
    denied,
    authorized,
    provisional,
    ephemeral,
    unknown
};

struct NotificationSettings {
    NotificationAuthorizationStatus authorizationStatus = NotificationAuthorizationStatus::notDetermined;
    bool alertsEnabled = false;
};

// The user's answer to a notification: a button, a click on the notification, or a dismissal.
struct NotificationResponse {
    NotificationRequest request;
    QString actionIdentifier;
};

enum class NotificationPresentation { none, bannerAndSound };

// Told how to present notifications while the program is in front, and of the user's answers.
// Both may be called on any thread; each completion must be called exactly once.
class NotificationCenterDelegate {
public:
    virtual ~NotificationCenterDelegate() = default;
    virtual void willPresentNotification(const NotificationRequest& request,
                                         std::function<void(NotificationPresentation)> completion) = 0;
    virtual void didReceiveResponse(const NotificationResponse& response,
                                    std::function<void()> completion) = 0;
};

// The desktop's notification centre. Completions may arrive on any thread and at any later time;
// the centre keeps the list of what it delivered itself where the desktop keeps none.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    // A click on the notification itself.
    static const QString defaultActionIdentifier;
    // The user closed the notification.
    static const QString dismissActionIdentifier;

    using QObject::QObject;
    ~NotificationCenter() override = default;

    virtual void setDelegate(NotificationCenterDelegate* delegate) = 0;
    virtual void setCategories(const QList<NotificationCategory>& categories) = 0;
    virtual void getNotificationSettings(std::function<void(NotificationSettings)> completion) = 0;
    // `error` is a readable description when the request itself failed.
    virtual void
    requestAuthorization(std::function<void(bool granted, std::optional<QString> error)> completion) = 0;
    virtual void add(const NotificationRequest& request,
                     std::function<void(std::optional<QString> error)> completion) = 0;
    virtual void getDeliveredNotifications(std::function<void(QList<DeliveredNotification>)> completion) = 0;
    virtual void removeDeliveredNotifications(const QStringList& identifiers) = 0;
    virtual void removePendingNotificationRequests(const QStringList& identifiers) = 0;
};

} // namespace zelko
