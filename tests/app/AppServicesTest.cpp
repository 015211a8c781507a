/*
 * Runs the assembled services of the program as a whole, from launch to quitting, and checks the
 * connections between the parts. The tests use in-memory platform services with a manual
 * scheduler, except for one that writes real settings files into temporary folders. Tests change a
 * setting, a scripted platform answer or the clock and then look for the effect in another
 * service. What was saved is read back through a second HistoryStore over the same storage, so the
 * check does not depend on what the running services hold in memory.
 */
#include "app/AppServices.h"
#include "FakeLaunchPanelWindow.h"
#include "app/AppLanguageController.h"
#include "app/FeaturedUpdatePanelManager.h"
#include "app/WelcomePanelManager.h"
#include "capture/ClipboardViewModel.h"
#include "foundation/Scheduler.h"
#include "history/HistoryStore.h"
#include "history/RetentionSettings.h"
#include "paste/FieldSenseCoordinator.h"
#include "paste/MultiPasteCoordinator.h"
#include "paste/SmartPasteCoordinator.h"
#include "platform/PlatformServices.h"
#include "platform/StoragePaths.h"
#include "platform/UserDefaults.h"
#include "platform/linux/LinuxPlatformServices.h"
#include "platform/memory/MemoryAccessibilityProbe.h"
#include "platform/memory/MemoryAccessibleElementTree.h"
#include "platform/memory/MemoryGlobalShortcuts.h"
#include "platform/memory/MemoryPlatformServices.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupBannerList.h"
#include "settings/FlushDataSettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/SettingsToastCenter.h"
#include "updates/FeaturedUpdate.h"
#include "updates/UpdateCheckService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Points the XDG folders into a temporary folder for one test.
class PrivateXdgFolders {
public:
    // Must run before the services are made, since the platform's folders are taken from these
    // variables.
    PrivateXdgFolders() {
        for (const char* name : names) {
            // Remembers whether the variable was set at all, because qgetenv gives an empty value
            // both for an empty variable and for a missing one.
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, m_root.filePath(QLatin1String(name)).toLocal8Bit());
        }
        qunsetenv("XDG_RUNTIME_DIR");
    }
    // The body runs before the members are destroyed, so the variables point back to their old
    // values before the temporary folder is deleted.
    ~PrivateXdgFolders() {
        for (const auto& saved : m_saved)
            saved.set ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
    }
    QString path(const char* name) const { return m_root.filePath(QLatin1String(name)); }

private:
    // The variables that are redirected, each to a subfolder of the temporary root with the
    // variable's own name.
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
    // Declared first so that it outlives both sets of services, which work inside its folders.
    PrivateXdgFolders folders;
    {
        AppServices services(makeLinuxPlatformServices());
        EXPECT_EQ(services.storagePaths().configDirectory(),
                  folders.path("XDG_CONFIG_HOME") + QStringLiteral("/zelko"));
        // Two settings that reach the file by different ways: one written directly, one through
        // the language controller.
        services.userDefaults().setBool(QStringLiteral("showsMenuBarIcon"), false);
        services.languageController().setSelection(AppLanguage::French);
        // Quitting writes what is pending, before the next turn of the event loop.
        services.shutdown();
        EXPECT_TRUE(QFile::exists(folders.path("XDG_CONFIG_HOME") + QStringLiteral("/zelko/settings.json")));
        // The override belongs to the process and would survive the block. Cleared, French can
        // reach the restarted services only through the settings file.
        AppLocaleState::shared().setLocaleOverride(std::nullopt);
    }

    // The first services are destroyed by now, so these read their settings from the file as a new
    // process would.
    AppServices restarted(makeLinuxPlatformServices());
    EXPECT_EQ(restarted.userDefaults().boolValue(QStringLiteral("showsMenuBarIcon")), false);
    EXPECT_EQ(restarted.languageController().selection(), AppLanguage::French);
    EXPECT_EQ(restarted.languageController().launchLocalization(), QStringLiteral("fr"));
}

