/*
 * Runs the app's services against a fake notification daemon on the session bus and checks which
 * notices they post with and without a tray. The platform is in-memory except for the notification
 * center, which talks to the bus for real. Calls therefore reach the daemon through the event
 * loop, and the tests wait for its recorded lists to change. The platform has to be set up fully
 * before it is moved into AppServices.
 */
#include "app/AppServices.h"
#include "app/PasteStackStatus.h"
#include "app/TraylessNotices.h"
#include "capture/ClipboardViewModel.h"
#include "common/DesktopRequirement.h"
#include "common/FakeNotificationService.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "paste/MultiPasteCoordinator.h"
#include "platform/PlatformServices.h"
#include "platform/linux/FreedesktopNotificationCenter.h"
#include "platform/memory/MemoryPlatformServices.h"
#include "platform/memory/MemoryStatusIcon.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using testing::FakeNotificationService;

// A desktop without a tray (the test's X server has none), with a notification service on the
// session bus: what tells the user that Zelko runs and how a Paste Stack goes.
class TraylessNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString why = FakeNotificationService::missing(); !why.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(why.toStdString());
        // start() returns its error text, empty on success; comparing strings makes a failure
        // print the reason.
        ASSERT_EQ(daemon.start().toStdString(), "");
    }

    FakeNotificationService daemon;
};

TEST_F(TraylessNoticesTest, NotificationsTellThatZelkoRunsAndHowAPasteStackGoes) {
    PlatformServices platform = makeMemoryPlatformServices();
    auto* icon = dynamic_cast<MemoryStatusIcon*>(platform.statusIcon.get());
    ASSERT_NE(icon, nullptr);
    // Set before the platform is moved away. The pointer stays valid because the move passes on
    // ownership of the icon and leaves the object where it is.
    icon->trayAvailable = false;
    platform.notifications = std::make_unique<FreedesktopNotificationCenter>(platform.scheduler->clock());
    AppServices services(std::move(platform));
    services.registerToggleClipboardShortcutIfNeeded();
    services.startServices();
    services.startTraylessNotices();
    // A second call must add no notice: the checks below count exactly one call, then two, and
    // take calls[1] to be the stack's.
    services.startTraylessNotices();

    ASSERT_TRUE(test::waitUntil([&] { return daemon.calls.size() == 1; }));
    EXPECT_EQ(daemon.calls[0].summary, QStringLiteral("Zelko is running"));
    EXPECT_TRUE(daemon.calls[0].body.contains(QStringLiteral("Super+Shift+V")))
        << daemon.calls[0].body.toStdString();

    ClipboardViewModel& history = services.clipboardViewModel();
    for (const char* text : {"one", "two", "three"})
        history.insertCapturedText(QLatin1String(text), std::nullopt, std::nullopt);
    // Three entries go into the stack, hence "0 of 3 pasted" below.
    services.multiPasteCoordinator().startPasteStack(history.entries().mid(0, 3), history, std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return daemon.calls.size() == 2; }));
    // Copied, since the list can grow while the event loop runs and the id is needed to the end of
    // the test.
    const FakeNotificationService::Call stack = daemon.calls[1];
    EXPECT_EQ(stack.summary, QStringLiteral("Paste Stack"));
    EXPECT_TRUE(stack.body.startsWith(QStringLiteral("0 of 3 pasted"))) << stack.body.toStdString();
    EXPECT_TRUE(stack.actions.contains(TraylessNotices::cancelAction));

    // Cancel in the notification ends the stack, and its notification goes with it.
    Q_EMIT daemon.ActionInvoked(stack.id, TraylessNotices::cancelAction);
    EXPECT_TRUE(test::waitUntil([&] { return !services.pasteStack().pasteStackProgress().has_value(); }));
    EXPECT_TRUE(test::waitUntil([&] { return daemon.closed.contains(stack.id); }));
}

// With a tray, nothing is posted.
TEST_F(TraylessNoticesTest, ATrayMakesThemUnneeded) {
    PlatformServices platform = makeMemoryPlatformServices();
    platform.notifications = std::make_unique<FreedesktopNotificationCenter>(platform.scheduler->clock());
    AppServices services(std::move(platform));
    services.startServices();
    services.startTraylessNotices();
    // A notice that must not come can't be waited for, so the loop runs for 300 ms to give a wrong
    // one time to arrive.
    test::runEventLoopFor(300);
    EXPECT_TRUE(daemon.calls.isEmpty());
}

} // namespace
} // namespace zelko
