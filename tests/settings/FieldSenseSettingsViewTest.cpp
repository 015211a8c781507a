#include "settings/FieldSenseSettingsView.h"

#include "platform/memory/MemoryUserDefaults.h"
#include "settings/SettingsTestSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace zelko {
namespace {

const QString enabledKey = QStringLiteral("fieldSenseEnabled");
const QString autoDismissKey = QStringLiteral("fieldSenseAutoDismissSeconds");
const QString ignoredKey = QStringLiteral("fieldSenseAdaptiveIgnoredOpenLimit");
const QString windowKey = QStringLiteral("fieldSenseAdaptiveLearningWindowSeconds");
const QString recoveryKey = QStringLiteral("fieldSenseAdaptiveRecoverySeconds");
const QString modeKey = QStringLiteral("fieldSenseAppFilterMode");
const QString rulesKey = QStringLiteral("fieldSenseAppRules");

FieldSenseAppRule rule(const QString& id, const QString& name, bool enabled = true) {
    return FieldSenseAppRule{id, name, QStringLiteral("/usr/share/applications/") + id, enabled};
}

QStringList names(const QList<FieldSenseAppRule>& rules) {
    QStringList result;
    for (const auto& r : rules)
        result.append(r.displayName);
    return result;
}

// Answers the trust test as told and records each call's prompt option.
struct TrustRecorder {
    bool trusted = true;
    QList<bool> calls;
    AccessibilityTrustTest test() {
        return [this](AccessibilityCheck check) {
            calls.append(check == AccessibilityCheck::prompting);
            return trusted;
        };
    }
};

class FieldSenseSettingsViewTest : public SettingsLocaleTest {
protected:
    MemoryUserDefaults defaults;
    TrustRecorder trust;
};

TEST_F(FieldSenseSettingsViewTest, AFreshInstallationShowsTheDefaultsAndAppearingStoresOnlyTheNumbers) {
    FieldSenseSettingsView pane(defaults, trust.test());
    EXPECT_FALSE(pane.fieldSenseEnabled());
    EXPECT_EQ(pane.autoDismissSeconds(), 5);
    EXPECT_TRUE(pane.dismissOnTyping());
    EXPECT_EQ(pane.ignoredOpenLimitText(), QStringLiteral("3x"));
    EXPECT_EQ(pane.learningWindowSeconds(), 60);
    EXPECT_EQ(pane.recoverySeconds(), 120);
    EXPECT_EQ(pane.filterMode(), QStringLiteral("off"));
    EXPECT_EQ(pane.modeDescription(), QStringLiteral("Field Sense works in every supported app."));
    EXPECT_FALSE(pane.appeared());

    pane.handleAppear();
    EXPECT_TRUE(pane.appeared());
    EXPECT_TRUE(pane.appRules().isEmpty());
    EXPECT_EQ(defaults.integerValue(autoDismissKey), 5);
    EXPECT_EQ(defaults.integerValue(ignoredKey), 3);
    EXPECT_EQ(defaults.integerValue(windowKey), 60);
    EXPECT_EQ(defaults.integerValue(recoveryKey), 120);
    for (const auto& untouched : {enabledKey, QStringLiteral("fieldSenseDismissOnTyping"), modeKey, rulesKey})
        EXPECT_FALSE(defaults.contains(untouched)) << untouched.toStdString();
    EXPECT_TRUE(trust.calls.isEmpty()) << "switched off: nothing to ask";
}

TEST_F(FieldSenseSettingsViewTest, AppearingClampsEachNumberIntoItsRangeAndWritesItBack) {
    struct Case {
        QString key;
        DefaultsValue stored;
        qint64 written;
    };
    const Case cases[] = {
        {autoDismissKey, qint64(0), 1},
        {autoDismissKey, qint64(11), 10},
        {autoDismissKey, qint64(-4), 1},
        {autoDismissKey, qint64(7), 7},
        {ignoredKey, qint64(0), 1},
        {ignoredKey, qint64(25), 10},
        {windowKey, qint64(2), 5},
        {windowKey, qint64(301), 300},
        {recoveryKey, qint64(4), 5},
        {recoveryKey, qint64(1000000), 300},
        // A whole number written as a floating-point value counts; anything else is the default.
        {windowKey, 90.0, 90},
        {windowKey, 90.5, 60},
        {recoveryKey, QStringLiteral("7"), 120},
        {autoDismissKey, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + " " + std::to_string(c.written));
        MemoryUserDefaults store;
        store.setValue(c.key, c.stored);
        FieldSenseSettingsView pane(store, trust.test());
        pane.handleAppear();
        EXPECT_EQ(store.integerValue(c.key), c.written);
    }
}

TEST_F(FieldSenseSettingsViewTest, TheAdaptiveTagsShowClampedValuesAndAutoDismissTheStoredOne) {
    defaults.setInteger(ignoredKey, 25);
    defaults.setInteger(windowKey, 2);
    defaults.setInteger(recoveryKey, 301);
    defaults.setInteger(autoDismissKey, 0);
    FieldSenseSettingsView pane(defaults, trust.test());
    EXPECT_EQ(pane.ignoredOpenLimitText(), QStringLiteral("10x"));
    EXPECT_EQ(pane.learningWindowSeconds(), 5);
    EXPECT_EQ(pane.recoverySeconds(), 300);
    EXPECT_EQ(pane.autoDismissSeconds(), 0); // until the appear step corrects it
    pane.handleAppear();
    EXPECT_EQ(pane.autoDismissSeconds(), 1);
}

TEST_F(FieldSenseSettingsViewTest, SlidersStoreTheNearestWholeNumberOnlyOnARealChange) {
    FieldSenseSettingsView pane(defaults, trust.test());
    pane.handleAppear();
    struct Case {
        void (FieldSenseSettingsView::*set)(double);
        QString key;
        double value;
        qint64 stored;
    };
    const Case cases[] = {
        {&FieldSenseSettingsView::setAutoDismissSliderValue, autoDismissKey, 3.4, 3},
        {&FieldSenseSettingsView::setAutoDismissSliderValue, autoDismissKey, 3.5, 4},
        {&FieldSenseSettingsView::setAutoDismissSliderValue, autoDismissKey, 9.9999, 10},
        {&FieldSenseSettingsView::setIgnoredOpenLimitSliderValue, ignoredKey, 1.5, 2},
        {&FieldSenseSettingsView::setLearningWindowSliderValue, windowKey, 145.0, 145},
        {&FieldSenseSettingsView::setRecoverySliderValue, recoveryKey, 299.5, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + " " + std::to_string(c.value));
        (pane.*c.set)(c.value);
        EXPECT_EQ(defaults.integerValue(c.key), c.stored);
    }

    // A drag reports the same whole number many times: one write, one restart of Field Sense.
    int writes = 0;
    QObject::connect(&defaults, &UserDefaults::changed,
                     [&](const QString& key) { writes += key == windowKey; });
    for (const double value : {145.2, 144.8, 145.0, 150.0, 150.3})
        pane.setLearningWindowSliderValue(value);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(defaults.integerValue(windowKey), 150);
    pane.setLearningWindowSliderValue(std::nan(""));
    EXPECT_EQ(defaults.integerValue(windowKey), 150);
}

TEST_F(FieldSenseSettingsViewTest, OnlyTheExactModeTextsCountAndChoosingAModeStoresItsRawValue) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("whitelist"), QStringLiteral("whitelist")},
        {QStringLiteral("blacklist"), QStringLiteral("blacklist")},
        {QStringLiteral("Whitelist"), QStringLiteral("off")},
        {QStringLiteral("BLACKLIST"), QStringLiteral("off")},
        {QStringLiteral(" whitelist"), QStringLiteral("off")},
        {QString(), QStringLiteral("off")},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored.toStdString());
        MemoryUserDefaults store;
        store.setString(modeKey, stored);
        FieldSenseSettingsView pane(store, trust.test());
        pane.handleAppear();
        EXPECT_EQ(pane.filterMode(), shown);
        EXPECT_EQ(store.stringValue(modeKey), stored) << "an unknown text stays until a mode is chosen";
    }

    FieldSenseSettingsView pane(defaults, trust.test());
    defaults.setString(modeKey, QStringLiteral("Whitelist"));
    pane.setFilterMode(QStringLiteral("whitelist"));
    EXPECT_EQ(defaults.stringValue(modeKey), QStringLiteral("whitelist"));
    EXPECT_EQ(pane.modeDescription(), QStringLiteral("Field Sense only works in the apps enabled below."));
    pane.setFilterMode(QStringLiteral("blacklist"));
    EXPECT_EQ(pane.modeDescription(), QStringLiteral("Field Sense stays off in the apps enabled below."));
    pane.setFilterMode(QStringLiteral("nonsense"));
    EXPECT_EQ(defaults.stringValue(modeKey), QStringLiteral("blacklist"));
}