class MemoryAppServicesTest : public ::testing::Test {
protected:
    MemoryAppServicesTest() : services(platform()) {}

    static PlatformServices platform() { return makeMemoryPlatformServices(); }
    // The memory platform supplies a manual scheduler. The cast to a reference throws if it ever
    // supplies another kind, so a wrong set-up fails loudly.
    ManualScheduler& scheduler() { return dynamic_cast<ManualScheduler&>(services.scheduler()); }
    MemoryGlobalShortcuts& shortcuts() {
        return dynamic_cast<MemoryGlobalShortcuts&>(services.globalShortcuts());
    }
    UserDefaults& defaults() { return services.userDefaults(); }
    // Reads the raw setting and gives an empty string when nothing is stored, so a missing
    // shortcut fails a comparison without ending the test.
    QString storedShortcut() {
        return defaults()
            .stringValue(QStringLiteral("KeyboardShortcuts_toggleClipboard"))
            .value_or(QString());
    }

    AppServices services;
};

TEST_F(MemoryAppServicesTest, StartsOnceAndSynchronizesOnShutdown) {
    auto& memoryDefaults = dynamic_cast<MemoryUserDefaults&>(defaults());
    services.startServices();
    services.startServices();
    services.shutdown();
    // Starting twice must not double the work of shutting down: the settings are synchronized
    // once.
    EXPECT_EQ(memoryDefaults.synchronizeCount(), 1);
}

TEST_F(MemoryAppServicesTest, HistoryLimitsFollowTheRetentionSettingsOnEveryCall) {
    struct Case {
        bool unlimitedItems;
        bool keepForever;
        std::optional<qint64> maxItems;
        std::optional<double> maxAge;
    };
    // The two switches act independently: each one lifts only its own limit, and the stored number
    // behind a lifted limit is ignored. An age of 2 with the unit hours becomes 2 * 3600 = 7200
    // seconds.
    const Case cases[] = {
        {true, true, std::nullopt, std::nullopt},
        {false, true, 120, std::nullopt},
        {true, false, std::nullopt, 2 * 3600.0},
    };
    for (const auto& c : cases) {
        // The same services are used for all rows, so a limit remembered from an earlier row would
        // show up as a wrong value.
        defaults().setBool(QLatin1String(retention::unlimitedItemsKey), c.unlimitedItems);
        defaults().setBool(QLatin1String(retention::keepForeverKey), c.keepForever);
        defaults().setInteger(QLatin1String(retention::maxItemsKey), 120);
        defaults().setString(QLatin1String(retention::maxAgeUnitKey), QStringLiteral("hours"));
        defaults().setInteger(QLatin1String(retention::maxAgeValueKey), 2);
        // Asked for only after all five settings are written, as the limits are worked out from
        // the settings at the time of the call.
        const HistoryLimits limits = services.historyLimits();
        EXPECT_EQ(limits.maxItems, c.maxItems);
        EXPECT_EQ(limits.maxAge, c.maxAge);
        // The limit on files follows neither switch and stays the same in every row.
        EXPECT_EQ(limits.maxFiles, 100);
        EXPECT_FALSE(limits.maxPinned);
        EXPECT_FALSE(limits.maxMultiSelect);
    }
}

TEST_F(MemoryAppServicesTest, ShortcutDefaultIsStoredOnceAndRegisteredOnce) {
    services.registerToggleClipboardShortcutIfNeeded();
    services.registerToggleClipboardShortcutIfNeeded();
    EXPECT_EQ(storedShortcut(), QStringLiteral("Super+Shift+V"));
    // The second call finds the shortcut registered and leaves it alone; grabbing it again would
    // raise this count.
    EXPECT_EQ(shortcuts().setCount, 1);
    EXPECT_EQ(services.toggleClipboardShortcutStatus(), GlobalShortcuts::Status::Active);

    // Each release toggles the popup once, on the next turn, never inside the handler; it opens
    // again after it was closed.
    HistoryPopupViewModel& popup = services.popupViewModel();
    // The popup starts hidden, so the three presses show, hide and show it.
    for (const bool visible : {true, false, true}) {
        shortcuts().pressAndRelease(AppServices::toggleClipboardShortcutName);
        // Still the state from before the press: the toggle waits in the scheduler until
        // runPending.
        EXPECT_EQ(popup.isVisible(), !visible);
        scheduler().runPending();
        EXPECT_EQ(popup.isVisible(), visible);
    }
    // The tray's command shows it and never hides it.
    services.showHistoryPopup();
    // The loop left the popup open, so a command that toggled would have closed it here.
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.presentationMode(), HistoryPopupPresentationMode::standard);
}

