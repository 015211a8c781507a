/*
 * Tests the cloud notification service against an in-memory notification center, in-memory
 * defaults and a scheduler whose time moves only when a test advances it. Notices go from the
 * service into the center, where tests read them back; pushes and button presses go the other way,
 * through the center to the service as its delegate. Part of the work is queued, so tests call
 * runPending() before checking it. Delivery problems arrive at an issue handler, where an empty
 * value means that there is no problem. The fixture shares one service per test, so the items it
 * has already previewed influence later posts.
 */
#include "CloudTestSupport.h"

#include "cloud/ZelkoCloudMacNotificationService.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryNotificationCenter.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/ScriptedRemotePushChannel.h"

#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::cloudtest;
using Service = ZelkoCloudMacNotificationService;
using Action = Service::Action;

namespace {

class NotificationServiceTest : public ::testing::Test {
protected:
    // The service is built from the center, the scheduler and the defaults, so those are declared
    // before it. The center starts out with permission granted; tests that need something else
    // overwrite the settings.
    NotificationServiceTest() : center(scheduler), service(center, scheduler, defaults) {
        center.settings = {NotificationAuthorizationStatus::authorized, true};
        // Keeps every report in order, so a test can look at the last one. An entry without text
        // means that delivery works.
        service.deliveryIssueHandler = [this](std::optional<QString> issue) { issues.append(issue); };
    }

    QString itemKey(int n) const { return uuidUpperString(uuid(n)); }
    // A missing notice is recorded as a failure, and an empty request is returned so that the
    // caller's next checks can run without reading an empty optional.
    NotificationRequest delivered(const QString& identifier) const {
        const auto found = center.deliveredNotification(identifier);
        EXPECT_TRUE(found.has_value()) << qPrintable(identifier);
        return found ? found->request : NotificationRequest{};
    }
    // Imitates a push for item n, which names the item under "clientItemId", while local notices
    // use "zelkoItemID". The "aps" part is left out when empty, so the title falls back to the
    // default.
    NotificationRequest push(int n, const QVariantMap& aps = {}) const {
        NotificationRequest request;
        request.identifier = QStringLiteral("push-%1").arg(n);
        request.content.userInfo = {{"event", "cloud_item_added"}, {"clientItemId", itemKey(n)}};
        if (!aps.isEmpty())
            request.content.userInfo.insert("aps", aps);
        return request;
    }
    void installPreviews() {
        // Offers a preview only for items listed in knownItems. The set is read at the time of the
        // call, so a test may add items after installing the provider.
        service.remoteItemPreviewProvider =
            [this](const QVariantMap& payload) -> std::optional<Service::RemoteItemPreview> {
            const auto id = Service::itemIdentifier(payload);
            if (!id || !knownItems.contains(*id))
                return std::nullopt;
            return Service::RemoteItemPreview{*id, QStringLiteral("preview")};
        };
    }
    // Answers a response and runs the main-thread work it starts.
    bool respond(const NotificationRequest& request, const QString& action) {
        // The result tells whether the completion was called. The scheduler has to run before
        // returning, because the response is handled on a later turn.
        bool completed = false;
        center.respond(request, action, [&] { completed = true; });
        scheduler.runPending();
        return completed;
    }

    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    MemoryNotificationCenter center;
    Service service;
    QList<std::optional<QString>> issues;
    QSet<QUuid> knownItems;
};

} // namespace

// Constructing the service is enough to make it the delegate and to register the categories. The
// checks go by position, so the order of registration counts too.
TEST_F(NotificationServiceTest, RegistersThreeCategoriesWithTheirButtons) {
    ASSERT_EQ(center.delegate(), &service);
    const auto& categories = center.categories();
    ASSERT_EQ(categories.size(), 3);
    EXPECT_EQ(categories[0].identifier, "ZELKO_CLOUD_IOS_ITEM");
    EXPECT_EQ(categories[0].actions, (QList<NotificationAction>{{"ZELKO_CLOUD_COPY", "Copy", false},
                                                                {"ZELKO_CLOUD_OPEN", "Open Zelko", true}}));
    EXPECT_EQ(categories[1].identifier, "ZELKO_CLOUD_IOS_ITEMS");
    EXPECT_EQ(categories[1].actions, (QList<NotificationAction>{{"ZELKO_CLOUD_OPEN", "Open Zelko", true}}));
    EXPECT_EQ(categories[2].identifier, "ZELKO_CLOUD_FILE_READY");
    EXPECT_EQ(categories[2].actions,
              (QList<NotificationAction>{{"ZELKO_CLOUD_OPEN_FILE", "Open File", true}}));
}

