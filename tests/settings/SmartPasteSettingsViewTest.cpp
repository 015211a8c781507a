#include "settings/SmartPasteSettingsView.h"

#include "foundation/Scheduler.h"
#include "platform/memory/MemoryInstalledApplications.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "settings/FieldSenseSettingsView.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsToastCenter.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

const QString enabledKey = QStringLiteral("smartPasteEnabled");
const QString holdKey = QStringLiteral("smartPasteHoldOriginalPaste");
const QString skipKey = QStringLiteral("smartPasteSkipPinnedItems");
const QString autoDismissKey = QStringLiteral("smartPasteAutoDismissSeconds");
const QString modeKey = QStringLiteral("smartPasteAppFilterMode");
const QString rulesKey = QStringLiteral("smartPasteAppRules");

class SmartPasteSettingsViewTest : public SettingsLocaleTest {
protected:
    AccessibilityTrustTest trustTest() {
        return [this](AccessibilityCheck check) {
            trustCalls.append(check == AccessibilityCheck::prompting);
            return trusted;
        };
    }
    MemoryUserDefaults defaults;
    bool trusted = true;
    QList<bool> trustCalls;
};

TEST_F(SmartPasteSettingsViewTest, AFreshInstallationShowsSmartPasteOffAndStoresOnlyTheTime) {
    SmartPasteSettingsView pane(defaults, trustTest());
    pane.handleAppear();
    EXPECT_FALSE(pane.smartPasteEnabled());
    EXPECT_FALSE(pane.holdOriginalPaste());
    EXPECT_FALSE(pane.skipPinnedItems());
    EXPECT_EQ(pane.autoDismissSeconds(), 5);
    EXPECT_EQ(pane.filterMode(), QStringLiteral("off"));
    EXPECT_EQ(pane.modeDescription(), QStringLiteral("Smart Paste can trigger in every app."));
    EXPECT_TRUE(pane.appRules().isEmpty());
    EXPECT_EQ(defaults.keys(), QStringList{autoDismissKey});
    EXPECT_EQ(defaults.integerValue(autoDismissKey), 5);
}

TEST_F(SmartPasteSettingsViewTest, AutoDismissIsClampedOnAppearAndTheSliderStoresWholeSeconds) {
    for (const auto& [stored, written] : {std::pair<qint64, qint64>{0, 1}, {30, 10}, {-2, 1}, {6, 6}}) {
        SCOPED_TRACE(stored);
        MemoryUserDefaults store;
        store.setInteger(autoDismissKey, stored);
        SmartPasteSettingsView pane(store, trustTest());
        EXPECT_EQ(pane.autoDismissSeconds(), stored) << "the badge shows what is stored";
        pane.handleAppear();
        EXPECT_EQ(store.integerValue(autoDismissKey), written);
        EXPECT_EQ(pane.autoDismissSeconds(), written);
    }

    SmartPasteSettingsView pane(defaults, trustTest());
    pane.handleAppear();
    for (const auto& [value, stored] : {std::pair<double, qint64>{2.49, 2}, {2.5, 3}, {9.5, 10}, {1.0, 1}}) {
        pane.setAutoDismissSliderValue(value);
        EXPECT_EQ(defaults.integerValue(autoDismissKey), stored) << value;
        EXPECT_EQ(pane.autoDismissSeconds(), stored);
    }
}

TEST_F(SmartPasteSettingsViewTest, TheModeAndItsSentenceFollowTheExactStoredText) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"whitelist", "whitelist", "Smart Paste only triggers in the apps enabled below."},
        {"blacklist", "blacklist", "Smart Paste never triggers in the apps enabled below."},
        {"Blacklist", "off", "Smart Paste can trigger in every app."},
        {"everywhere", "off", "Smart Paste can trigger in every app."},
    };
    for (const auto& [stored, mode, sentence] : cases) {
        SCOPED_TRACE(stored.toStdString());
        MemoryUserDefaults store;
        store.setString(modeKey, stored);
        SmartPasteSettingsView pane(store, trustTest());
        EXPECT_EQ(pane.filterMode(), mode);
        EXPECT_EQ(pane.modeDescription(), sentence);
        pane.setFilterMode(QStringLiteral("whitelist"));
        EXPECT_EQ(store.stringValue(modeKey), QStringLiteral("whitelist"));
    }
}

TEST_F(SmartPasteSettingsViewTest, EveryRuleEditIsStoredAtOnceAndShownInNameOrder) {
    defaults.setString(rulesKey, QStringLiteral("[not json"));
    SmartPasteSettingsView pane(defaults, trustTest());
    pane.handleAppear();
    EXPECT_TRUE(pane.appRules().isEmpty());

    const QList<FieldSenseAppRule> added{
        {"org.gnome.gedit.desktop", "gedit", "/usr/share/applications/a", true},
        {"xterm.desktop", "XTerm", "/usr/share/applications/b", true},
        {"firefox-esr.desktop", "Firefox ESR", "/usr/share/applications/c", false}};
    pane.setAppRules(added);
    EXPECT_EQ(defaults.stringValue(rulesKey), FieldSenseAppRule::encodeList(added));
    QStringList shown;
    for (const auto& rule : pane.appRules())
        shown.append(rule.displayName);
    EXPECT_EQ(shown, (QStringList{"Firefox ESR", "gedit", "XTerm"}));

    // Through the view's list form too.
    auto list = pane.appRulesList();
    list.removeFirst();
    pane.setAppRules(list);
    EXPECT_EQ(FieldSenseAppRule::decodeList(*defaults.stringValue(rulesKey)).size(), 2);
    EXPECT_EQ(pane.appRules().first().displayName, QStringLiteral("gedit"));
}

