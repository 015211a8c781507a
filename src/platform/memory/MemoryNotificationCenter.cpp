/*
 * Plays the desktop's notification service inside the process. A request that is added goes
 * straight to a delivered list, stamped with the injected clock, while permission and failures are
 * answered from public fields set beforehand. The user's side runs the other way: responses and
 * presentation questions go to the delegate if one is set, and otherwise get a default answer
 * here.
 */
#include "platform/memory/MemoryNotificationCenter.h"

#include "foundation/Clock.h"

namespace zelko {

MemoryNotificationCenter::MemoryNotificationCenter(const Clock& clock, QObject* parent)
    : NotificationCenter(parent), m_clock(clock) {}

void MemoryNotificationCenter::setCategories(const QList<NotificationCategory>& categories) {
    m_categories = categories;
}

void MemoryNotificationCenter::getNotificationSettings(std::function<void(NotificationSettings)> completion) {
    completion(settings);
}

void MemoryNotificationCenter::requestAuthorization(
    std::function<void(bool, std::optional<QString>)> completion) {
    ++m_authorizationRequests;
    // An error is answered before the settings are touched, so a failed request leaves the earlier
    // permission status in place even when `rememberAuthorization` is set.
    if (authorizationError) {
        completion(false, authorizationError);
        return;
    }
    if (rememberAuthorization) {
        settings.authorizationStatus = grantsAuthorization ? NotificationAuthorizationStatus::authorized
                                                           : NotificationAuthorizationStatus::denied;
        settings.alertsEnabled = grantsAuthorization;
    }
    completion(grantsAuthorization, std::nullopt);
}

void MemoryNotificationCenter::add(const NotificationRequest& request,
                                   std::function<void(std::optional<QString>)> completion) {
    // Logged before the error check, so a refused request still shows in `addedRequests()` but not
    // among the delivered ones.
    m_added.append(request);
    if (addError) {
        if (completion)
            completion(addError);
        return;
    }
    plantDelivered(request);
    if (completion)
        completion(std::nullopt);
}

void MemoryNotificationCenter::plantDelivered(const NotificationRequest& request) {
    // The identifier stays unique in the list: adding "a", "b" and then "a" again leaves "b", "a",
    // with the new "a" carrying the later time.
    m_delivered.removeIf(
        [&](const DeliveredNotification& d) { return d.request.identifier == request.identifier; });
    m_delivered.append({request, m_clock.now()});
}

void MemoryNotificationCenter::getDeliveredNotifications(
    std::function<void(QList<DeliveredNotification>)> completion) {
    completion(m_delivered);
}

void MemoryNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers) {
    m_delivered.removeIf(
        [&](const DeliveredNotification& d) { return identifiers.contains(d.request.identifier); });
}

void MemoryNotificationCenter::removePendingNotificationRequests(const QStringList& identifiers) {
    // Since `add` delivers at once, no request is ever held as pending; the identifiers are only
    // recorded.
    m_removedPending.append(identifiers);
}

std::optional<DeliveredNotification>
MemoryNotificationCenter::deliveredNotification(const QString& identifier) const {
    for (const auto& d : m_delivered) {
        if (d.request.identifier == identifier)
            return d;
    }
    return std::nullopt;
}

QStringList MemoryNotificationCenter::deliveredIdentifiers() const {
    QStringList ids;
    for (const auto& d : m_delivered)
        ids.append(d.request.identifier);
    return ids;
}

void MemoryNotificationCenter::respond(const NotificationRequest& request, const QString& actionIdentifier,
                                       std::function<void()> completion) {
    // With a delegate, the completion is handed over and calling it becomes the delegate's task.
    if (m_delegate)
        m_delegate->didReceiveResponse({request, actionIdentifier}, std::move(completion));
    else if (completion)
        completion();
}

void MemoryNotificationCenter::present(const NotificationRequest& request,
                                       std::function<void(NotificationPresentation)> completion) {
    if (m_delegate)
        m_delegate->willPresentNotification(request, std::move(completion));
    else
        completion(NotificationPresentation::bannerAndSound);
}

} // namespace zelko
