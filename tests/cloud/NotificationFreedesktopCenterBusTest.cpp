/*
 * Exercises the freedesktop notification center over a real D-Bus connection, with a fake
 * notification service on the other side. Requests go from the center to the fake, which records
 * calls and closings; its signals travel back and reach a recording delegate. Answers arrive
 * through the Qt event loop, so a test waits for a condition before it checks results. One test
 * runs without the fake to show the error path.
 */
#include "common/DesktopRequirement.h"
#include "common/FakeNotificationService.h"

#include "foundation/Scheduler.h"
#include "platform/linux/FreedesktopNotificationCenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace zelko;
using zelko::testing::FakeNotificationService;

namespace {

// D-Bus answers take real input and output; wait for them by running the event loop.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    // The condition is tested before the clock, so one that already holds returns without running
    // the loop. On timeout the result is false, which lets the caller's assertion fail where it
    // would otherwise hang.
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Keeps each response for later checks and calls both completions at once, so the center is never
// left waiting for the delegate.
struct RecordingDelegate final : NotificationCenterDelegate {
    void willPresentNotification(const NotificationRequest&,
                                 std::function<void(NotificationPresentation)> c) override {
        c(NotificationPresentation::bannerAndSound);
    }
    void didReceiveResponse(const NotificationResponse& response, std::function<void()> completion) override {
        responses.append(response);
        completion();
    }
    QList<NotificationResponse> responses;
};

// The sound flag shows up later as a sound hint at the service, and the user info shows that a
// response carries its original request. Without a category the notification gets no buttons.
NotificationRequest request(const QString& identifier, const QString& body, const QString& category = {}) {
    NotificationRequest r;
    r.identifier = identifier;
    r.content.title = QStringLiteral("Title");
    r.content.body = body;
    r.content.categoryIdentifier = category;
    r.content.playsSound = true;
    r.content.userInfo = {{"zelkoItemID", "X"}};
    return r;
}

class NotificationFreedesktopCenterTest : public ::testing::Test {
protected:
    // Runs before each test and gives up with a reason when the fake service cannot be used on
    // this machine.
    void SetUp() override {
        if (const QString why = FakeNotificationService::missing(); !why.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(why.toStdString());
    }
    // Starting yields an error text that is empty on success; comparing it as text puts the reason
    // into the failure report.
    void startDaemon() { ASSERT_EQ(daemon.start().toStdString(), ""); }

    ManualScheduler scheduler;
    FakeNotificationService daemon;
};

} // namespace

TEST_F(NotificationFreedesktopCenterTest, WithoutANotificationServiceItFailsGracefully) {
    FreedesktopNotificationCenter center(scheduler);
    // The fake is not started here, but the bus may be able to launch another service on demand.
    // The absence of a service cannot be tested then.
    if (center.isServiceAvailable())
        ZELKO_SKIP_WITHOUT_DESKTOP("the bus can start a notification service");
    std::optional<NotificationSettings> settings;
    center.getNotificationSettings([&](NotificationSettings s) { settings = s; });
    // No waiting is needed, as the settings callback runs within the call.
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->authorizationStatus, NotificationAuthorizationStatus::unknown);

