/*
 * Shows notifications through the desktop's notification service over D-Bus and turns its signals
 * back into delegate responses. A request passes from `add` through the capability query to
 * `notify`, and is recorded in `m_shown` with the server's id once the reply arrives. The signals
 * carry only that id, so the record is what links them to a request. `m_answered` holds ids that
 * were clicked or withdrawn, so that their closing is not reported as a dismissal as well.
 */
#include "platform/linux/FreedesktopNotificationCenter.h"

#include "foundation/Clock.h"
#include "foundation/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zelko {

const QString FreedesktopNotificationCenter::serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString FreedesktopNotificationCenter::objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString FreedesktopNotificationCenter::interfaceName = QStringLiteral("org.freedesktop.Notifications");

namespace {
// NotificationClosed reasons.
constexpr uint kClosedByUser = 2;
const QString kDefaultActionKey = QStringLiteral("default");
} // namespace

FreedesktopNotificationCenter::FreedesktopNotificationCenter(const Clock& clock, QDBusConnection bus,
                                                             QObject* parent)
    : NotificationCenter(parent), m_clock(clock), m_bus(std::move(bus)) {
    if (!m_bus.isConnected()) {
        qCWarning(lcPlatform, "No session bus: desktop notifications are unavailable");
        return;
    }
    // The slots are found by these strings at run time. Renaming one or changing a parameter type
    // still compiles, but the signal would no longer arrive.
    m_bus.connect(QString(), objectPath, interfaceName, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(QString(), objectPath, interfaceName, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

// True also when the service is not running but the bus can start it on demand, as the first call
// to it then does. These are blocking calls to the bus.
bool FreedesktopNotificationCenter::isServiceAvailable() const {
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    if (m_bus.interface()->isServiceRegistered(serviceName).value())
        return true;
    const QDBusReply<QStringList> activatable =
        m_bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(serviceName);
}

// Replaces the whole set; with duplicate identifiers the last one wins. Buttons are read when a
// notification is sent, so those already shown keep theirs.
void FreedesktopNotificationCenter::setCategories(const QList<NotificationCategory>& categories) {
    m_categories.clear();
    for (const auto& category : categories)
        m_categories.insert(category.identifier, category);
}

void FreedesktopNotificationCenter::getNotificationSettings(
    std::function<void(NotificationSettings)> completion) {
    // The desktop has no per-program permission; a running service is permission enough.
    NotificationSettings settings;
    if (isServiceAvailable()) {
        settings.authorizationStatus = NotificationAuthorizationStatus::authorized;
        settings.alertsEnabled = true;
    } else {
        settings.authorizationStatus = NotificationAuthorizationStatus::unknown;
    }
    completion(settings);
}

// There is no prompt to show, so the answer comes before this returns, and a refusal carries no
// error text.
void FreedesktopNotificationCenter::requestAuthorization(
    std::function<void(bool, std::optional<QString>)> completion) {
    completion(isServiceAvailable(), std::nullopt);
}

// The service expects a flat list of key and label pairs. A category with one action "reply"
// titled "Reply" gives "default", "", "reply", "Reply"; an unknown category gives only the first
// pair.
QStringList FreedesktopNotificationCenter::actionsFor(const NotificationRequest& request) const {
    // A click on the body is the "default" action; it has no button of its own.
    QStringList actions{kDefaultActionKey, QString()};
    const auto category = m_categories.constFind(request.content.categoryIdentifier);
    if (category != m_categories.constEnd()) {
        for (const auto& action : category->actions)
            actions << action.identifier << action.title;
    }
    return actions;
}

QVariantMap FreedesktopNotificationCenter::hintsFor(const NotificationRequest& request) {
    QVariantMap hints;
    // The type matters: the service expects a byte here, and a plain 1 would be sent as a 32-bit
    // integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("zelko"));
    if (request.content.playsSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    return hints;
}

// For services that read the body as markup: "1 < 2" must arrive as "1 &lt; 2" or it could be
// taken for a tag.
QString FreedesktopNotificationCenter::escapedBody(const QString& body) {
    return body.toHtmlEscaped();
}

// Runs `next` at once when the capabilities are known, otherwise after the service answers. It
// also runs when the query fails; nothing is cached then, so the following request asks again.
void FreedesktopNotificationCenter::withCapabilities(std::function<void()> next) {
    if (m_capabilities) {
        next();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName,
                                                       QStringLiteral("GetCapabilities"));
    // The watcher is a child of this object, so a reply that comes after the center is destroyed
    // calls nothing.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, next = std::move(next)](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<QStringList> reply = *w;
                w->deleteLater();
                if (reply.isValid())
                    m_capabilities = reply.value();
                next();
            });
}

void FreedesktopNotificationCenter::add(const NotificationRequest& request,
                                        std::function<void(std::optional<QString>)> completion) {
    if (!m_bus.isConnected()) {
        if (completion)
            completion(QStringLiteral("No session bus"));
        return;
    }
    withCapabilities([this, request, completion = std::move(completion)] { notify(request, completion); });
}

// Showing an identifier again replaces its notification: if it is recorded with server id 7, 7 is
// sent as the id to replace, while 0 asks for a new one. The old record is dropped now and the new
// one is added on success.
void FreedesktopNotificationCenter::notify(const NotificationRequest& request,
                                           std::function<void(std::optional<QString>)> completion) {
    uint replacesID = 0;
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        if (m_shown[i].request.identifier == request.identifier) {
            replacesID = m_shown[i].serverID;
            m_shown.removeAt(i);
            break;
        }
    }
    // When the capabilities are unknown the body goes out unescaped, as for a service without
    // markup.
    const bool markup = m_capabilities && m_capabilities->contains(QStringLiteral("body-markup"));
    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, QStringLiteral("Notify"));
    // Order and types must match the Notify method: program name, id to replace, icon, title,
    // body, actions, hints, timeout. A timeout of -1 leaves the duration to the service.
    call << QStringLiteral("Zelko") << replacesID << QString() << request.content.title
         << (markup ? escapedBody(request.content.body) : request.content.body) << actionsFor(request)
         << hintsFor(request) << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request, completion = std::move(completion)](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                w->deleteLater();
                if (reply.isError()) {
                    qCWarning(lcPlatform, "Desktop notification failed: %s",
                              qPrintable(reply.error().name()));
                    if (completion)
                        completion(reply.error().message());
                    return;
                }
                // Another request with this identifier may have been recorded while this one
                // waited, so it is cleared again to keep one record per identifier.
                m_shown.removeIf([&](const Shown& s) { return s.request.identifier == request.identifier; });
                m_shown.append({request, m_clock.now(), reply.value()});
                if (completion)
                    completion(std::nullopt);
            });
}

