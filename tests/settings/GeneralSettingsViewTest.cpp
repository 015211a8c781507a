#include "settings/GeneralSettingsView.h"

#include "SettingsTestSupport.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryInstalledApplications.h"
#include "platform/memory/MemoryLoginItem.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "settings/AppLanguageSettingsCard.h"
#include "settings/AppRuleFilterEditor.h"
#include "settings/SettingsToastCenter.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

class GeneralPaneTest : public SettingsLocaleTest {
protected:
    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    SettingsToastCenter toasts{scheduler};
    MemoryLoginItem loginItem;
    MemoryInstalledApplications apps;
    QString language = QStringLiteral("system");
    int quits = 0;

    // The pane keeps using the fixture's members, so it must not outlive the test. The shortcut
    // callbacks are left empty because no test here touches that card. The language callbacks
    // stand for the controller by reading and writing a plain string.
    std::unique_ptr<GeneralSettingsView> makePane() {
        return std::make_unique<GeneralSettingsView>(GeneralSettingsView::Dependencies{
            defaults, toasts, loginItem, apps, GlobalShortcutSettingsView::Dependencies{},
            [this] { return language; }, [this](const QString& value) { language = value; },
            [this] { ++quits; }});
    }
    // Stays empty while the flag was never written, which is different from a stored false.
    std::optional<bool> storedLaunchFlag() const {
        return defaults.boolValue(GeneralSettingsView::launchAtLoginKey);
    }
};

TEST_F(GeneralPaneTest, LaunchAtLoginFollowsTheDesktopAndWritesTheFlag) {
    // Set before the pane exists: building it reads the desktop's state and writes the flag to
    // match, though no one has touched the switch.
    loginItem.current = LoginItem::Status::Enabled;
    auto pane = makePane();
    EXPECT_TRUE(pane->launchAtLogin());
    EXPECT_EQ(storedLaunchFlag(), true);
    pane->setLaunchAtLogin(false);
    EXPECT_EQ(loginItem.current, LoginItem::Status::NotRegistered);
    EXPECT_EQ(storedLaunchFlag(), false);
    EXPECT_FALSE(toasts.hasMessage());

    // Held back by the desktop: on until the pane is shown again.
    loginItem.statusAfterEnable = LoginItem::Status::NotFound;
    // Enabling succeeds here, but the status afterwards is NotFound. The switch and the flag
    // follow the user's choice for now.
    pane->setLaunchAtLogin(true);
    EXPECT_TRUE(pane->launchAtLogin());
    EXPECT_EQ(storedLaunchFlag(), true);
    // Reads the status again, and now the desktop's answer wins over the user's choice, in the
    // flag as well.
    pane->refreshLaunchAtLogin();
    EXPECT_FALSE(pane->launchAtLogin());
    EXPECT_EQ(storedLaunchFlag(), false);
}

TEST_F(GeneralPaneTest, AFailedChangeIsShownAndTheSwitchGoesBackAfterOneMoreRound) {
    auto pane = makePane();
    loginItem.failure = QStringLiteral("Zelko couldn't write its autostart entry.");
    // Reset after the pane is built, so that only changes caused by the switch are counted.
    loginItem.changes = 0;
    // Enabling fails, so the pane sets the switch back to off. That is a change as well and asks
    // the login item once more, which makes two. A failure of this second request must not set the
    // switch back again.
    pane->setLaunchAtLogin(true);
    EXPECT_FALSE(pane->launchAtLogin());
    EXPECT_EQ(storedLaunchFlag(), false);
    // The user's change, then the restored value's once: never a loop.
    EXPECT_EQ(loginItem.changes, 2);
    ASSERT_TRUE(toasts.hasMessage());
    EXPECT_EQ(toasts.message()->text, *loginItem.failure);
    EXPECT_EQ(toasts.message()->style, SettingsToastStyle::Error);
}