TEST_F(MemoryAppServicesTest, RecordedShortcutSurvivesAndANewOneIsGrabbedAtOnce) {
    // Stored before the registration, which fills in the default only where no shortcut is
    // recorded.
    defaults().setString(QStringLiteral("KeyboardShortcuts_toggleClipboard"), QStringLiteral("Ctrl+Alt+H"));
    services.registerToggleClipboardShortcutIfNeeded();
    EXPECT_EQ(storedShortcut(), QStringLiteral("Ctrl+Alt+H"));
    EXPECT_EQ(shortcuts().combinations.value(AppServices::toggleClipboardShortcutName).toText(),
              QStringLiteral("Ctrl+Alt+H"));

    // Only the setting is written, with no further registration call: the change itself must
    // replace the combination that is held.
    defaults().setString(QStringLiteral("KeyboardShortcuts_toggleClipboard"), QStringLiteral("Super+Alt+C"));
    EXPECT_EQ(shortcuts().combinations.value(AppServices::toggleClipboardShortcutName).toText(),
              QStringLiteral("Super+Alt+C"));
    // The welcome panel shows the keys of the new combination too, split into one cap per key.
    EXPECT_EQ(services.welcomePanelManager().shortcutCaps(),
              (QStringList{QStringLiteral("Super"), QStringLiteral("Alt"), QStringLiteral("C")}));
}

TEST_F(MemoryAppServicesTest, UnreadableStoredShortcutIsKeptAndNotGrabbed) {
    defaults().setString(QStringLiteral("KeyboardShortcuts_toggleClipboard"), QStringLiteral("Hyper+"));
    services.registerToggleClipboardShortcutIfNeeded();
    // Replacing the text with the default would lose what the user had stored, so it stays even
    // though no combination can be made from it.
    EXPECT_EQ(storedShortcut(), QStringLiteral("Hyper+"));
    EXPECT_EQ(services.toggleClipboardShortcutStatus(), GlobalShortcuts::Status::Inactive);
}

TEST_F(MemoryAppServicesTest, CombinationHeldByAnotherProgramIsReported) {
    // Has to be marked as taken before the registration, since that is when the combination is
    // asked for.
    shortcuts().takenCombinations.insert(QStringLiteral("Super+Shift+V"));
    services.registerToggleClipboardShortcutIfNeeded();
    EXPECT_EQ(services.toggleClipboardShortcutStatus(), GlobalShortcuts::Status::TakenByAnotherProgram);
}

TEST_F(MemoryAppServicesTest, UpdateChecksStartThirtySecondsAfterTheLaunchTasks) {
    services.startLaunchTasks();
    auto& updates = services.updateCheckService();
    // Stops a tenth of a second before the start is due.
    scheduler().advance(AppServices::updateCheckStartDelay - 0.1);
    EXPECT_FALSE(updates.isStarted());
    // Starting the launch tasks again replaces the pending start.
    services.startLaunchTasks();
    // Brings the clock to 30.9 seconds after the first call, past its start time. Nothing may
    // start, because the second call at 29.9 began the wait anew.
    scheduler().advance(1);
    EXPECT_FALSE(updates.isStarted());
    // Now 31 seconds have passed since the second call, so its start has come.
    scheduler().advance(AppServices::updateCheckStartDelay);
    EXPECT_TRUE(updates.isStarted());
}

