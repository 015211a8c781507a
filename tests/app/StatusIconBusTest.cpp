/*
 * Checks the tray icon over a real session bus, with the test playing the panel that shows it. The
 * icon lives on the test's main thread, while the fake watcher and the panel's property reads run
 * on a second thread. Those reads are answered through the main thread's event loop, so the test
 * waits for them with waitUntil instead of blocking. Each step changes the fake paste stack or the
 * defaults and then polls the bus until the pixels or the service name follow.
 */
#include "FakeMenuBarSources.h"
#include "FakeStatusNotifierWatcher.h"
#include "app/MenuBarController.h"
#include "app/MenuBarViewModel.h"
#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "platform/linux/QtStatusIcon.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace zelko {
namespace {

using test::FakeCloudItems;
using test::FakePasteStack;
using test::FakeStatusNotifierWatcher;

// The pixels an item offers the panel: its largest IconPixmap entry; empty when it has none.
QByteArray readIconPixmap(QDBusConnection bus, const QString& service) {
    QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // Properties.Get takes the interface name first, then the property name.
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("IconPixmap");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 5000);
    // An error, a timeout after 5 seconds and an empty reply all give an empty array, so callers
    // can't tell them from an item without pixels.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its result in a variant. The array of (width, height, bytes) structures inside
    // arrives as a QDBusArgument, which has to be unpacked by hand in exactly that order.
    const auto argument = reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>();
    QByteArray largest;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        // Size is judged by byte count: at four bytes a pixel, 22x22 (1936 bytes) beats 16x16
        // (1024). On a tie the earlier entry stays.
        if (bytes.size() > largest.size())
            largest = bytes;
    }
    argument.endArray();
    return largest;
}

// A panel's watcher on its own connection and thread, as another program on the bus.
class WatcherThread {
public:
    WatcherThread() {
        // The thread must run before the blocking call below, which waits for that thread's event
        // loop to execute start().
        m_thread.start();
        watcher = new FakeStatusNotifierWatcher;
        watcher->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            watcher, [this] { m_started = watcher->start(); }, Qt::BlockingQueuedConnection);
    }
    ~WatcherThread() {
        // The watcher is deleted on the thread it belongs to, and before quit(): once the loop has
        // ended, a blocking call to it would wait forever.
        QMetaObject::invokeMethod(
            watcher, [this] { delete watcher; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool started() const { return m_started; }
    // Read by the panel on its thread while this one keeps answering (the item lives here).
    QByteArray iconPixmap(const QString& item) {
        struct Read {
            std::atomic<bool> done = false;
            QByteArray pixels;
        };
        // Shared with the queued lambda, which may still run and write after the wait below has
        // timed out and this method has returned.
        auto read = std::make_shared<Read>();
        QMetaObject::invokeMethod(watcher, [read, item] {
            read->pixels = readIconPixmap(FakeStatusNotifierWatcher::connection(), item);
            // Set after the pixels are written: the atomic store makes them visible to the thread
            // that sees done as true.
            read->done = true;
        });
        test::waitUntil([&] { return read->done.load(); }, 10000);
        // Without done the pixels are left alone, as the other thread may be writing them.
        return read->done ? read->pixels : QByteArray();
    }
    QStringList items() {
        QStringList result;
        // Blocking is fine here because the lambda just copies a list and needs no answer from the
        // calling thread.
        QMetaObject::invokeMethod(
            watcher, [&] { result = watcher->items; }, Qt::BlockingQueuedConnection);
        return result;
    }

    FakeStatusNotifierWatcher* watcher = nullptr;

private:
    QThread m_thread;
    bool m_started = false;
};

TEST(StatusIconBus, RegistersWithTheWatcherAndTheBadgeFollowsThePasteStack) {
    if (!QDBusConnection::sessionBus().isConnected())
        ZELKO_SKIP_WITHOUT_DESKTOP("no session bus");
    // Created before the icon, so that a watcher is on the bus when the icon looks for one, and
    // destroyed after it.
    WatcherThread watcher;
    ASSERT_TRUE(watcher.started());

    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    FakePasteStack stack;
    FakeCloudItems cloud;
    MenuBarViewModel model(MenuBarViewModel::Dependencies{scheduler, stack, cloud, {}, {}, {}, {}});
    QtStatusIcon icon;
    EXPECT_TRUE(icon.isTrayAvailable());
    MenuBarController controller(
        MenuBarController::Dependencies{icon, defaults, model, [] { return nullptr; },
                                        [] { return QPoint(); }, [](QPoint) { return QRect(); }});

    ASSERT_TRUE(test::waitUntil([&] { return !watcher.items().isEmpty(); }));
    const QString item = watcher.items().first();
    const QByteArray plain = watcher.iconPixmap(item);
    EXPECT_FALSE(plain.isEmpty());

    stack.set(PasteStackProgress{1, 3}, {});
    QByteArray withBadge;
    EXPECT_TRUE(test::waitUntil([&] {
        withBadge = watcher.iconPixmap(item);
        // A failed read is empty and so differs from plain too; the first condition keeps it from
        // passing as a badge.
        return !withBadge.isEmpty() && withBadge != plain;
    }));
    stack.set(std::nullopt, {});
    // Without a stack the icon must return to the very same bytes, not merely lose the badge's
    // look.
    EXPECT_TRUE(test::waitUntil([&] { return watcher.iconPixmap(item) == plain; }));

    // Turning the icon off in the settings takes it off the bus.
    defaults.setBool(MenuBarController::showsMenuBarIconKey, false);
    EXPECT_TRUE(test::waitUntil(
        [&] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(item).value(); }));
}

} // namespace
} // namespace zelko
