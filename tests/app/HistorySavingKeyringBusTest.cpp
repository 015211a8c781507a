#include "app/AppServices.h"
#include "app/HistorySavingNotice.h"
#include "capture/ClipboardViewModel.h"
#include "common/DesktopRequirement.h"
#include "common/KeyringDaemon.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "history/HistoryStore.h"
#include "history/SecureItemStore.h"
#include "platform/StoragePaths.h"
#include "platform/linux/SecretServiceKeychain.h"
#include "platform/memory/MemoryPlatformServices.h"
#include "popup/PopupBannerList.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

// glib names a struct member `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace zelko {
namespace {

// The same folders for every launch of one test, as a user's home keeps them.
class LastingStoragePaths final : public StoragePaths {
public:
    explicit LastingStoragePaths(QString root) : m_root(std::move(root)) {}
    QString applicationSupportDirectory() const override { return folder("data"); }
    QString temporaryDirectory() const override { return folder("tmp"); }
    QString configDirectory() const override { return folder("config"); }
    QString cacheDirectory() const override { return folder("cache"); }

private:
    QString folder(const char* name) const {
        const QString path = QDir(m_root).filePath(QLatin1String(name));
        ensurePrivateDirectory(path);
        return path;
    }
    QString m_root;
};

// Counts the calls of Unlock that reach the Secret Service, as a bus monitor sees them.
class UnlockCallMonitor {
public:
    UnlockCallMonitor() {
        GError* error = nullptr;
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (address)
            m_connection = g_dbus_connection_new_for_address_sync(
                address,
                GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                     G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error);
        g_free(address);
        if (!m_connection) {
            m_error = QString::fromUtf8(error ? error->message : "no connection");
            g_clear_error(&error);
            return;
        }
        m_filter = g_dbus_connection_add_filter(m_connection, &UnlockCallMonitor::filter, this, nullptr);
        const gchar* rules[] = {
            "type='method_call',interface='org.freedesktop.Secret.Service',member='Unlock'", nullptr};
        GVariant* reply = g_dbus_connection_call_sync(
            m_connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Monitoring",
            "BecomeMonitor", g_variant_new("(^asu)", rules, 0u), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000,
            nullptr, &error);
        if (reply)
            g_variant_unref(reply);
        else {
            m_error = QString::fromUtf8(error ? error->message : "BecomeMonitor failed");
            g_clear_error(&error);
        }
    }
    ~UnlockCallMonitor() {
        if (!m_connection)
            return;
        g_dbus_connection_remove_filter(m_connection, m_filter);
        g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
        g_object_unref(m_connection);
    }
    const QString& error() const { return m_error; }
    int count() const { return m_count.load(); }

private:
    // On GDBus's own thread. Watched calls are dropped here: a monitor must never answer one.
    static GDBusMessage* filter(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer data) {
        if (!incoming || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL)
            return message;
        if (g_strcmp0(g_dbus_message_get_member(message), "Unlock") == 0)
            ++static_cast<UnlockCallMonitor*>(data)->m_count;
        g_object_unref(message);
        return nullptr;
    }

    GDBusConnection* m_connection = nullptr;
    guint m_filter = 0;
    std::atomic<int> m_count{0};
    QString m_error;
};

class HistorySavingKeyringTest : public ::testing::Test {
protected:
    std::unique_ptr<AppServices> launch() {
        PlatformServices platform = makeMemoryPlatformServices();
        platform.storagePaths = std::make_unique<LastingStoragePaths>(home.path());
        platform.keychain = std::make_unique<SecretServiceKeychain>();
        auto services = std::make_unique<AppServices>(std::move(platform));
        services->startServices();
        return services;
    }
    static void copy(AppServices& services, const QString& text) {
        services.clipboardViewModel().insertCapturedText(text, std::nullopt, std::nullopt);
        dynamic_cast<ManualScheduler&>(services.scheduler()).advance(ClipboardViewModel::saveDelay);
    }
    static QStringList savedTexts(AppServices& services) {
        services.historyStore().waitForPendingWrites();
        HistoryStore reader(services.userDefaults(), services.secureItems(), services.scheduler().clock());
        QStringList texts;
        for (const ClipboardEntry& entry : reader.loadEntries())
            texts.append(entry.content());
        return texts;
    }

    QTemporaryDir home;
    testing::KeyringDaemon daemon;
};

// A session that starts with the login keyring locked (an automatic login): the popup says that
// copies are not being saved, the keyring is asked to unlock, and once it is unlocked the
// held-back history and the copies made meanwhile are saved together.
TEST_F(HistorySavingKeyringTest, ALockedKeyringIsAskedToUnlockAndTheCopiesAreSavedOnceItIs) {
    if (const QString reason = daemon.start(); !reason.isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP(reason.toStdString());
    {
        auto first = launch();
        copy(*first, QStringLiteral("last session"));
    }
    daemon.stop();
    ASSERT_EQ(daemon.start(testing::KeyringDaemon::Login::Locked), QString());
    UnlockCallMonitor unlockCalls;
    ASSERT_EQ(unlockCalls.error(), QString());

    auto services = launch();
    PopupBannerList& banners = services->popupBanners();
    EXPECT_TRUE(banners.isShown(HistorySavingNotice::bannerId));
    EXPECT_TRUE(test::waitUntil([&] { return unlockCalls.count() == 1; }))
        << "the keyring was not asked to unlock at start";
    copy(*services, QStringLiteral("while locked"));
    EXPECT_TRUE(banners.isShown(HistorySavingNotice::bannerId));

    // The test's bus has no prompter: the prompt ends at once, dismissed, and the copies wait.
    test::runEventLoopFor(500);
    EXPECT_TRUE(banners.isShown(HistorySavingNotice::bannerId));

    // Unlocked as a login screen would, then the user presses Unlock: the keyring is asked again,
    // answers that it is open, and everything is saved.
    ASSERT_EQ(daemon.unlock(), QString());
    banners.runAction(HistorySavingNotice::bannerId);
    EXPECT_TRUE(test::waitUntil([&] { return !banners.isShown(HistorySavingNotice::bannerId); }));
    EXPECT_EQ(unlockCalls.count(), 2);
    EXPECT_EQ(savedTexts(*services),
              (QStringList{QStringLiteral("while locked"), QStringLiteral("last session")}));
}

} // namespace
} // namespace zelko