TEST(FeaturedUpdateDecision, DueOnlyForThisVersionAndWhenNotYetSeen) {
    const FeaturedUpdate update = FeaturedUpdate::current();
    struct Case {
        const char* running;
        std::optional<QString> lastSeen;
        bool due;
    };
    // Due means that the running version has reached the update's version and that this very
    // update was not the last one seen. So 3.1.2 with an older identifier is due, 2.9.9 is not,
    // and an empty version counts as too old.
    const Case cases[] = {
        {"3.0", std::nullopt, true},
        {"3.1.2", QStringLiteral("zelko-cloud-2.0"), true},
        {"3.0", QStringLiteral("zelko-cloud-3.0"), false},
        {"2.9.9", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppServices::isFeaturedUpdateDue(update, QLatin1String(c.running), c.lastSeen), c.due)
            << c.running;
}

TEST_F(MemoryAppServicesTest, QuitSavesTheLimitedHistoryBeforeTerminating) {
    ClipboardViewModel& history = services.clipboardViewModel();
    for (const char* text : {"one", "two", "three"})
        history.insertCapturedText(QLatin1String(text), std::nullopt, std::nullopt);
    // Lets the work scheduled by the three copies run while the history is still unlimited.
    scheduler().runPending();
    // A cap lowered since the last prune applies on the way out.
    defaults().setBool(QLatin1String(retention::unlimitedItemsKey), false);
    // The lowered cap of 2 stands against three entries when quitting begins, so the expected two
    // entries can only come from pruning on the way out.
    defaults().setInteger(QLatin1String(retention::maxItemsKey), 2);
    bool terminated = false;
    // The callback stands for the end of the process, so what has to be saved must be saved before
    // it is called.
    services.quit([&] {
        // Set before the checks, because a failed ASSERT leaves the callback at that point and the
        // test would then also report a missing termination.
        terminated = true;
        // The save is on disk before the process may end: a fresh reader finds it.
        HistoryStore reader(defaults(), services.secureItems(), scheduler().clock());
        const auto saved = reader.loadEntries();
        ASSERT_EQ(saved.size(), 2);
        // The newest entry comes first, so the latest copy is among those kept under the cap.
        EXPECT_EQ(saved.first().content(), QStringLiteral("three"));
    });
    EXPECT_TRUE(terminated);
}

// Quitting takes Smart Paste away while its popup still shows: the popup's dismissal and what the
// user does in it afterwards reach nothing of Smart Paste (the sanitizer would tell).
TEST_F(MemoryAppServicesTest, ASmartPastePopupLeftAfterQuitCallsNothingOfSmartPaste) {
    // Smart Paste is off unless this setting is on, and presentPopup below has to succeed for the
    // test to mean anything.
    defaults().setBool(SmartPasteCoordinator::enabledKey, true);
    ClipboardViewModel& history = services.clipboardViewModel();
    history.insertCapturedText(QStringLiteral("copied"), std::nullopt, std::nullopt);
    scheduler().runPending();
    HistoryPopupViewModel& popup = services.popupViewModel();
    ASSERT_TRUE(
        services.smartPasteCoordinator().presentPopup(QStringLiteral("org.gnome.TextEditor"), false, true));
    ASSERT_TRUE(popup.isVisible());
    // No callback is given, and the process goes on, so the popup can still be used after its
    // owner has let go.
    services.quit(nullptr);
    // An interaction first and then the dismissal, so that both ways back from the popup are tried
    // after quitting.
    popup.handlePointerInteraction();
    popup.dismiss();
    // Runs whatever was still scheduled, in case a delayed call would reach into Smart Paste.
    scheduler().advance(10);
    EXPECT_FALSE(popup.isVisible());
}

TEST(AppServicesSettings, QuitInTheGeneralSettingsSavesACopyMadeJustBefore) {
    bool terminated = false;
    AppServices::Views views;
    // Has to be set before the services are made, as the views are handed over to their
    // constructor.
    views.terminate = [&] { terminated = true; };
    AppServices services(makeMemoryPlatformServices(), views);
    auto& scheduler = dynamic_cast<ManualScheduler&>(services.scheduler());
    // The settings window's own kind of map: each section has a function that builds its pane when
    // asked. The services add the functions, and no pane exists until one is called.
    std::map<SettingsSection, std::function<QObject*(SettingsToastCenter&, QObject*)>> panes;
    services.addSettingsPanes(panes);
    ASSERT_TRUE(panes.contains(SettingsSection::General));
    SettingsToastCenter toasts(scheduler);
    QObject parent;
    // The cast gives null if the section builds another kind of pane, and the check below then
    // ends the test before the pointer is used.
    auto* pane = qobject_cast<GeneralSettingsView*>(panes[SettingsSection::General](toasts, &parent));
    ASSERT_NE(pane, nullptr);

    // Copied, and Quit pressed before the history's own save came round.
    services.clipboardViewModel().insertCapturedText(QStringLiteral("the last copy"), std::nullopt,
                                                     std::nullopt);
    pane->quit();
    EXPECT_TRUE(terminated);
    // Shares only the storage with the running services, so an entry found here was truly saved.
    HistoryStore reader(services.userDefaults(), services.secureItems(), scheduler.clock());
    const auto saved = reader.loadEntries();
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.first().content(), QStringLiteral("the last copy"));
}