TEST_F(SmartPasteSettingsViewTest, TheNoteFollowsHoldOriginalPasteAlsoWhileSmartPasteIsOff) {
    SmartPasteSettingsView pane(defaults, trustTest());
    EXPECT_TRUE(pane.pasteNote().startsWith(QStringLiteral("Zelko lets the original paste happen first.")));
    pane.setHoldOriginalPaste(true);
    EXPECT_FALSE(pane.smartPasteEnabled());
    EXPECT_EQ(defaults.boolValue(holdKey), true);
    EXPECT_TRUE(pane.pasteNote().startsWith(QStringLiteral("Safe mode is active.")));
    EXPECT_TRUE(pane.pasteNote().contains(QStringLiteral("Ctrl+Z")));

    pane.setSkipPinnedItems(true);
    EXPECT_EQ(defaults.boolValue(skipKey), true);
}

TEST_F(SmartPasteSettingsViewTest, SwitchingOnAsksOnlyWhenUntrustedAndSwitchingOffNever) {
    for (const bool isTrusted : {true, false}) {
        SCOPED_TRACE(isTrusted);
        MemoryUserDefaults store;
        trusted = isTrusted;
        trustCalls.clear();
        SmartPasteSettingsView pane(store, trustTest());
        pane.handleAppear();
        pane.setSmartPasteEnabled(true);
        EXPECT_EQ(store.boolValue(enabledKey), true);
        const QList<bool> expected = isTrusted ? QList<bool>{false} : QList<bool>{false, true};
        EXPECT_EQ(trustCalls, expected);
        trustCalls.clear();
        pane.setSmartPasteEnabled(false);
        EXPECT_TRUE(trustCalls.isEmpty());
    }
}

// The card's editor works on the pane's own filter: its writes land in the pane's keys, an
// outside change reaches it, and it takes input only while the feature lets it.
TEST_F(SmartPasteSettingsViewTest, TheTriggerAppsEditorSharesThePanesFilterAndFollowsTheSwitch) {
    ManualScheduler scheduler;
    SettingsToastCenter toasts(scheduler);
    MemoryInstalledApplications apps;
    apps.list = {{QStringLiteral("xterm"), QStringLiteral("XTerm"), QString(),
                  QStringLiteral("/usr/share/applications/xterm.desktop")},
                 {QStringLiteral("org.gnome.gedit"), QStringLiteral("gedit"), QString(),
                  QStringLiteral("/usr/share/applications/org.gnome.gedit.desktop")}};
    SmartPasteSettingsView smartPaste(defaults, trustTest());
    FieldSenseSettingsView fieldSense(defaults, trustTest());
    smartPaste.makeAppFilterEditor(apps, toasts);
    fieldSense.makeAppFilterEditor(apps, toasts);
    smartPaste.handleAppear();
    fieldSense.handleAppear();
    AppRuleFilterEditor& editor = *smartPaste.appFilterEditor();
    EXPECT_EQ(editor.title(), QStringLiteral("Trigger Apps"));
    EXPECT_EQ(fieldSense.appFilterEditor()->title(), QStringLiteral("App Filter"));

    // Off: Smart Paste's editor is inert; Field Sense's filter can be edited all the same.
    EXPECT_FALSE(editor.isEnabled());
    editor.addApp(QStringLiteral("xterm"));
    EXPECT_FALSE(defaults.stringValue(rulesKey).has_value());
    EXPECT_TRUE(fieldSense.appFilterEditor()->isEnabled());

    smartPaste.setSmartPasteEnabled(true);
    EXPECT_TRUE(editor.isEnabled());
    editor.addApp(QStringLiteral("xterm"));
    editor.addApp(QStringLiteral("org.gnome.gedit"));
    QStringList shown;
    for (const auto& rule : smartPaste.appRules())
        shown.append(rule.displayName);
    EXPECT_EQ(shown, (QStringList{"gedit", "XTerm"}));
    EXPECT_EQ(FieldSenseAppRule::decodeList(*defaults.stringValue(rulesKey)).size(), 2);
    EXPECT_EQ(editor.statusMessage(), QStringLiteral("gedit added."));
    editor.setMode(static_cast<int>(FieldSenseAppFilterMode::blacklist));
    EXPECT_EQ(defaults.stringValue(modeKey), QStringLiteral("blacklist"));
    EXPECT_EQ(editor.modeDescription(),
              QStringLiteral("Smart Paste never triggers in the apps enabled below."));
    // Field Sense's filter has keys of its own.
    EXPECT_TRUE(fieldSense.appRules().isEmpty());

    // Written elsewhere: the editor shows the new list and mode.
    defaults.setString(rulesKey, QStringLiteral("[]"));
    defaults.setString(modeKey, QStringLiteral("whitelist"));
    EXPECT_TRUE(editor.rules().isEmpty());
    EXPECT_EQ(editor.mode(), FieldSenseAppFilterMode::whitelist);

    smartPaste.setSmartPasteEnabled(false);
    EXPECT_FALSE(editor.isEnabled());
}

} // namespace
} // namespace zelko