TEST_F(NotificationServiceTest, FileReadyNoticeIsPostedAndReplacedByItsIdentifier) {
    service.postFileReadyNotification(uuid(1), "report.pdf");
    scheduler.runPending();
    // The identifier is derived from the item alone and not from the file name. That is why the
    // second post below replaces the first although the name differs.
    const QString id = "zelko.cloud.file.ready." + itemKey(1);
    const NotificationRequest first = delivered(id);
    EXPECT_EQ(first.content.title, "File ready");
    EXPECT_EQ(first.content.body, "report.pdf finished downloading.");
    EXPECT_TRUE(first.content.playsSound);
    EXPECT_EQ(first.content.threadIdentifier, "zelko-cloud-files");
    EXPECT_EQ(first.content.categoryIdentifier, "ZELKO_CLOUD_FILE_READY");
    EXPECT_EQ(first.content.userInfo, (QVariantMap{{"zelkoItemID", itemKey(1)}}));

    service.postFileReadyNotification(uuid(1), "report-2.pdf");
    scheduler.runPending();
    EXPECT_EQ(center.deliveredIdentifiers(), QStringList{id});
    EXPECT_EQ(delivered(id).content.body, "report-2.pdf finished downloading.");
    EXPECT_EQ(issues.last(), std::nullopt);
}

// Each row gives the permission state, the answer to a possible request and the expected outcome.
// Allowed states still need alerts to be enabled. In the undetermined state the user is asked and
// the answer decides: a grant shows the notice even though alerts were off in the settings read
// before. An error while asking gets its own text, which differs from a plain refusal, and an
// unknown state shows nothing.
TEST_F(NotificationServiceTest, PermissionDecidesDeliveryAndTheIssue) {
    const QString offText = "Notifications are turned off in the desktop's settings.";
    const struct {
        NotificationSettings settings;
        bool grants;
        std::optional<QString> authorizationError;
        bool shown;
        std::optional<QString> issue;
    } cases[] = {
        {{NotificationAuthorizationStatus::authorized, true}, true, {}, true, std::nullopt},
        {{NotificationAuthorizationStatus::provisional, true}, true, {}, true, std::nullopt},
        {{NotificationAuthorizationStatus::authorized, false}, true, {}, false, offText},
        {{NotificationAuthorizationStatus::denied, false}, true, {}, false, offText},
        {{NotificationAuthorizationStatus::notDetermined, false}, true, {}, true, std::nullopt},
        {{NotificationAuthorizationStatus::notDetermined, false}, false, {}, false, offText},
        {{NotificationAuthorizationStatus::notDetermined, false},
         false,
         QStringLiteral("busy"),
         false,
         QStringLiteral("Zelko couldn't request permission to show notifications: busy")},
        {{NotificationAuthorizationStatus::unknown, true},
         true,
         {},
         false,
         QStringLiteral("Zelko couldn't confirm the permission to show notifications.")},
    };
    for (const auto& c : cases) {
        // A new center and service for each row keep delivered notices and permissions from
        // carrying over.
        MemoryNotificationCenter caseCenter(scheduler);
        Service caseService(caseCenter, scheduler, defaults);
        // Starts with a marker text, so a handler that was never called cannot pass for one that
        // reported no issue.
        std::optional<QString> lastIssue = QStringLiteral("unset");
        caseService.deliveryIssueHandler = [&](std::optional<QString> issue) { lastIssue = issue; };
        // Changed after the service was constructed, so the rows also show that permission is read
        // when a notice is posted.
        caseCenter.settings = c.settings;
        caseCenter.grantsAuthorization = c.grants;
        caseCenter.authorizationError = c.authorizationError;
        caseService.postFileReadyNotification(uuid(1), "a.txt");
        scheduler.runPending();
        EXPECT_EQ(!caseCenter.delivered().isEmpty(), c.shown);
        EXPECT_EQ(lastIssue, c.issue);
    }
}