// The pane writes the keys the history enforces: an hour of retention set there removes the
// older entry at once and the shorter history is saved.
TEST(AppServicesSettings, AnHourSetInTheFlushDataPaneShortensTheSavedHistory) {
    AppServices services(makeMemoryPlatformServices(), AppServices::Views{});
    auto& scheduler = dynamic_cast<ManualScheduler&>(services.scheduler());
    std::map<SettingsSection, std::function<QObject*(SettingsToastCenter&, QObject*)>> panes;
    services.addSettingsPanes(panes);
    ASSERT_TRUE(panes.contains(SettingsSection::FlushData));
    SettingsToastCenter toasts(scheduler);
    QObject parent;
    auto* pane = qobject_cast<FlushDataSettingsView*>(panes[SettingsSection::FlushData](toasts, &parent));
    ASSERT_NE(pane, nullptr);
    // Both ages are measured from the scheduler's clock and not the system's, since the age limit
    // is judged by the same clock.
    const Date now = scheduler.now();
    services.clipboardViewModel().setEntries(
        {ClipboardEntry(QUuid::createUuid(), QStringLiteral("a minute old"), now - 60),
         ClipboardEntry(QUuid::createUuid(), QStringLiteral("two hours old"), now - 7200)});

    // Brings the stored limits into shape before the unit and the value are set one after the
    // other.
    pane->normalizeStoredLimits();
    // The pane takes the position of the unit in the list of all units, hence the index instead of
    // the enum value.
    pane->setAgeUnit(int(retention::allUnits().indexOf(FlushAgeUnit::hours)));
    // Changing the unit alone removes nothing yet; this shows that the loss below comes from the
    // new value.
    EXPECT_EQ(services.clipboardViewModel().activeEntryCount(), 2);
    // One hour is 3600 seconds: the entry of 7200 seconds goes and the one of 60 seconds stays.
    pane->setMaxAgeValue(1);
    EXPECT_EQ(services.clipboardViewModel().activeEntryCount(), 1);
    // Saving is delayed after a change, so the time has to pass before there is a write to wait
    // for.
    scheduler.advance(ClipboardViewModel::saveDelay);
    // The write may still be under way when the delay is over; reading before it ends could find
    // the longer history.
    services.historyStore().waitForPendingWrites();
    HistoryStore reader(services.userDefaults(), services.secureItems(), scheduler.clock());
    // Collects only entries that are not marked as deleted, because loaded entries may carry that
    // mark and would otherwise spoil the comparison.
    QStringList saved;
    for (const ClipboardEntry& entry : reader.loadEntries())
        if (!entry.isDeleted())
            saved.append(entry.content());
    EXPECT_EQ(saved, QStringList{QStringLiteral("a minute old")});
}