TEST_F(FieldSenseSettingsViewTest, RulesShowSortedByNameWhileTheStoredOrderIsTheEditors) {
    const QList<FieldSenseAppRule> stored{rule(QStringLiteral("b.desktop"), QStringLiteral("beta")),
                                          rule(QStringLiteral("a.desktop"), QStringLiteral("Alpha")),
                                          rule(QStringLiteral("g.desktop"), QStringLiteral("gamma")),
                                          rule(QStringLiteral("g2.desktop"), QStringLiteral("Gamma"), false)};
    const QString text = FieldSenseAppRule::encodeList(stored);
    defaults.setString(rulesKey, text);
    FieldSenseSettingsView pane(defaults, trust.test());
    pane.handleAppear();
    // "gamma" and "Gamma" differ only in letter case: they keep their stored order.
    EXPECT_EQ(names(pane.appRules()), (QStringList{"Alpha", "beta", "gamma", "Gamma"}));
    EXPECT_EQ(pane.appRules()[3].bundleIdentifier, QStringLiteral("g2.desktop"));
    EXPECT_EQ(defaults.stringValue(rulesKey), text) << "showing never rewrites the stored order";

    // The editor's list is stored in its order, and the shown list follows the stored text.
    const QList<FieldSenseAppRule> edited{rule(QStringLiteral("z.desktop"), QStringLiteral("zeta")),
                                          rule(QStringLiteral("a.desktop"), QStringLiteral("Alpha"))};
    pane.setAppRules(edited);
    EXPECT_EQ(defaults.stringValue(rulesKey), FieldSenseAppRule::encodeList(edited));
    EXPECT_EQ(names(pane.appRules()), (QStringList{"Alpha", "zeta"}));

    // A change from elsewhere is shown too.
    defaults.setString(rulesKey, FieldSenseAppRule::encodeList({rule(QStringLiteral("o.desktop"), "omega")}));
    EXPECT_EQ(names(pane.appRules()), QStringList{"omega"});
}