TEST_F(NotificationServiceTest, CheckAuthorizationReportsWithoutPosting) {
    // The settings are passed in, so the center's own, which still allow notices, do not decide
    // the result.
    service.checkAuthorization({NotificationAuthorizationStatus::denied, false});
    scheduler.runPending();
    EXPECT_EQ(issues.last(), "Notifications are turned off in the desktop's settings.");
    // Ephemeral permission counts as allowed and clears the issue reported just before.
    service.checkAuthorization({NotificationAuthorizationStatus::ephemeral, true});
    scheduler.runPending();
    EXPECT_EQ(issues.last(), std::nullopt);
    center.settings = {NotificationAuthorizationStatus::notDetermined, false};
    service.checkAuthorization(center.settings);
    scheduler.runPending();
    // Exactly one request in the whole test: the denied and the ephemeral state are decided
    // without asking the user, the undetermined one is not.
    EXPECT_EQ(center.authorizationRequestCount(), 1);
    EXPECT_EQ(issues.last(), std::nullopt);
    EXPECT_TRUE(center.addedRequests().isEmpty());
}

TEST_F(NotificationServiceTest, AddFailureBecomesTheIssue) {
    // Permission is fine here and the center itself refuses the notice. Its text is appended to
    // the service's own wording.
    center.addError = QStringLiteral("no service");
    service.postRemoteItemNotification(uuid(1), "Phone", "hello");
    scheduler.runPending();
    EXPECT_EQ(issues.last(), "Zelko couldn't show the notification: no service");
}

TEST_F(NotificationServiceTest, RemoteItemNoticeIsPostedOncePerItem) {
    // Text that is only white space posts nothing. The item is not remembered either, so the post
    // with real text further down still goes through for the same item.
    service.postRemoteItemNotification(uuid(1), "Phone", "  \n ");
    EXPECT_TRUE(center.addedRequests().isEmpty());
    EXPECT_TRUE(service.previewedItemIDs().isEmpty());

    // Two pushes are already on screen. Only the one for item 1 may be removed by the notice for
    // item 1, and they are told apart by the item key in their user info.
    center.plantDelivered(push(1));
    center.plantDelivered(push(2));
    service.postRemoteItemNotification(uuid(1), "Phone", "  milk and eggs \n");
    const NotificationRequest notice = delivered("zelko.cloud.ios-items." + itemKey(1));
    EXPECT_EQ(notice.content.title, "From Phone");
    // The surrounding white space of the text is trimmed for the body.
    EXPECT_EQ(notice.content.body, "milk and eggs");
    EXPECT_EQ(notice.content.categoryIdentifier, "ZELKO_CLOUD_IOS_ITEM");
    EXPECT_EQ(notice.content.threadIdentifier, "zelko-cloud-ios");
    EXPECT_FALSE(center.deliveredNotification("push-1")); // the push for the same item went away
    EXPECT_TRUE(center.deliveredNotification("push-2"));

    // The item decides, not the text: a second post for item 1 is dropped although its text is
    // new.
    service.postRemoteItemNotification(uuid(1), "Phone", "again");
    EXPECT_EQ(center.addedRequests().size(), 1);

    // A push for the shown item is taken over: no second notice, no presentation.
    installPreviews();
    // The item has to be known to the provider, otherwise the push would be shown as a banner and
    // the test would prove nothing about duplicates.
    knownItems.insert(uuid(1));
    std::optional<NotificationPresentation> presentation;
    center.present(push(1), [&](NotificationPresentation p) { presentation = p; });
    scheduler.runPending();
    EXPECT_EQ(presentation, NotificationPresentation::none);
    EXPECT_EQ(center.addedRequests().size(), 1);
}

TEST_F(NotificationServiceTest, PushBecomesALocalPreviewAndLateDuplicatesAreSwept) {
    installPreviews();
    knownItems.insert(uuid(3));
    // The title has two leading spaces that must survive, in contrast to the body of a posted
    // item, which is trimmed.
    const NotificationRequest incoming = push(3, {{"alert", QVariantMap{{"title", "  Lunch list"}}}});
    EXPECT_TRUE(service.handleRemoteNotification(incoming.content.userInfo));
    const NotificationRequest notice = delivered("zelko.cloud.ios-items." + itemKey(3));
    EXPECT_EQ(notice.content.title, "  Lunch list");
    EXPECT_EQ(notice.content.body, "preview");
    // Only these two entries are expected; the event name and "clientItemId" of the push are not
    // carried over.
    EXPECT_EQ(notice.content.userInfo,
              (QVariantMap{{"zelkoItemID", itemKey(3)}, {"zelkoLocalPreview", true}}));

    center.plantDelivered(incoming); // the desktop shows the push a moment later
    // Just before the sweep the late push is still there. The next step brings the total to 0.35
    // seconds, and by then it is gone.
    scheduler.advance(0.34);
    EXPECT_TRUE(center.deliveredNotification("push-3"));
    scheduler.advance(0.01);
    EXPECT_FALSE(center.deliveredNotification("push-3"));
    // The sweep goes by item, yet it must leave the local notice for the same item.
    EXPECT_TRUE(center.deliveredNotification("zelko.cloud.ios-items." + itemKey(3)));
}