TEST_F(MemoryAppServicesTest, PasteKeyServicesStartWhenThePermissionArrivesAfterLaunch) {
    auto& probe = dynamic_cast<MemoryAccessibilityProbe&>(services.accessibilityProbe());
    // Set before startServices, so that the launch finds the permission missing.
    probe.scriptedStatus = AccessibilityProbe::Status::noXTest;
    // Arming needs this setting as well as the permission. With the setting on, only the
    // permission can explain the unarmed state below.
    services.userDefaults().setBool(FieldSenseCoordinator::enabledKey, true);
    services.startServices();
    EXPECT_FALSE(services.multiPasteCoordinator().hasPasteStackEventTap());
    EXPECT_FALSE(services.fieldSenseCoordinator().isArmed());
    probe.scriptedStatus = AccessibilityProbe::Status::trusted;
    // Called after the grant, and does what the launch had to leave out without starting all
    // services again.
    services.startTrustedPasteServices();
    EXPECT_TRUE(services.multiPasteCoordinator().hasPasteStackEventTap());
    // The tap exists from now on but is switched on only while a paste stack runs.
    EXPECT_FALSE(services.multiPasteCoordinator().isPasteStackEventTapEnabled()) << "no stack runs yet";
    EXPECT_TRUE(services.fieldSenseCoordinator().isArmed());
}

// The popup's banner about pasting stands while pasting cannot work, and its refresh takes it
// away once it can.
TEST_F(MemoryAppServicesTest, ThePermissionBannerStandsWhilePastingCannotWork) {
    auto& probe = dynamic_cast<MemoryAccessibilityProbe&>(services.accessibilityProbe());
    auto& bus = dynamic_cast<MemoryAccessibleElementTree&>(services.accessibleElements());
    const QString id = QStringLiteral("accessibility");
    struct Case {
        AccessibilityProbe::Status status;
        bool fieldSense;
        bool busEnabled;
        bool shown;
    };
    // Without a trusted status the banner always stands in these rows. With it, the element bus
    // matters only while Field Sense is on: trusted with the bus off shows nothing until Field
    // Sense needs the bus.
    const Case cases[] = {
        {AccessibilityProbe::Status::trusted, false, false, false},
        {AccessibilityProbe::Status::trusted, true, true, false},
        {AccessibilityProbe::Status::trusted, true, false, true},
        {AccessibilityProbe::Status::noX11Session, false, true, true},
        {AccessibilityProbe::Status::noXTest, false, true, true},
    };
    for (const Case& c : cases) {
        // Packs the row into one number for the failure message: four times the status, plus 2 for
        // Field Sense, plus 1 for the bus.
        SCOPED_TRACE(int(c.status) * 4 + c.fieldSense * 2 + c.busEnabled);
        probe.scriptedStatus = c.status;
        bus.enabled = c.busEnabled;
        services.userDefaults().setBool(FieldSenseCoordinator::enabledKey, c.fieldSense);
        // The banner is worked out only on a refresh, so the status, the bus and the setting must
        // all be in place first. Rows follow each other on the same services, which also tests
        // that it comes and goes.
        services.refreshPermissionBanner();
        EXPECT_EQ(services.popupBanners().isShown(id), c.shown);
    }
    // Shown, then granted: the banner's own refresh takes it away.
    probe.scriptedStatus = AccessibilityProbe::Status::noX11Session;
    services.refreshPermissionBanner();
    ASSERT_TRUE(services.popupBanners().isShown(id));
    // The banner was asked for many times by now; the same id must not pile up several entries.
    EXPECT_EQ(services.popupBanners().count(), 1);
    probe.scriptedStatus = AccessibilityProbe::Status::trusted;
    // Uses the refresh stored with the banner, not the one of the services, so the banner has to
    // find out by itself that its reason is gone. The bus is still enabled from the last row.
    services.popupBanners().runRefresh(id);
    EXPECT_FALSE(services.popupBanners().isShown(id));
}

} // namespace
} // namespace zelko
