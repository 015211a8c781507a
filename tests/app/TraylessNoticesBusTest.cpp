#include "app/AppServices.h"
#include "app/PasteStackStatus.h"
#include "app/TraylessNotices.h"
#include "capture/ClipboardViewModel.h"
#include "cloud/NotificationFakeDaemon.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "paste/MultiPasteCoordinator.h"
#include "platform/PlatformServices.h"
#include "platform/linux/FreedesktopNotificationCenter.h"
#include "platform/memory/MemoryPlatformServices.h"
#include "platform/memory/MemoryStatusIcon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using cloudtest::NotificationFakeDaemon;

// A desktop without a tray (the test's X server has none), with a notification service on the
// session bus: what tells the user that Zelko runs and how a Paste Stack goes.
class TraylessNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected())
            ZELKO_SKIP_WITHOUT_DESKTOP("no session bus");
        if (QDBusConnection::sessionBus().interface()->isServiceRegistered(
                FreedesktopNotificationCenter::serviceName))
            ZELKO_SKIP_WITHOUT_DESKTOP("a real notification service runs on this bus");
        daemonBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications"));
        ASSERT_TRUE(
            daemonBus->registerObject(FreedesktopNotificationCenter::objectPath, &daemon,
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(daemonBus->registerService(FreedesktopNotificationCenter::serviceName));
    }
    void TearDown() override {
        if (daemonBus) {
            daemonBus->unregisterService(FreedesktopNotificationCenter::serviceName);
            daemonBus->unregisterObject(FreedesktopNotificationCenter::objectPath);
            QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
        }
    }

    NotificationFakeDaemon daemon;
    std::optional<QDBusConnection> daemonBus;
};

TEST_F(TraylessNoticesTest, NotificationsTellThatZelkoRunsAndHowAPasteStackGoes) {
    PlatformServices platform = makeMemoryPlatformServices();
    auto* icon = dynamic_cast<MemoryStatusIcon*>(platform.statusIcon.get());
    ASSERT_NE(icon, nullptr);
    icon->trayAvailable = false;
    platform.notifications = std::make_unique<FreedesktopNotificationCenter>(platform.scheduler->clock());
    AppServices services(std::move(platform));
    services.registerToggleClipboardShortcutIfNeeded();
    services.startServices();
    services.startTraylessNotices();
    services.startTraylessNotices();

    ASSERT_TRUE(test::waitUntil([&] { return daemon.calls.size() == 1; }));
    EXPECT_EQ(daemon.calls[0].summary, QStringLiteral("Zelko is running"));
    EXPECT_TRUE(daemon.calls[0].body.contains(QStringLiteral("Super+Shift+V")))
        << daemon.calls[0].body.toStdString();

    ClipboardViewModel& history = services.clipboardViewModel();
    for (const char* text : {"one", "two", "three"})
        history.insertCapturedText(QLatin1String(text), std::nullopt, std::nullopt);
    services.multiPasteCoordinator().startPasteStack(history.entries().mid(0, 3), history, std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return daemon.calls.size() == 2; }));
    const NotificationFakeDaemon::Call stack = daemon.calls[1];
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
    test::runEventLoopFor(300);
    EXPECT_TRUE(daemon.calls.isEmpty());
}

} // namespace
} // namespace zelko