TEST_F(NotificationServiceTest, PushesThatAreNotTakenOverShowAsBanners) {
    installPreviews();
    // Each request fails for one reason. Item 4 is known, so only the wrong or absent event can
    // keep it from being taken over, while item 5 has the right event but no preview.
    NotificationRequest otherEvent = push(4);
    otherEvent.content.userInfo.insert("event", "cloud_item_removed");
    NotificationRequest unknownItem = push(5);
    NotificationRequest noEvent = push(4);
    noEvent.content.userInfo.remove("event");
    knownItems.insert(uuid(4));
    for (const auto& request : {otherEvent, unknownItem, noEvent}) {
        std::optional<NotificationPresentation> presentation;
        center.present(request, [&](NotificationPresentation p) { presentation = p; });
        scheduler.runPending();
        EXPECT_EQ(presentation, NotificationPresentation::bannerAndSound);
    }
    EXPECT_TRUE(center.addedRequests().isEmpty());
    // Without a provider even the well-formed push for the known item 4 is declined.
    service.remoteItemPreviewProvider = {};
    EXPECT_FALSE(service.handleRemoteNotification(push(4).content.userInfo));
}

TEST_F(NotificationServiceTest, RemembersAtMost64PreviewedItems) {
    // One more than the limit. Item 65 pushes out the oldest entry, so 64 remain and item 2 is now
    // the first in order.
    for (int i = 1; i <= 65; ++i)
        service.postRemoteItemNotification(uuid(i), "Phone", "x");
    EXPECT_EQ(service.previewedItemIDs().size(), 64);
    EXPECT_EQ(service.previewedItemOrder().first(), uuid(2));
    EXPECT_FALSE(service.previewedItemIDs().contains(uuid(1)));
    // Item 1 has been forgotten and counts as new, which gives 65 + 1 = 66 requests. The limit
    // bounds memory at the price of a possible repeat for very old items.
    service.postRemoteItemNotification(uuid(1), "Phone", "x");
    EXPECT_EQ(center.addedRequests().size(), 66);
}

TEST_F(NotificationServiceTest, AttentionNoticesAreThrottledAcrossRestarts) {
    const QString key = "zelko.cloudkit.error.quotaExceeded";
    service.postAttentionNotification(key, "Zelko Cloud needs attention", "Storage is full.", 43200);
    scheduler.runPending();
    const NotificationRequest notice = delivered(key);
    EXPECT_EQ(notice.content.threadIdentifier, "zelko-account");
    EXPECT_TRUE(notice.content.categoryIdentifier.isEmpty());
    EXPECT_TRUE(notice.content.userInfo.isEmpty());
    // The time of the last notice is stored under the notice's own key, so different notices do
    // not hold each other back.
    EXPECT_EQ(defaults.doubleValue("zelko.notification.last." + key),
              scheduler.now().secondsSinceReferenceDate());

    // One second short of the interval of 43200, so the next attempt is dropped. After one more
    // second exactly 43200 have passed, and that is already enough.
    scheduler.advance(43199);
    // A second service on the same defaults stands for a restart. It is held back too, so the time
    // is read from the defaults and not from memory.
    Service restarted(center, scheduler, defaults);
    restarted.postAttentionNotification(key, "t", "b", 43200);
    scheduler.runPending();
    EXPECT_EQ(center.addedRequests().size(), 1);
    scheduler.advance(1);
    restarted.postAttentionNotification(key, "t", "b", 43200);
    scheduler.runPending();
    EXPECT_EQ(center.addedRequests().size(), 2);

    // A value that is not a date does not block; the date is stored even when permission is denied.
    defaults.setString("zelko.notification.last.other", "yesterday");
    // Posting without permission still uses up the interval: the date is stored, while the number
    // of requests stays at 2.
    center.settings = {NotificationAuthorizationStatus::denied, false};
    restarted.postAttentionNotification("other", "t", "b", 43200);
    scheduler.runPending();
    EXPECT_EQ(defaults.doubleValue("zelko.notification.last.other"),
              scheduler.now().secondsSinceReferenceDate());
    EXPECT_EQ(center.addedRequests().size(), 2);
}

