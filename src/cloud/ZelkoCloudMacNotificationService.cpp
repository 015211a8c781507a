/*
 * Posts desktop notifications about cloud items, finished downloads and account matters, and turns
 * clicks on them into app actions. Requests go out through deliver, which checks the permission
 * first, or through addReportingResult, which leaves the verdict to the center; both report the
 * outcome to deliveryIssueHandler. Incoming item pushes pass through handleRemoteNotification,
 * which can replace them with a locally built notice, while a bounded memory of item IDs holds
 * back repeats. Clicks run from didReceiveResponse through routeResponse to performResponseAction.
 * Work that touches the service hops through runOnMain and holds it weakly, since it may be gone
 * by then.
 */
#include "cloud/ZelkoCloudMacNotificationService.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QThread>

namespace zelko {

// The center hands these identifiers back in responses and delivered notifications, where
// routeResponse and clearItemNotifications compare them. After a changed value, notifications
// posted with the old one no longer match.
const QString ZelkoCloudMacNotificationService::copyActionIdentifier = QStringLiteral("ZELKO_CLOUD_COPY");
const QString ZelkoCloudMacNotificationService::openActionIdentifier = QStringLiteral("ZELKO_CLOUD_OPEN");
const QString ZelkoCloudMacNotificationService::openFileActionIdentifier =
    QStringLiteral("ZELKO_CLOUD_OPEN_FILE");
const QString ZelkoCloudMacNotificationService::iosItemCategory = QStringLiteral("ZELKO_CLOUD_IOS_ITEM");
const QString ZelkoCloudMacNotificationService::iosItemsCategory = QStringLiteral("ZELKO_CLOUD_IOS_ITEMS");
const QString ZelkoCloudMacNotificationService::fileReadyCategory = QStringLiteral("ZELKO_CLOUD_FILE_READY");
const QString ZelkoCloudMacNotificationService::itemIDKey = QStringLiteral("zelkoItemID");
const QString ZelkoCloudMacNotificationService::localPreviewKey = QStringLiteral("zelkoLocalPreview");
// This key, the event key and the event value are only read from push payloads here, so their
// spelling has to agree with the sender. Notices built in this class use itemIDKey instead.
const QString ZelkoCloudMacNotificationService::clientItemIDKey = QStringLiteral("clientItemId");
const QString ZelkoCloudMacNotificationService::eventKey = QStringLiteral("event");
const QString ZelkoCloudMacNotificationService::itemAddedEvent = QStringLiteral("cloud_item_added");
const QString ZelkoCloudMacNotificationService::itemsRequestIdentifier =
    QStringLiteral("zelko.cloud.ios-items");
const QString ZelkoCloudMacNotificationService::copiedRequestIdentifier =
    QStringLiteral("zelko.cloud.ios-item-copied");
// Followed by the caller's key, this names the stored time of the last attempt. A changed prefix
// would forget those times and let each throttled notice through once more.
const QString ZelkoCloudMacNotificationService::attentionDefaultsPrefix =
    QStringLiteral("zelko.notification.last.");

namespace {

const QString kFilesThread = QStringLiteral("zelko-cloud-files");
const QString kIosThread = QStringLiteral("zelko-cloud-ios");
const QString kAccountThread = QStringLiteral("zelko-account");
constexpr double kRemoteDuplicateSweepDelay = 0.35;
constexpr double kCopiedConfirmationLifetime = 1.2;

QString notificationsOffText() {
    return appLocalizedString(QStringLiteral("Notifications are turned off in the desktop's settings."));
}

// A missing key and a value of another type both give nullopt. Nothing is converted: a number 5
// under the key does not become "5".
std::optional<QString> textValue(const QVariantMap& map, const QString& key) {
    const auto it = map.constFind(key);
    if (it == map.constEnd() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

std::optional<QVariantMap> mapValue(const QVariantMap& map, const QString& key) {
    const auto it = map.constFind(key);
    if (it == map.constEnd() || it->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return it->toMap();
}

// Without an event text the left side is nullopt, which never equals the constant. Notices built
// in this class carry no event key, so they don't count as pushes; the duplicate removal depends
// on that.
bool isItemAddedPush(const QVariantMap& payload) {
    return textValue(payload, ZelkoCloudMacNotificationService::eventKey) ==
           ZelkoCloudMacNotificationService::itemAddedEvent;
}

} // namespace

ZelkoCloudMacNotificationService::ZelkoCloudMacNotificationService(NotificationCenter& center,
                                                                   Scheduler& scheduler,
                                                                   UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_center(&center), m_scheduler(scheduler), m_defaults(defaults) {
    center.setDelegate(this);
    registerCategories();
}

// Takes back the delegate pointer set in the constructor, so that the center doesn't call into a
// destroyed object. The center itself may already be gone.
ZelkoCloudMacNotificationService::~ZelkoCloudMacNotificationService() {
    if (m_center)
        m_center->setDelegate(nullptr);
}

// The labels are translated when this runs, so a later language change shows up only after another
// call. A request gets its buttons by naming one of these categories.
void ZelkoCloudMacNotificationService::registerCategories() {
    if (!m_center)
        return;
    const NotificationAction copy{copyActionIdentifier, appLocalizedString(QStringLiteral("Copy")), false};
    const NotificationAction open{openActionIdentifier, appLocalizedString(QStringLiteral("Open Zelko")),
                                  true};
    const NotificationAction openFile{openFileActionIdentifier,
                                      appLocalizedString(QStringLiteral("Open File")), true};
    m_center->setCategories({
        {iosItemCategory, {copy, open}},
        {iosItemsCategory, {open}},
        {fileReadyCategory, {openFile}},
    });
}

// Hands work to the main thread in a later step, which assumes that this object lives on that
// thread. The work can outlive the service, so closures passed in must hold it through a QPointer
// and test it when they run.
void ZelkoCloudMacNotificationService::runOnMain(std::function<void()> work) {
    if (QThread::currentThread() == thread()) {
        m_scheduler.post(std::move(work));
        return;
    }
    // From a completion on another thread: the next turn of the main thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

// Passing nullopt tells the handler that delivery works and an earlier issue can be cleared. The
// handler is looked up when the work runs, so one set in the meantime still gets the report.
void ZelkoCloudMacNotificationService::reportDeliveryIssue(std::optional<QString> issue) {
    QPointer<ZelkoCloudMacNotificationService> self(this);
    runOnMain([self, issue] {
        if (self && self->deliveryIssueHandler)
            self->deliveryIssueHandler(issue);
    });
}

// Reports the permission state without posting anything. If the user hasn't decided yet, it asks,
// and the report follows with the answer.
void ZelkoCloudMacNotificationService::checkAuthorization(const NotificationSettings& settings) {
    switch (settings.authorizationStatus) {
    case NotificationAuthorizationStatus::authorized:
    case NotificationAuthorizationStatus::provisional:
    case NotificationAuthorizationStatus::ephemeral:
        // Permission alone isn't enough: with alerts switched off the user would see nothing, so
        // that counts as turned off too.
        reportDeliveryIssue(settings.alertsEnabled ? std::nullopt
                                                   : std::optional<QString>(notificationsOffText()));
        return;
    case NotificationAuthorizationStatus::denied:
        reportDeliveryIssue(notificationsOffText());
        return;
    case NotificationAuthorizationStatus::notDetermined: {
        if (!m_center)
            return;
        QPointer<ZelkoCloudMacNotificationService> self(this);
        m_center->requestAuthorization([self](bool granted, std::optional<QString> error) {
            if (!self)
                return;
            // The error is tested first, because a failed request also arrives without a grant and
            // would otherwise be reported as the user's refusal.
            if (error)
                self->reportDeliveryIssue(
                    appLocalizedString(
                        QStringLiteral("Zelko couldn't request permission to show notifications: %1"))
                        .arg(*error));
            else
                self->reportDeliveryIssue(granted ? std::nullopt
                                                  : std::optional<QString>(notificationsOffText()));
        });
        return;
    }
    case NotificationAuthorizationStatus::unknown:
        break;
    }
    reportDeliveryIssue(
        appLocalizedString(QStringLiteral("Zelko couldn't confirm the permission to show notifications.")));
}

// Adds the request without looking at the settings first; a failure comes back as the error text.
// Success reports nullopt, which clears an earlier issue. The callback needs no hop of its own, as
// reportDeliveryIssue makes one.
void ZelkoCloudMacNotificationService::addReportingResult(const NotificationRequest& request) {
    if (!m_center)
        return;
    QPointer<ZelkoCloudMacNotificationService> self(this);
    m_center->add(request, [self](std::optional<QString> error) {
        if (!self)
            return;
        if (error)
            self->reportDeliveryIssue(
                appLocalizedString(QStringLiteral("Zelko couldn't show the notification: %1")).arg(*error));
        else
            self->reportDeliveryIssue(std::nullopt);
    });
}

// Reads the settings, asks for permission if the user hasn't decided, and only then adds the
// request. The request is copied into each closure because the caller's reference is gone by the
// time the answers arrive.
void ZelkoCloudMacNotificationService::deliver(const NotificationRequest& request) {
    if (!m_center)
        return;
    QPointer<ZelkoCloudMacNotificationService> self(this);
    m_center->getNotificationSettings([self, request](NotificationSettings settings) {
        if (!self)
            return;
        // The center may answer on another thread, so the decision moves to the main thread. The
        // service can disappear during that hop as well, hence the second test of self.
        self->runOnMain([self, request, settings] {
            if (!self)
                return;
            switch (settings.authorizationStatus) {
            case NotificationAuthorizationStatus::authorized:
            case NotificationAuthorizationStatus::provisional:
            case NotificationAuthorizationStatus::ephemeral:
                if (!settings.alertsEnabled)
                    self->reportDeliveryIssue(notificationsOffText());
                else
                    self->addReportingResult(request);
                return;
            case NotificationAuthorizationStatus::denied:
                self->reportDeliveryIssue(notificationsOffText());
                return;
            case NotificationAuthorizationStatus::notDetermined:
                if (!self->m_center)
                    return;
                // The request waits inside the callback while the user decides. It is added after
                // a grant and dropped after a refusal or an error, with the reason reported.
                self->m_center->requestAuthorization(
                    [self, request](bool granted, std::optional<QString> error) {
                        if (!self)
                            return;
                        self->runOnMain([self, request, granted, error] {
                            if (!self)
                                return;
                            if (error)
                                self->reportDeliveryIssue(
                                    appLocalizedString(
                                        QStringLiteral(
                                            "Zelko couldn't request permission to show notifications: %1"))
                                        .arg(*error));
                            else if (granted)
                                self->addReportingResult(request);
                            else
                                self->reportDeliveryIssue(notificationsOffText());
                        });
                    });
                return;
            case NotificationAuthorizationStatus::unknown:
                break;
            }
            self->reportDeliveryIssue(appLocalizedString(
                QStringLiteral("Zelko couldn't confirm the permission to show notifications.")));
        });
    });
}

void ZelkoCloudMacNotificationService::postFileReadyNotification(const QUuid& itemID,
                                                                 const QString& fileName) {
    const QString idText = uuidUpperString(itemID);
    NotificationRequest request;
    // The identifier is built from the item ID, so the same item yields the same identifier each
    // time.
    request.identifier = QStringLiteral("zelko.cloud.file.ready.") + idText;
    request.content.title = appLocalizedString(QStringLiteral("File ready"));
    request.content.body = appLocalizedString(QStringLiteral("%1 finished downloading.")).arg(fileName);
    request.content.playsSound = true;
    request.content.threadIdentifier = kFilesThread;
    request.content.categoryIdentifier = fileReadyCategory;
    request.content.userInfo = {{itemIDKey, idText}};
    deliver(request);
}

// Announces an item the app learned of itself, without a push. It shares the memory of announced
// IDs with handleRemoteNotification, so whichever path comes first posts the notice and the other
// holds back.
void ZelkoCloudMacNotificationService::postRemoteItemNotification(const QUuid& itemID,
                                                                  const QString& deviceName,
                                                                  const QString& body) {
    const QString trimmed = text::trimmedWhitespaceAndNewlines(body);
    // A blank body returns before the ID is recorded, so a later call with real text for the same
    // item can still post.
    if (trimmed.isEmpty() || m_previewedItemIDs.contains(itemID))
        return;
    recordPreviewedItem(itemID);
    // Clears a push for this item that the desktop has already shown, so that the item doesn't
    // appear twice.
    removeRemoteItemNotifications(itemID);
    const QString idText = uuidUpperString(itemID);
    NotificationRequest request;
    request.identifier = QStringLiteral("zelko.cloud.ios-items.") + idText;
    request.content.title = appLocalizedString(QStringLiteral("From %1")).arg(deviceName);
    request.content.body = trimmed;
    request.content.playsSound = true;
    request.content.threadIdentifier = kIosThread;
    request.content.categoryIdentifier = iosItemCategory;
    request.content.userInfo = {{itemIDKey, idText}};
    addReportingResult(request);
}

// Posts at most one attempt per key within minimumInterval. The same key also serves as the
// request identifier.
void ZelkoCloudMacNotificationService::postAttentionNotification(const QString& key, const QString& title,
                                                                 const QString& body,
                                                                 double minimumInterval) {
    const QString defaultsKey = attentionDefaultsPrefix + key;
    const Date now = m_scheduler.now();
    // A missing value, or one that isn't a double, counts as never posted, so the notice goes
    // ahead.
    if (const auto value = m_defaults.value(defaultsKey); value && std::holds_alternative<double>(*value)) {
        const Date last(std::get<double>(*value));
        // With an interval of 3600 and a last attempt at 1000, a call at 4000 is dropped (3000 <
        // 3600), while one at 4600 passes, since 3600 is not less than 3600.
        if (now - last < minimumInterval)
            return;
    }
    // Stored before delivery: the throttle counts attempts, also those the permission stops.
    m_defaults.setDouble(defaultsKey, now.secondsSinceReferenceDate());
    NotificationRequest request;
    request.identifier = key;
    request.content.title = title;
    request.content.body = body;
    request.content.playsSound = true;
    request.content.threadIdentifier = kAccountThread;
    deliver(request);
}

// Returns true when the app has taken the push over, which makes willPresentNotification suppress
// the desktop's own banner. False leaves the push to the desktop: it is no item push, no provider
// is set, or the provider has no preview for it.
bool ZelkoCloudMacNotificationService::handleRemoteNotification(const QVariantMap& payload) {
    if (!isItemAddedPush(payload) || !remoteItemPreviewProvider)
        return false;
    const auto preview = remoteItemPreviewProvider(payload);
    if (!preview)
        return false;
    // True although nothing is posted: the item was already announced, so this push must stay
    // hidden too.
    if (m_previewedItemIDs.contains(preview->id))
        return true;
    // Recorded before anything is posted, so the same push arriving again, for example through
    // both receiveRemoteNotification and willPresentNotification, ends at the test above.
    recordPreviewedItem(preview->id);
    removeRemoteItemNotifications(preview->id);
    const QString idText = uuidUpperString(preview->id);
    NotificationRequest request;
    request.identifier = QStringLiteral("zelko.cloud.ios-items.") + idText;
    request.content.title = remoteNotificationTitle(payload);
    request.content.body = preview->body;
    request.content.playsSound = true;
    request.content.threadIdentifier = kIosThread;
    request.content.categoryIdentifier = iosItemCategory;
    request.content.userInfo = {{itemIDKey, idText}, {localPreviewKey, true}};
    addReportingResult(request);
    // The desktop may deliver the push just after our own notice.
    QPointer<ZelkoCloudMacNotificationService> self(this);
    const QUuid itemID = preview->id;
    // The removal above only catches pushes delivered so far; this second sweep catches one that
    // lands within the delay. It leaves our own notice alone, since that has no event key.
    m_scheduler.schedule(kRemoteDuplicateSweepDelay, [self, itemID] {
        if (self)
            self->removeRemoteItemNotifications(itemID);
    });
    return true;
}

void ZelkoCloudMacNotificationService::receiveRemoteNotification(const QVariantMap& payload) {
    QPointer<ZelkoCloudMacNotificationService> self(this);
    runOnMain([self, payload] {
        if (self)
            self->handleRemoteNotification(payload);
    });
}

// Callers must first check that the ID isn't known. A duplicate would stand twice in the order
// list, and evicting its first entry would remove it from the set while the second entry remained.
void ZelkoCloudMacNotificationService::recordPreviewedItem(const QUuid& itemID) {
    // The oldest ID leaves the set and the list together, which keeps them in step. If the limit
    // were 3 with A, B, C stored, adding D would drop A, and A could then be announced again.
    if (m_previewedItemOrder.size() >= rememberedPreviewLimit) {
        m_previewedItemIDs.remove(m_previewedItemOrder.takeFirst());
    }
    m_previewedItemIDs.insert(itemID);
    m_previewedItemOrder.append(itemID);
}

// Works asynchronously: the center lists what is on screen and the callback picks from that list.
// The callback holds only the center, so it still finishes if the service is destroyed meanwhile.
void ZelkoCloudMacNotificationService::removeRemoteItemNotifications(const QUuid& itemID) {
    if (!m_center)
        return;
    QPointer<NotificationCenter> center(m_center);
    m_center->getDeliveredNotifications([center, itemID](QList<DeliveredNotification> delivered) {
        QStringList selected;
        for (const auto& notification : delivered) {
            const QVariantMap& info = notification.request.content.userInfo;
            // Both tests are needed. Our own notice carries the same item ID and would be removed
            // without the event test; a push with no readable ID gives nullopt, which matches no
            // item.
            if (isItemAddedPush(info) && itemIdentifier(info) == itemID)
                selected.append(notification.request.identifier);
        }
        if (!selected.isEmpty() && center)
            center->removeDeliveredNotifications(selected);
    });
}

// Clears the notices for all items, not just the one clicked. File-ready and account notifications
// match none of the conditions below and stay.
void ZelkoCloudMacNotificationService::clearItemNotifications() {
    if (!m_center)
        return;
    m_center->removePendingNotificationRequests({itemsRequestIdentifier});
    QPointer<NotificationCenter> center(m_center);
    m_center->getDeliveredNotifications([center](QList<DeliveredNotification> delivered) {
        QStringList selected;
        for (const auto& notification : delivered) {
            const auto& content = notification.request.content;
            // A push shown by the desktop may carry a category other than these two, so it is also
            // recognized by its event.
            if (content.categoryIdentifier == iosItemCategory ||
                content.categoryIdentifier == iosItemsCategory || isItemAddedPush(content.userInfo))
                selected.append(notification.request.identifier);
        }
        if (!selected.isEmpty() && center)
            center->removeDeliveredNotifications(selected);
    });
}

// Shows a short confirmation that removes itself. It has no category and no event, so a
// clearItemNotifications callback that is still under way won't pick it up.
void ZelkoCloudMacNotificationService::postCopiedNotification() {
    if (!m_center)
        return;
    NotificationRequest request;
    request.identifier = copiedRequestIdentifier;
    request.content.title = appLocalizedString(QStringLiteral("Copied to clipboard"));
    request.content.body =
        appLocalizedString(QStringLiteral("The item from another device is ready to paste."));
    // The empty callback means that a failure to show this confirmation is not reported.
    m_center->add(request, {});
    // Only the center is captured, so the confirmation is still taken down if the service goes
    // away before the timer fires.
    QPointer<NotificationCenter> center(m_center);
    m_scheduler.schedule(kCopiedConfirmationLifetime, [center] {
        if (center)
            center->removeDeliveredNotifications({copiedRequestIdentifier});
    });
}

// Takes the title from aps.alert.title in the payload. A payload whose alert is a plain string
// instead of a map falls through to the generic text, as does a blank title.
QString ZelkoCloudMacNotificationService::remoteNotificationTitle(const QVariantMap& payload) {
    if (const auto aps = mapValue(payload, QStringLiteral("aps"))) {
        if (const auto alert = mapValue(*aps, QStringLiteral("alert"))) {
            if (const auto title = textValue(*alert, QStringLiteral("title"));
                title && !text::trimmedWhitespaceAndNewlines(*title).isEmpty())
                return *title;
        }
    }
    return appLocalizedString(QStringLiteral("From another device"));
}

// Reads our own key first and the push's key second, so it works for both kinds of notification.
// The second key is used only if the first holds no text; text that fails to parse does not lead
// to another try.
std::optional<QUuid> ZelkoCloudMacNotificationService::itemIdentifier(const QVariantMap& userInfo) {
    auto text = textValue(userInfo, itemIDKey);
    if (!text)
        text = textValue(userInfo, clientItemIDKey);
    if (!text)
        return std::nullopt;
    return parseUuid(*text);
}

// Translates a click into an action and an item, or nullopt if there is nothing to do: the
// notification names no item, or the action is unknown, such as a dismissal.
std::optional<ZelkoCloudMacNotificationService::RoutedResponse>
ZelkoCloudMacNotificationService::routeResponse(const QVariantMap& userInfo, const QString& actionIdentifier,
                                                const QString& categoryIdentifier) {
    const auto itemID = itemIdentifier(userInfo);
    if (!itemID)
        return std::nullopt;
    const bool fileReady = categoryIdentifier == fileReadyCategory;
    if (actionIdentifier == copyActionIdentifier)
        return RoutedResponse{Action::copy, *itemID};
    // A click on the body counts as the open button, and the category decides what opens: for a
    // file-ready notification the result is openFile, for the others open.
    if (actionIdentifier == openActionIdentifier ||
        actionIdentifier == NotificationCenter::defaultActionIdentifier)
        return RoutedResponse{fileReady ? Action::openFile : Action::open, *itemID};
    if (actionIdentifier == openFileActionIdentifier)
        return RoutedResponse{Action::openFile, *itemID};
    return std::nullopt;
}

// The center waits for the completion, so it is called even if the service is gone; takenOver is
// then false and the banner appears. The completion is called without a test and must not be
// empty.
void ZelkoCloudMacNotificationService::willPresentNotification(
    const NotificationRequest& request, std::function<void(NotificationPresentation)> completion) {
    QPointer<ZelkoCloudMacNotificationService> self(this);
    // Copied because the work runs after this method has returned, when the request reference may
    // no longer be valid.
    const QVariantMap payload = request.content.userInfo;
    runOnMain([self, payload, completion = std::move(completion)] {
        const bool takenOver = self && self->handleRemoteNotification(payload);
        completion(takenOver ? NotificationPresentation::none : NotificationPresentation::bannerAndSound);
    });
}

void ZelkoCloudMacNotificationService::didReceiveResponse(const NotificationResponse& response,
                                                          std::function<void()> completion) {
    handleResponse(response, std::move(completion));
}

// An empty completion is allowed here. If the click leads nowhere, the completion is called at
// once, so that the center isn't left waiting.
void ZelkoCloudMacNotificationService::handleResponse(const NotificationResponse& response,
                                                      std::function<void()> completion) {
    const auto routed = routeResponse(response.request.content.userInfo, response.actionIdentifier,
                                      response.request.content.categoryIdentifier);
    if (!routed) {
        if (completion)
            completion();
        return;
    }
    QPointer<ZelkoCloudMacNotificationService> self(this);
    const RoutedResponse route = *routed;
    runOnMain([self, route, completion = std::move(completion)] {
        // The task isn't awaited; the coroutine calls the completion itself when it ends. The weak
        // pointer is passed on, not a raw one.
        performResponseAction(self, route.action, route.itemID, completion);
    });
}

// Runs the handler, then clears the item notices and finally calls the completion. All parameters
// are taken by value because the coroutine outlives the call that started it, and references would
// dangle after the first suspension.
QCoro::Task<>
ZelkoCloudMacNotificationService::performResponseAction(QPointer<ZelkoCloudMacNotificationService> service,
                                                        Action action, QUuid itemID,
                                                        std::function<void()> completion) {
    bool succeeded = false;
    if (service && service->actionHandler) {
        // A local copy keeps the handler alive while its task is suspended, even if the service is
        // destroyed or gets a new handler in that time.
        const ActionHandler handler = service->actionHandler;
        succeeded = co_await handler(action, itemID);
    }
    // Tested again because the service may have been destroyed during the wait. The notices are
    // cleared even after a failed action, but the copy confirmation appears only after a copy that
    // succeeded.
    if (service) {
        service->clearItemNotifications();
        if (action == Action::copy && succeeded)
            service->postCopiedNotification();
    }
    // Outside the service test on purpose: the center must get its answer even when the service no
    // longer exists.
    if (completion)
        completion();
}

} // namespace zelko