// Lists what is still recorded as shown; closed notifications have already left `m_shown`.
void FreedesktopNotificationCenter::getDeliveredNotifications(
    std::function<void(QList<DeliveredNotification>)> completion) {
    QList<DeliveredNotification> delivered;
    for (const auto& shown : m_shown)
        delivered.append({shown.request, shown.date});
    completion(delivered);
}

void FreedesktopNotificationCenter::removeDeliveredNotifications(const QStringList& identifiers) {
    // Runs backwards so that removing an item does not shift those still to be checked.
    for (qsizetype i = m_shown.size() - 1; i >= 0; --i) {
        if (!identifiers.contains(m_shown[i].request.identifier))
            continue;
        QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName,
                                                           QStringLiteral("CloseNotification"));
        call << m_shown[i].serverID;
        m_bus.asyncCall(call, 5000);
        // The record goes at once, without waiting for the service. Its closing signal then finds
        // no record and only clears this mark.
        m_answered.insert(m_shown[i].serverID);
        m_shown.removeAt(i);
    }
}

void FreedesktopNotificationCenter::removePendingNotificationRequests(const QStringList&) {
    // Every request is shown at once; nothing waits.
}

qsizetype FreedesktopNotificationCenter::indexOfServerID(uint id) const {
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        if (m_shown[i].serverID == id)
            return i;
    }
    return -1;
}

void FreedesktopNotificationCenter::onActionInvoked(uint id, const QString& actionKey) {
    const qsizetype index = indexOfServerID(id);
    if (index < 0)
        return; // another program's notification
    // The record stays until the closing signal. If id 7 is clicked and then closed with reason 2,
    // the mark keeps that closing from being reported as a dismissal.
    m_answered.insert(id);
    // The service's "default" key is translated to the program's own identifier; button keys are
    // already the action identifiers sent by `actionsFor`.
    const QString action = actionKey == kDefaultActionKey ? defaultActionIdentifier : actionKey;
    if (m_delegate)
        m_delegate->didReceiveResponse({m_shown[index].request, action}, [] {});
}

void FreedesktopNotificationCenter::onNotificationClosed(uint id, uint reason) {
    const qsizetype index = indexOfServerID(id);
    if (index < 0) {
        m_answered.remove(id);
        return;
    }
    // Taken out before the delegate is called, so a delegate that asks for the delivered
    // notifications no longer sees this one.
    const Shown shown = m_shown.takeAt(index);
    // Cleared whatever the reason, so the mark cannot affect a later notification that gets the
    // same id.
    const bool answered = m_answered.remove(id);
    if (reason == kClosedByUser && !answered && m_delegate)
        m_delegate->didReceiveResponse({shown.request, dismissActionIdentifier}, [] {});
}

} // namespace zelko