TEST_F(GeneralPaneTest, TheMenuBarIconSwitchWritesItsKeyAndQuitGoesToTheShell) {
    auto pane = makePane();
    // With nothing stored the icon is shown.
    EXPECT_TRUE(pane->showsMenuBarIcon());
    pane->setShowsMenuBarIcon(false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("showsMenuBarIcon")), false);
    EXPECT_FALSE(pane->showsMenuBarIcon());
    pane->quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(GeneralPaneTest, TheCaptureFilterStoresTheEditorsOrderAndShowsItSorted) {
    const QString rulesKey = QStringLiteral("clipboardCaptureAppRules");
    const QString modeKey = QStringLiteral("clipboardCaptureAppFilterMode");
    defaults.setString(
        rulesKey, FieldSenseAppRule::encodeList({{"z", "zeta", "/z", true}, {"a", "Alpha", "/a", true}}));
    defaults.setString(modeKey, QStringLiteral("Whitelist"));
    auto pane = makePane();
    auto& editor = pane->captureFilter();
    auto shownNames = [&] {
        QStringList names;
        for (const auto& rule : pane->captureRules())
            names.append(rule.displayName);
        return names;
    };
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "zeta"}));
    // A mode that differs only in case is off, and says so.
    EXPECT_EQ(editor.mode(), FieldSenseAppFilterMode::off);
    EXPECT_EQ(editor.modeDescription(), QStringLiteral("Zelko captures copies from every app."));
    // The editor takes the mode as a number, so the enum is cast.
    editor.setMode(static_cast<int>(FieldSenseAppFilterMode::blacklist));
    EXPECT_EQ(defaults.stringValue(modeKey), QStringLiteral("blacklist"));
    EXPECT_EQ(editor.modeDescription(), QStringLiteral("Zelko ignores copies from the apps enabled below."));

    // Written elsewhere in another order: stored as written, shown sorted.
    const QList<FieldSenseAppRule> unsorted{{"z", "zeta", "/z", true}, {"b", "beta", "/b", true}};
    defaults.setString(rulesKey, FieldSenseAppRule::encodeList(unsorted));
    // The pane already exists and sees the outside write, but it sorts only what it shows. Writing
    // the sorted list back would change the order chosen elsewhere.
    EXPECT_EQ(FieldSenseAppRule::decodeList(*defaults.stringValue(rulesKey)), unsorted);
    EXPECT_EQ(shownNames(), (QStringList{"beta", "zeta"}));

    defaults.setString(rulesKey, QStringLiteral("not json"));
    // A list that cannot be read counts as empty, but the stored text is left alone and not
    // overwritten with an empty list.
    EXPECT_TRUE(pane->captureRules().isEmpty());
    EXPECT_EQ(defaults.stringValue(rulesKey), QStringLiteral("not json"));
}

TEST_F(GeneralPaneTest, AnAddThroughTheEditorWritesTheGivenOrderThenTheSortedOne) {
    apps.list = {{QStringLiteral("org.test.Secret"), QStringLiteral("Secret"), QString(),
                  QStringLiteral("/s.desktop")}};
    defaults.setString(QStringLiteral("clipboardCaptureAppRules"),
                       FieldSenseAppRule::encodeList({{"z", "Zeta", "/z", true}}));
    auto pane = makePane();
    QStringList storedTexts;
    // Listens to every write, because reading the store at the end would show only the last one.
    QObject::connect(&defaults, &UserDefaults::changed, &defaults, [&](const QString& key) {
        if (key == QLatin1String("clipboardCaptureAppRules"))
            storedTexts.append(*defaults.stringValue(key));
    });
    // The new rule is first appended, giving Zeta, Secret, and then the sorted list is written,
    // giving Secret, Zeta. The pane's own list must agree with the second.
    pane->captureFilter().addApp(QStringLiteral("org.test.Secret"));
    ASSERT_EQ(storedTexts.size(), 2);
    EXPECT_EQ(FieldSenseAppRule::decodeList(storedTexts[0]).first().bundleIdentifier, QStringLiteral("z"));
    EXPECT_EQ(FieldSenseAppRule::decodeList(storedTexts[1]).first().bundleIdentifier,
              QStringLiteral("org.test.Secret"));
    EXPECT_EQ(pane->captureRules().first().displayName, QStringLiteral("Secret"));
}

TEST_F(GeneralPaneTest, TheLanguageCardListsSixChoicesAndSwitchesThroughTheController) {
    auto pane = makePane();
    auto* card = qobject_cast<AppLanguageSettingsCard*>(pane->language());
    ASSERT_NE(card, nullptr);
    // Asks the card for its options on each call, so the same helper shows the labels after a
    // change of language.
    auto labels = [&] {
        QStringList list;
        for (const auto& option : card->options())
            list.append(option.toMap().value(QStringLiteral("label")).toString());
        return list;
    };
    EXPECT_EQ(labels(), (QStringList{"System Default", "English", "Português (Brasil)", "Español", "Français",
                                     "Русский"}));
    // Choosing the entry that is already selected must leave the setting as it is.
    card->select(QStringLiteral("system"));
    EXPECT_EQ(language, QStringLiteral("system"));
    card->select(QStringLiteral("fr"));
    EXPECT_EQ(language, QStringLiteral("fr"));
    EXPECT_EQ(card->selectionLabel(), QStringLiteral("Français"));

    useLocale(QStringLiteral("fr_FR"));
    const auto french = labels();
    // The first label is a translated text and follows the locale. The last is the language's own
    // name and stays in Russian, so that its speakers can find it from any language.
    EXPECT_NE(french.first(), QStringLiteral("System Default"));
    EXPECT_EQ(french.mid(1), labels().mid(1));
    EXPECT_EQ(french.last(), QStringLiteral("Русский"));
}

} // namespace
} // namespace zelko
