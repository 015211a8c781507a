// The General pane's view: every card drawn, in both appearances and in English and Russian,
// and the controls wired to the pane.
#include "SettingsTestSupport.h"
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryInstalledApplications.h"
#include "platform/memory/MemoryLoginItem.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "settings/AppRuleFilterEditor.h"
#include "settings/CapturePrivacySettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/SettingsToastCenter.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The stores are members, so they outlive a pane built in a test body, and a test reads the result
// of a click straight from them. A test calls makePane first, then load, then works the controls
// through the harness.
class GeneralPaneViewTest : public SettingsLocaleTest {
protected:
    std::unique_ptr<GeneralSettingsView> makePane() {
        // Filled before the pane is built, so the identifier that the drawing test adds as a
        // filter rule belongs to an installed application.
        apps.list = {{QStringLiteral("org.keepassxc.KeePassXC"), QStringLiteral("KeePassXC"), QString(),
                      QStringLiteral("/usr/share/applications/org.keepassxc.KeePassXC.desktop")}};
        // The four empty callbacks are those for storing, suspending and resuming the grab, and
        // asking about a conflict. The recorder has to start without them, as the last test does.
        return std::make_unique<GeneralSettingsView>(GeneralSettingsView::Dependencies{
            defaults, toasts, loginItem, apps,
            GlobalShortcutSettingsView::Dependencies{
                [] { return KeyCombination::fromText(QStringLiteral("Super+Shift+V")); },
                {},
                {},
                {},
                {},
                KeyCombination{KeyCombination::Super | KeyCombination::Shift, QStringLiteral("V")},
                nullptr},
            [] { return QStringLiteral("system"); }, [](const QString&) {}, [this] { ++quits; }});
    }
    // The pane goes to QML as a plain pointer, so it has to outlive the harness. The tests declare
    // it first, which destroys it last.
    QQuickItem* load(QmlViewHarness& harness, GeneralSettingsView& pane) {
        QQuickItem* root =
            harness.load(QStringLiteral("GeneralSettingsView"),
                         {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(&pane)}}, QSize(588, 1900));
        // The cards' entrance has ended.
        for (int i = 0; i < 10; ++i) {
            harness.render();
            test::runEventLoopFor(60);
        }
        return root;
    }

    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    SettingsToastCenter toasts{scheduler};
    MemoryLoginItem loginItem;
    MemoryInstalledApplications apps;
    // Counts the quit requests, so that clicking Quit leaves the test process running.
    int quits = 0;
};

TEST_F(GeneralPaneViewTest, DrawsEveryCardInBothAppearancesAndLanguages) {
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            // Set before the pane and its QML exist, so their first texts are already in this
            // language.
            useLocale(locale);
            auto pane = makePane();
            // One rule and two extensions make the filter and privacy cards draw their filled
            // state.
            pane->captureFilter().addApp(QStringLiteral("org.keepassxc.KeePassXC"));
            pane->privacy().commitDraft(CapturePrivacySettingsView::Extensions, QStringLiteral("zip, dmg"));
            QmlViewHarness harness(dark);
            QQuickItem* root = load(harness, *pane);
            ASSERT_NE(root, nullptr);
            for (const char* card : {"languageCard", "launchAtLoginCard", "menuBarIconCard", "shortcutCard",
                                     "categoriesCard", "captureFilterCard", "privacyCard"}) {
                QQuickItem* item = harness.item(QLatin1String(card));
                // The height tells a drawn card from a collapsed one, and the opacity fails for a
                // card whose fade has stopped halfway.
                EXPECT_GT(item->height(), 40) << card;
                EXPECT_NEAR(item->opacity(), 1.0, 0.01) << card;
            }
            // The chosen language is shown whole, not cut to "System Def…".
            auto* menuText =
                harness.item(QStringLiteral("languageMenu"))->property("contentItem").value<QQuickItem*>();
            // A QML Text sets truncated when it has elided its content.
            EXPECT_FALSE(menuText->property("truncated").toBool())
                << menuText->property("text").toString().toStdString();
            harness.saveScreenshot(
                QStringLiteral("general-pane-%1-%2")
                    .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), locale.left(2)));
        }
    }
}

TEST_F(GeneralPaneViewTest, HidingTheTrayIconShowsTheHintWithQuit) {
    auto pane = makePane();
    QmlViewHarness harness;
    load(harness, *pane);
    EXPECT_FALSE(harness.item(QStringLiteral("menuBarIconHint"))->isVisible());
    harness.click(harness.item(QStringLiteral("menuBarIconSwitch")));
    // The stored value is optional, so a key that was never written fails here just as true does.
    EXPECT_EQ(defaults.boolValue(QStringLiteral("showsMenuBarIcon")), false);
    // The hint has only now become visible. A frame is drawn before its button is clicked, so that
    // the click uses the new layout.
    harness.render();
    EXPECT_TRUE(harness.item(QStringLiteral("menuBarIconHint"))->isVisible());
    harness.click(harness.item(QStringLiteral("quitButton")));
    EXPECT_EQ(quits, 1);
}

TEST_F(GeneralPaneViewTest, TheSwitchesAndTheRecorderReachThePane) {
    auto pane = makePane();
    QmlViewHarness harness;
    load(harness, *pane);
    harness.click(harness.item(QStringLiteral("launchAtLoginSwitch")));
    // The pane's own reading and the login item behind it are both checked, so a switch that
    // changes only its look fails.
    EXPECT_TRUE(pane->launchAtLogin());
    EXPECT_EQ(loginItem.current, LoginItem::Status::Enabled);
    harness.click(harness.item(QStringLiteral("shortcutRecorder")));
    EXPECT_TRUE(pane->shortcut().isRecording());
    harness.render();
    EXPECT_EQ(harness.property(QStringLiteral("recorderText"), "text").toString(),
              QStringLiteral("Press shortcut"));
    harness.saveScreenshot(QStringLiteral("general-pane-recording"));
}

} // namespace
} // namespace zelko
