#include "app/AppServices.h"
#include "app/AppLanguageController.h"
#include "foundation/Scheduler.h"
#include "paste/MultiPasteCoordinator.h"
#include "platform/StoragePaths.h"
#include "platform/UserDefaults.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Points the XDG folders into a temporary folder for one test.
class PrivateXdgFolders {
public:
    PrivateXdgFolders() {
        for (const char* name : names) {
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, m_root.filePath(QLatin1String(name)).toLocal8Bit());
        }
        qunsetenv("XDG_RUNTIME_DIR");
    }
    ~PrivateXdgFolders() {
        for (const auto& saved : m_saved)
            saved.set ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
    }
    QString path(const char* name) const { return m_root.filePath(QLatin1String(name)); }

private:
    static constexpr const char* names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    QTemporaryDir m_root;
    QList<Saved> m_saved;
};

TEST(AppServices, LinuxServicesKeepSettingsAcrossARestart) {
    PrivateXdgFolders folders;
    {
        AppServices services(AppServices::Platform::Linux);
        EXPECT_EQ(&AppServices::shared(), &services);
        EXPECT_EQ(services.storagePaths().configDirectory(),
                  folders.path("XDG_CONFIG_HOME") + QStringLiteral("/zelko"));
        services.userDefaults().setBool(QStringLiteral("showsMenuBarIcon"), false);
        services.languageController().setSelection(AppLanguage::French);
        // Quitting writes what is pending, before the next turn of the event loop.
        services.shutdown();
        EXPECT_TRUE(QFile::exists(folders.path("XDG_CONFIG_HOME") + QStringLiteral("/zelko/settings.json")));
        AppLocaleState::shared().setLocaleOverride(std::nullopt);
    }
    EXPECT_FALSE(AppServices::hasShared());
    EXPECT_FALSE(AppLanguageController::hasShared());

    AppServices restarted(AppServices::Platform::Linux);
    EXPECT_EQ(restarted.userDefaults().boolValue(QStringLiteral("showsMenuBarIcon")), false);
    EXPECT_EQ(restarted.languageController().selection(), AppLanguage::French);
    EXPECT_EQ(restarted.languageController().launchLocalization(), QStringLiteral("fr"));
}

TEST(AppServices, MemoryServicesSynchronizeOnShutdown) {
    AppServices services(AppServices::Platform::Memory);
    auto& defaults = dynamic_cast<MemoryUserDefaults&>(services.userDefaults());
    EXPECT_NE(dynamic_cast<ManualScheduler*>(&services.scheduler()), nullptr);
    EXPECT_EQ(&AppLanguageController::shared(), &services.languageController());
    services.startServices();
    services.startServices();
    services.shutdown();
    EXPECT_EQ(defaults.synchronizeCount(), 1);
}

TEST(AppServices, PasteKeyServicesStartWhenThePermissionArrivesAfterLaunch) {
    AppServices services(AppServices::Platform::Memory);
    auto& probe = dynamic_cast<MemoryAccessibilityProbe&>(services.accessibilityProbe());
    probe.scriptedStatus = AccessibilityProbe::Status::noXTest;
    services.startServices();
    EXPECT_FALSE(services.multiPasteCoordinator().hasPasteStackEventTap());
    probe.scriptedStatus = AccessibilityProbe::Status::trusted;
    services.startTrustedPasteServices();
    EXPECT_TRUE(services.multiPasteCoordinator().hasPasteStackEventTap());
    EXPECT_FALSE(services.multiPasteCoordinator().isPasteStackEventTapEnabled()) << "no stack runs yet";
}

} // namespace
} // namespace zelko