TEST_F(NotificationServiceTest, ClearingRemovesOnlyPhoneItemNotices) {
    // Sets up one notice of each kind. The file and attention notices must stay; the item notice,
    // the grouped one and the push must go.
    service.postFileReadyNotification(uuid(1), "a.txt");
    service.postAttentionNotification("attention", "t", "b", 10);
    scheduler.runPending();
    service.postRemoteItemNotification(uuid(2), "Phone", "hi");
    NotificationRequest several;
    several.identifier = "several";
    several.content.categoryIdentifier = "ZELKO_CLOUD_IOS_ITEMS";
    center.plantDelivered(several);
    center.plantDelivered(push(3));

    service.clearItemNotifications();
    EXPECT_EQ(center.removedPendingIdentifiers(), QStringList{"zelko.cloud.ios-items"});
    EXPECT_EQ(center.deliveredIdentifiers(),
              (QStringList{"zelko.cloud.file.ready." + itemKey(1), "attention"}));
    // Clearing takes the notices off the screen but keeps the item remembered, so it is not
    // announced a second time.
    EXPECT_TRUE(service.previewedItemIDs().contains(uuid(2)));
}

// The action is considered first and the category second. Copy and open file mean the same in
// either category, while open and a plain click become open file for a file notice and open
// otherwise, also when there is no category. Dismissing and unknown actions lead nowhere.
TEST_F(NotificationServiceTest, ResponsesRouteByActionAndCategory) {
    const QString fileReady = "ZELKO_CLOUD_FILE_READY";
    const QString iosItem = "ZELKO_CLOUD_IOS_ITEM";
    const QString click = NotificationCenter::defaultActionIdentifier;
    const struct {
        QString action;
        QString category;
        std::optional<Action> routed;
    } cases[] = {
        {"ZELKO_CLOUD_COPY", fileReady, Action::copy},
        {"ZELKO_CLOUD_COPY", iosItem, Action::copy},
        {"ZELKO_CLOUD_OPEN", fileReady, Action::openFile},
        {"ZELKO_CLOUD_OPEN", iosItem, Action::open},
        {click, fileReady, Action::openFile},
        {click, iosItem, Action::open},
        {click, "", Action::open},
        {"ZELKO_CLOUD_OPEN_FILE", iosItem, Action::openFile},
        {NotificationCenter::dismissActionIdentifier, iosItem, std::nullopt},
        {"SOMETHING_ELSE", fileReady, std::nullopt},
    };
    const QVariantMap info{{"zelkoItemID", itemKey(1)}};
    for (const auto& c : cases) {
        const auto routed = Service::routeResponse(info, c.action, c.category);
        EXPECT_EQ(routed.has_value(), c.routed.has_value()) << qPrintable(c.action);
        // Both sides are checked first, so a row that disagrees about being routed is reported
        // above without reading an empty optional.
        if (routed && c.routed) {
            EXPECT_EQ(routed->action, *c.routed) << qPrintable(c.action);
            EXPECT_EQ(routed->itemID, uuid(1));
        }
    }
}

TEST_F(NotificationServiceTest, ItemIdentifierFallsBackToTheClientKeyOnlyWhenNoText) {
    const QString copy = "ZELKO_CLOUD_COPY";
    // Pushes carry only the client key, so a button on a push still finds its item.
    EXPECT_EQ(Service::routeResponse({{"clientItemId", itemKey(2)}}, copy, "")->itemID, uuid(2));
    // A number under the first key is not text and is treated as if the key were absent, so the
    // client key is used.
    EXPECT_EQ(Service::routeResponse({{"zelkoItemID", 12}, {"clientItemId", itemKey(2)}}, copy, "")->itemID,
              uuid(2));
    // Text that is not a valid identifier ends the search. The valid client key beside it must not
    // be used, or the action might hit another item than the one named.
    EXPECT_FALSE(Service::routeResponse({{"zelkoItemID", "nope"}, {"clientItemId", itemKey(2)}}, copy, ""));
    // One character short of the 36 of a full identifier, so it is refused and not completed in
    // some way.
    EXPECT_FALSE(Service::routeResponse({{"zelkoItemID", itemKey(2).left(35)}}, copy, ""));
    EXPECT_FALSE(Service::routeResponse({}, copy, ""));
    // Lower case is accepted, although the service writes its own identifiers in upper case.
    EXPECT_EQ(Service::routeResponse({{"zelkoItemID", itemKey(2).toLower()}}, copy, "")->itemID, uuid(2));
}