    // The outer optional says whether the callback came, the inner one whether it carried an
    // error. A plain optional could not tell "no answer yet" from "answered without error".
    std::optional<std::optional<QString>> result;
    center.add(request("a", "body"), [&](std::optional<QString> error) { result = error; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->has_value()); // an error text, no crash
    // Starts with one default element, so the list can only be empty afterwards if the callback
    // really ran.
    QList<DeliveredNotification> delivered{{}};
    center.getDeliveredNotifications([&](QList<DeliveredNotification> d) { delivered = d; });
    EXPECT_TRUE(delivered.isEmpty());
    center.removeDeliveredNotifications({"a"});
}

TEST_F(NotificationFreedesktopCenterTest, PostsReplacesListsAndRemoves) {
    startDaemon();
    FreedesktopNotificationCenter center(scheduler);
    RecordingDelegate delegate;
    center.setDelegate(&delegate);
    // Set before the first request, because the buttons of a notification are looked up by its
    // category.
    center.setCategories(
        {{"CAT", {{"ZELKO_CLOUD_COPY", "Copy", false}, {"ZELKO_CLOUD_OPEN", "Open Zelko", true}}}});
    EXPECT_TRUE(center.isServiceAvailable());
    std::optional<NotificationSettings> settings;
    center.getNotificationSettings([&](NotificationSettings s) { settings = s; });
    EXPECT_EQ(settings->authorizationStatus, NotificationAuthorizationStatus::authorized);
    EXPECT_TRUE(settings->alertsEnabled);

    int added = 0;
    center.add(request("item.1", "a < b", "CAT"), [&](std::optional<QString> error) {
        EXPECT_FALSE(error);
        ++added;
    });
    ASSERT_TRUE(waitUntil([&] { return added == 1; }));
    ASSERT_EQ(daemon.calls.size(), 1);
    // A copy and not a reference, since later calls are appended to the same list and may move its
    // elements.
    const auto first = daemon.calls[0];
    EXPECT_EQ(first.appName, "Zelko");
    // In the notification protocol, replacing 0 means that a new notification is shown.
    EXPECT_EQ(first.replacesID, 0u);
    EXPECT_EQ(first.summary, "Title");
    EXPECT_EQ(first.body, "a < b"); // the service reads no markup
    // The protocol wants a flat list of key and label pairs. The click comes first with an empty
    // label, then the two buttons of the category, which makes six strings.
    EXPECT_EQ(first.actions,
              (QStringList{"default", "", "ZELKO_CLOUD_COPY", "Copy", "ZELKO_CLOUD_OPEN", "Open Zelko"}));
    EXPECT_EQ(first.hints.value("sound-name").toString(), "message-new-instant");

    // The same request identifier replaces the shown notification.
    center.add(request("item.1", "second", "CAT"), [&](std::optional<QString>) { ++added; });
    ASSERT_TRUE(waitUntil([&] { return added == 2; }));
    EXPECT_EQ(daemon.calls[1].replacesID, first.id);
    center.add(request("item.2", "other"), [&](std::optional<QString>) { ++added; });
    ASSERT_TRUE(waitUntil([&] { return added == 3; }));
    EXPECT_EQ(daemon.calls[2].actions, (QStringList{"default", ""}));

    QStringList listed;
    center.getDeliveredNotifications([&](QList<DeliveredNotification> delivered) {
        for (const auto& d : delivered)
            listed.append(d.request.identifier);
    });
    // Three requests were added but two are listed, as the second one took the place of the first.
    EXPECT_EQ(listed, (QStringList{"item.1", "item.2"}));

    // A button and a click reach the delegate with the request they belong to.
    Q_EMIT daemon.ActionInvoked(first.id, "ZELKO_CLOUD_COPY");
    Q_EMIT daemon.ActionInvoked(daemon.calls[2].id, "default");
    Q_EMIT daemon.ActionInvoked(999, "default"); // not ours
    ASSERT_TRUE(waitUntil([&] { return delegate.responses.size() == 2; }));
    EXPECT_EQ(delegate.responses[0].actionIdentifier, "ZELKO_CLOUD_COPY");
    EXPECT_EQ(delegate.responses[0].request.identifier, "item.1");
    EXPECT_EQ(delegate.responses[0].request.content.userInfo.value("zelkoItemID"), "X");
    EXPECT_EQ(delegate.responses[1].actionIdentifier, NotificationCenter::defaultActionIdentifier);

    // Removal closes it at the service; a closing by the user leaves the list too.
    center.removeDeliveredNotifications({"item.1"});
    ASSERT_TRUE(waitUntil([&] { return daemon.closed.size() == 1; }));
    EXPECT_EQ(daemon.closed[0], first.id);
    Q_EMIT daemon.NotificationClosed(daemon.calls[2].id, 2);
    // The signal reaches the center only through the event loop, so the list is asked again until
    // it is empty.
    ASSERT_TRUE(waitUntil([&] {
        bool empty = false;
        center.getDeliveredNotifications([&](QList<DeliveredNotification> d) { empty = d.isEmpty(); });
        return empty;
    }));
}

TEST_F(NotificationFreedesktopCenterTest, MarkupServersGetEscapedBodies) {
    // Announced before the service starts, so the center finds it whenever it asks for the
    // capabilities.
    daemon.capabilities.append(QStringLiteral("body-markup"));
    startDaemon();
    FreedesktopNotificationCenter center(scheduler);
    bool done = false;
    center.add(request("x", "<b>bold</b> & co"), [&](std::optional<QString>) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // With markup support the special characters are escaped, so the tags appear as text. The test
    // above has no such capability and expects "a < b" unchanged.
    EXPECT_EQ(daemon.calls[0].body, "&lt;b&gt;bold&lt;/b&gt; &amp; co");
}