TEST_F(FieldSenseSettingsViewTest, UnreadableRulesShowAnEmptyListAndStayStoredUntilEdited) {
    for (const QString& text :
         {QStringLiteral("not json"), QStringLiteral("[{\"displayName\": 3}]"), QStringLiteral("{}")}) {
        SCOPED_TRACE(text.toStdString());
        MemoryUserDefaults store;
        store.setString(rulesKey, text);
        FieldSenseSettingsView pane(store, trust.test());
        pane.handleAppear();
        EXPECT_TRUE(pane.appRules().isEmpty());
        EXPECT_EQ(store.stringValue(rulesKey), text);
        pane.setAppRules(QList<FieldSenseAppRule>{rule(QStringLiteral("a.desktop"), QStringLiteral("A"))});
        EXPECT_EQ(FieldSenseAppRule::decodeList(*store.stringValue(rulesKey)).size(), 1);
    }
}

TEST_F(FieldSenseSettingsViewTest, SwitchingOnPromptsOnlyWhenTheSilentTestFails) {
    struct Case {
        bool trusted;
        QList<bool> calls;
        bool waits;
    };
    for (const auto& c : {Case{true, {false}, false}, Case{false, {false, true}, true}}) {
        SCOPED_TRACE(c.trusted);
        MemoryUserDefaults store;
        TrustRecorder recorder;
        recorder.trusted = c.trusted;
        FieldSenseSettingsView pane(store, recorder.test());
        pane.handleAppear();
        EXPECT_TRUE(recorder.calls.isEmpty());

        pane.setFieldSenseEnabled(true);
        EXPECT_EQ(store.boolValue(enabledKey), true);
        EXPECT_EQ(recorder.calls, c.calls);
        EXPECT_EQ(pane.waitsForAccessibility(), c.waits);

        recorder.calls.clear();
        pane.setFieldSenseEnabled(false);
        EXPECT_TRUE(recorder.calls.isEmpty()) << "switching off asks nothing";
        EXPECT_FALSE(pane.waitsForAccessibility());

        pane.setFieldSenseEnabled(true);
        EXPECT_EQ(recorder.calls, c.calls) << "each time it is switched on";
    }
}

TEST_F(FieldSenseSettingsViewTest, APaneShownWhileFieldSenseWaitsSaysSoWithoutPrompting) {
    defaults.setBool(enabledKey, true);
    trust.trusted = false;
    FieldSenseSettingsView pane(defaults, trust.test());
    pane.handleAppear();
    EXPECT_TRUE(pane.waitsForAccessibility());
    EXPECT_EQ(trust.calls, QList<bool>{false});
}

TEST_F(FieldSenseSettingsViewTest, SwitchesWriteTheirKeysAndAnEqualValueWritesNothing) {
    FieldSenseSettingsView pane(defaults, trust.test());
    pane.setDismissOnTyping(true);
    pane.setFieldSenseEnabled(false);
    EXPECT_TRUE(defaults.keys().isEmpty());
    pane.setDismissOnTyping(false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("fieldSenseDismissOnTyping")), false);
    EXPECT_FALSE(pane.dismissOnTyping());
}

} // namespace
} // namespace zelko