TEST_F(NotificationServiceTest, CopyResponseRunsTheHandlerAndConfirms) {
    QList<std::pair<Action, QUuid>> calls;
    // Captured by reference, so the same handler can be switched to failure for the second half of
    // the test.
    bool succeeds = true;
    service.actionHandler = [&](Action action, QUuid id) -> QCoro::Task<bool> {
        calls.append({action, id});
        co_return succeeds;
    };
    service.postRemoteItemNotification(uuid(1), "Phone", "hello");
    const NotificationRequest notice = delivered("zelko.cloud.ios-items." + itemKey(1));

    // The completion has to be called for the center, whatever the handler answers.
    EXPECT_TRUE(respond(notice, "ZELKO_CLOUD_COPY"));
    EXPECT_EQ(calls, (QList<std::pair<Action, QUuid>>{{Action::copy, uuid(1)}}));
    EXPECT_FALSE(center.deliveredNotification(notice.identifier)); // phone notices withdrawn
    const NotificationRequest copied = delivered("zelko.cloud.ios-item-copied");
    EXPECT_EQ(copied.content.title, "Copied to clipboard");
    EXPECT_EQ(copied.content.body, "The item from another device is ready to paste.");
    EXPECT_FALSE(copied.content.playsSound);
    EXPECT_TRUE(copied.content.userInfo.isEmpty());
    // The confirmation is short-lived: at 1.19 seconds it is still shown, and at 1.2 it has been
    // removed.
    scheduler.advance(1.19);
    EXPECT_TRUE(center.deliveredNotification("zelko.cloud.ios-item-copied"));
    scheduler.advance(0.01);
    EXPECT_FALSE(center.deliveredNotification("zelko.cloud.ios-item-copied"));

    succeeds = false;
    // The saved request is used again although its notice is gone. The handler runs a second time
    // and fails, so no confirmation may appear, but the response still completes.
    EXPECT_TRUE(respond(notice, "ZELKO_CLOUD_COPY"));
    EXPECT_EQ(calls.size(), 2);
    EXPECT_FALSE(center.deliveredNotification("zelko.cloud.ios-item-copied"));
}

// A plain click on each kind of notice shows that the category stored with the notice selects the
// action. No copy took place, so there must be no confirmation either.
TEST_F(NotificationServiceTest, OpenResponsesAndOpenFileReachTheHandler) {
    QList<std::pair<Action, QUuid>> calls;
    service.actionHandler = [&](Action action, QUuid id) -> QCoro::Task<bool> {
        calls.append({action, id});
        co_return true;
    };
    service.postFileReadyNotification(uuid(1), "a.txt");
    scheduler.runPending();
    EXPECT_TRUE(respond(delivered("zelko.cloud.file.ready." + itemKey(1)),
                        NotificationCenter::defaultActionIdentifier));
    service.postRemoteItemNotification(uuid(2), "Phone", "hello");
    EXPECT_TRUE(respond(delivered("zelko.cloud.ios-items." + itemKey(2)),
                        NotificationCenter::defaultActionIdentifier));
    EXPECT_EQ(calls, (QList<std::pair<Action, QUuid>>{{Action::openFile, uuid(1)}, {Action::open, uuid(2)}}));
    EXPECT_FALSE(center.deliveredNotification("zelko.cloud.ios-item-copied"));
    EXPECT_TRUE(center.deliveredNotification("zelko.cloud.file.ready." + itemKey(1))); // not a phone notice
}

TEST_F(NotificationServiceTest, ResponsesWithoutAnActionOnlyComplete) {
    int handled = 0;
    service.actionHandler = [&](Action, QUuid) -> QCoro::Task<bool> {
        ++handled;
        co_return true;
    };
    service.postRemoteItemNotification(uuid(1), "Phone", "hello");
    const NotificationRequest notice = delivered("zelko.cloud.ios-items." + itemKey(1));
    // A dismissal completes without running the handler and leaves the phone notices alone.
    EXPECT_TRUE(respond(notice, NotificationCenter::dismissActionIdentifier));
    // This notice has no user info and so names no item. Even a click on it has nothing to hand to
    // the handler.
    NotificationRequest attention;
    attention.identifier = "attention";
    EXPECT_TRUE(respond(attention, NotificationCenter::defaultActionIdentifier));
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(center.deliveredNotification(notice.identifier));
}

