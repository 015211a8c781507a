#pragma once

#include "platform/NotificationCenter.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace zelko {

class Scheduler;
class UserDefaults;

// The program's desktop notifications for Cloud items: files that finished downloading, items
// from phones, Cloud problems and the copied confirmation; and the routing of the user's answers
// to them. Main thread only; the centre's completions are brought back to it.
class ZelkoCloudMacNotificationService : public QObject, public NotificationCenterDelegate {
    Q_OBJECT
public:
    enum class Action { copy, open, openFile };

    struct RemoteItemPreview {
        QUuid id;
        QString body;
        bool operator==(const RemoteItemPreview&) const = default;
    };

    using ActionHandler = std::function<QCoro::Task<bool>(Action, QUuid)>;
    using DeliveryIssueHandler = std::function<void(std::optional<QString>)>;
    using RemoteItemPreviewProvider = std::function<std::optional<RemoteItemPreview>(const QVariantMap&)>;

    // Vocabulary shared with the notifications of other devices.
    static const QString copyActionIdentifier;     // "ZELKO_CLOUD_COPY"
    static const QString openActionIdentifier;     // "ZELKO_CLOUD_OPEN"
    static const QString openFileActionIdentifier; // "ZELKO_CLOUD_OPEN_FILE"
    static const QString iosItemCategory;          // "ZELKO_CLOUD_IOS_ITEM"
    static const QString iosItemsCategory;         // "ZELKO_CLOUD_IOS_ITEMS"
    static const QString fileReadyCategory;        // "ZELKO_CLOUD_FILE_READY"
    static const QString itemIDKey;                // "zelkoItemID"
    static const QString localPreviewKey;          // "zelkoLocalPreview"
    static const QString clientItemIDKey;          // "clientItemId"
    static const QString eventKey;                 // "event"
    static const QString itemAddedEvent;           // "cloud_item_added"
    static const QString itemsRequestIdentifier;   // "zelko.cloud.ios-items"
    static const QString copiedRequestIdentifier;  // "zelko.cloud.ios-item-copied"
    static const QString attentionDefaultsPrefix;  // "zelko.notification.last."
    static constexpr int rememberedPreviewLimit = 64;

    // Becomes the centre's delegate and registers the categories.
    ZelkoCloudMacNotificationService(NotificationCenter& center, Scheduler& scheduler, UserDefaults& defaults,
                                     QObject* parent = nullptr);
    ~ZelkoCloudMacNotificationService() override;

    ActionHandler actionHandler;
    DeliveryIssueHandler deliveryIssueHandler;
    RemoteItemPreviewProvider remoteItemPreviewProvider;

    NotificationCenter* center() const { return m_center; }
    const QSet<QUuid>& previewedItemIDs() const { return m_previewedItemIDs; }
    const QList<QUuid>& previewedItemOrder() const { return m_previewedItemOrder; }

    // Again after every language change, so the button titles follow it.
    void registerCategories();
    void checkAuthorization(const NotificationSettings& settings);
    void postFileReadyNotification(const QUuid& itemID, const QString& fileName);
    void postRemoteItemNotification(const QUuid& itemID, const QString& deviceName, const QString& body);
    // Posts unless a notice under `key` was posted less than `minimumInterval` seconds ago.
    void postAttentionNotification(const QString& key, const QString& title, const QString& body,
                                   double minimumInterval);
    bool handleRemoteNotification(const QVariantMap& payload);
    // For pushes that are not database notifications; callable from any thread.
    void receiveRemoteNotification(const QVariantMap& payload);
    void clearItemNotifications();
    void postCopiedNotification();

    // The title of a phone item announced by a push: its own alert title, else "From another device".
    static QString remoteNotificationTitle(const QVariantMap& payload);
    // The item of a notification: "zelkoItemID" text, else "clientItemId" text, as a UUID.
    static std::optional<QUuid> itemIdentifier(const QVariantMap& userInfo);
    // The action a response asks for; nullopt for dismissals, unknown actions and responses
    // without a readable item.
    struct RoutedResponse {
        Action action;
        QUuid itemID;
        bool operator==(const RoutedResponse&) const = default;
    };
    static std::optional<RoutedResponse> routeResponse(const QVariantMap& userInfo,
                                                       const QString& actionIdentifier,
                                                       const QString& categoryIdentifier);

    // NotificationCenterDelegate
    void willPresentNotification(const NotificationRequest& request,
                                 std::function<void(NotificationPresentation)> completion) override;
    void didReceiveResponse(const NotificationResponse& response, std::function<void()> completion) override;
    void handleResponse(const NotificationResponse& response, std::function<void()> completion);

private:
    void runOnMain(std::function<void()> work);
    void reportDeliveryIssue(std::optional<QString> issue);
    void deliver(const NotificationRequest& request);
    void addReportingResult(const NotificationRequest& request);
    void recordPreviewedItem(const QUuid& itemID);
    void removeRemoteItemNotifications(const QUuid& itemID);
    static QCoro::Task<> performResponseAction(QPointer<ZelkoCloudMacNotificationService> service,
                                               Action action, QUuid itemID, std::function<void()> completion);

    QPointer<NotificationCenter> m_center;
    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    QSet<QUuid> m_previewedItemIDs;
    QList<QUuid> m_previewedItemOrder;
};

} // namespace zelko