// No action handler is set. Withdrawing the notices does not depend on one, but the confirmation
// does, because nothing was copied.
TEST_F(NotificationServiceTest, WithoutAHandlerTheResponseStillWithdrawsPhoneNotices) {
    service.postRemoteItemNotification(uuid(1), "Phone", "hello");
    const NotificationRequest notice = delivered("zelko.cloud.ios-items." + itemKey(1));
    EXPECT_TRUE(respond(notice, "ZELKO_CLOUD_COPY"));
    EXPECT_FALSE(center.deliveredNotification(notice.identifier));
    EXPECT_FALSE(center.deliveredNotification("zelko.cloud.ios-item-copied"));
}

TEST_F(NotificationServiceTest, AResponseAnsweredAfterTheServiceIsGoneStillCompletes) {
    // A center of its own keeps the fixture's service out of this test.
    MemoryNotificationCenter otherCenter(scheduler);
    // Allocated by hand, so that it can be destroyed while its work is still queued.
    auto* doomed = new Service(otherCenter, scheduler, defaults);
    NotificationRequest notice;
    notice.content.userInfo = {{"zelkoItemID", itemKey(1)}};
    bool completed = false;
    doomed->didReceiveResponse({notice, "ZELKO_CLOUD_COPY"}, [&] { completed = true; });
    std::optional<NotificationPresentation> presentation;
    doomed->willPresentNotification(push(1), [&](NotificationPresentation p) { presentation = p; });
    // Deleted before the scheduler runs, so the queued work finds no service any more. Both
    // callbacks must be called all the same: the response completes, and the push, which nobody
    // can take over now, is shown as a banner.
    delete doomed;
    scheduler.runPending();
    EXPECT_TRUE(completed);
    EXPECT_EQ(presentation, NotificationPresentation::bannerAndSound);
}

// Anything other than a text title with visible characters gives the fallback: no "aps", an alert
// that is plain text, the wrong type, white space only, or a number. White space matters only for
// deciding whether the title is empty; a usable title such as "  Hi " is returned untrimmed.
TEST_F(NotificationServiceTest, RemoteTitleReadsTheAlertTitle) {
    const QString fallback = "From another device";
    EXPECT_EQ(Service::remoteNotificationTitle({}), fallback);
    EXPECT_EQ(Service::remoteNotificationTitle({{"aps", QVariantMap{{"alert", "plain text"}}}}), fallback);
    EXPECT_EQ(Service::remoteNotificationTitle({{"aps", "x"}}), fallback);
    EXPECT_EQ(
        Service::remoteNotificationTitle({{"aps", QVariantMap{{"alert", QVariantMap{{"title", " \n\t "}}}}}}),
        fallback);
    EXPECT_EQ(Service::remoteNotificationTitle({{"aps", QVariantMap{{"alert", QVariantMap{{"title", 5}}}}}}),
              fallback);
    EXPECT_EQ(
        Service::remoteNotificationTitle({{"aps", QVariantMap{{"alert", QVariantMap{{"title", "  Hi "}}}}}}),
        "  Hi ");
}

TEST_F(NotificationServiceTest, PushesFromTheChannelReachTheService) {
    // The null channel stands for a system without push: it is not available and has no device
    // token.
    NullRemotePushChannel none;
    EXPECT_FALSE(none.isAvailable());
    EXPECT_TRUE(none.deviceToken().isEmpty());

    ScriptedRemotePushChannel channel;
    // Connected the way a real channel would be, by signal. The slot only queues the push, unlike
    // handleRemoteNotification(), which posts its notice before returning.
    QObject::connect(&channel, &RemotePushChannel::pushReceived, &service,
                     &ZelkoCloudMacNotificationService::receiveRemoteNotification);
    installPreviews();
    knownItems.insert(uuid(8));
    channel.deliver(push(8).content.userInfo);
    EXPECT_TRUE(center.addedRequests().isEmpty()); // handled on a later turn
    scheduler.runPending();
    EXPECT_TRUE(center.deliveredNotification("zelko.cloud.ios-items." + itemKey(8)));
}
