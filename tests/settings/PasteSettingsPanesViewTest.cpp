// The panes of the paste helpers as drawn: every section in both appearances and in English and
// Russian, and the controls wired to their settings.
#include "SettingsTestSupport.h"
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryInstalledApplications.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "settings/FieldSenseSettingsView.h"
#include "settings/FloatingPasteSettingsView.h"
#include "settings/MultiSelectSettingsView.h"
#include "settings/SettingsNewFeatureState.h"
#include "settings/SettingsToastCenter.h"
#include "settings/SmartPasteSettingsView.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace zelko {
namespace {

const QString firstItemKey = QStringLiteral("pasteStackPastesFirstItemAutomatically");
const QString addsToHistoryKey = QStringLiteral("multiSelectAddsPastedItemsToHistory");

// One store serves a whole test, so a loop over appearances and languages has to undo what the
// pass before it wrote. The tests do this by removing keys and rules, and not by building a new
// store.
class PasteSettingsPanesViewTest : public SettingsLocaleTest {
protected:
    // Loads a pane at the detail column's width and lets its cards finish their entrance.
    QQuickItem* load(QmlViewHarness& harness, const QString& name, QObject& pane, int height = 560) {
        // Only a pointer to the pane is passed on, so the pane must outlive the harness. Tests
        // keep it in an outer scope or declare it first.
        QQuickItem* root =
            harness.load(name, {{QStringLiteral("pane"), QVariant::fromValue(&pane)}}, QSize(588, height));
        for (int i = 0; i < 10; ++i) {
            // Animations need both drawn frames and a running event loop, so the two take turns. A
            // single long wait would draw no frame in between.
            harness.render();
            test::runEventLoopFor(60);
        }
        return root;
    }
    static QString shotName(const QString& pane, bool dark, const QString& locale,
                            const QString& state = {}) {
        // The state is added with its own dash only when there is one:
        // smart-paste-pane-dark-ru-on, but multi-select-pane-dark-ru.
        return QStringLiteral("%1-%2-%3%4")
            .arg(pane, dark ? QStringLiteral("dark") : QStringLiteral("light"), locale.left(2),
                 state.isEmpty() ? QString() : QLatin1Char('-') + state);
    }
    // No text of the pane is cut short or runs outside its card.
    static void expectTextsFit(QmlViewHarness& harness, QQuickItem* item) {
        // Walks the item tree depth first. A hidden item is skipped together with all below it, so
        // text in a closed section is not measured until the test opens that section.
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            // The class is matched by its name because Qt Quick keeps the type itself private.
            if (child->inherits("QQuickText")) {
                EXPECT_FALSE(child->property("truncated").toBool())
                    << child->property("text").toString().toStdString();
                const QRectF rect = harness.sceneRect(child);
                // The right edge is compared with the window's width in scene coordinates. Half a
                // pixel is allowed for fractional text widths.
                EXPECT_LE(rect.right(), harness.window()->width() + 0.5)
                    << child->property("text").toString().toStdString();
            }
            expectTextsFit(harness, child);
        }
    }

    // A click on a slider at a fraction of its groove's length.
    static void clickSlider(QmlViewHarness& harness, QQuickItem* slider, double fraction) {
        // The centre of the knob travels from half a knob inside the left end to half a knob
        // inside the right one. On a slider 200 wide starting at 0 the travel is 182, so the
        // fractions 0, 0.5 and 1 click at 9, 100 and 191. The 18 has to match the knob that is
        // drawn, or the fractions drift from the values they should give.
        const QRectF rect = harness.sceneRect(slider);
        const double knob = 18;
        harness.click(QPointF(rect.left() + knob / 2 + fraction * (rect.width() - knob), rect.center().y()));
    }
    static bool isEnabled(QmlViewHarness& harness, const QString& name) {
        return harness.item(name)->isEnabled();
    }
    // Serves the panes that take a store and an accessibility check and own an application filter.
    // The check captures the fixture, so the pane must not outlive the test.
    template <typename Pane> std::unique_ptr<Pane> makeFilterPane() {
        auto pane = std::make_unique<Pane>(defaults, [this](AccessibilityCheck check) {
            // The comparison adds 0 or 1, so only checks that may prompt the user are counted.
            prompts += check == AccessibilityCheck::prompting;
            return trusted;
        });
        // The editor is a separate step after construction. It is done here because the tests use
        // appFilterEditor as soon as they have the pane.
        pane->makeAppFilterEditor(apps, toasts);
        return pane;
    }

    MemoryUserDefaults defaults;
    // Time in this scheduler moves only when a test advances it, so the real waiting in load does
    // not use up a pane's delays. It stands above the toasts, which are built from it.
    ManualScheduler scheduler;
    SettingsToastCenter toasts{scheduler};
    MemoryInstalledApplications apps;
    // Read again at each check, so a test can change the answer while a pane is open.
    bool trusted = true;
    int prompts = 0;
};

TEST_F(PasteSettingsPanesViewTest, MultiSelectDrawsBothCardsInBothAppearancesAndLanguages) {
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            useLocale(locale);
            MultiSelectSettingsView pane(defaults);
            QmlViewHarness harness(dark);
            QQuickItem* root = load(harness, QStringLiteral("MultiSelectSettingsView"), pane);
            ASSERT_NE(root, nullptr);
            for (const char* card : {"pasteStackCard", "historyCard"}) {
                EXPECT_GT(harness.item(QLatin1String(card))->height(), 60) << card;
                // The fade is read two levels above the card, on the item that wraps it.
                EXPECT_NEAR(harness.item(QLatin1String(card))->parentItem()->parentItem()->opacity(), 1.0,
                            0.01)
                    << card;
            }
            expectTextsFit(harness, root);
            harness.saveScreenshot(shotName(QStringLiteral("multi-select-pane"), dark, locale));
        }
    }
    // Opening the pane stores nothing.
    EXPECT_FALSE(defaults.boolValue(firstItemKey).has_value());
    // An absent value is asked for, not false, because a pane that wrote its defaults on opening
    // would otherwise pass for the first key.
    EXPECT_FALSE(defaults.boolValue(addsToHistoryKey).has_value());
}

TEST_F(PasteSettingsPanesViewTest, MultiSelectRowsFlipOnAClickAnywhereAndTheTileFollows) {
    MultiSelectSettingsView pane(defaults);
    QmlViewHarness harness;
    load(harness, QStringLiteral("MultiSelectSettingsView"), pane);
    QQuickItem* firstRow = harness.item(QStringLiteral("pasteStackCardRow"));
    QQuickItem* firstToggle = harness.item(QStringLiteral("pasteStackCardToggle"));
    // The tile is looked up below the given toggle because both rows use the same object name for
    // it.
    auto tileTint = [&](QQuickItem* toggle) {
        return harness.findItemUnder(toggle, QStringLiteral("rowTile"))->property("tint").value<QColor>();
    };
    // With an empty store the first setting is off and the history setting on, so the two tiles
    // start in different colours.
    EXPECT_EQ(tileTint(firstToggle), harness.tokens().secondary());
    EXPECT_EQ(tileTint(harness.item(QStringLiteral("historyCardToggle"))), harness.tokens().accent());

    // The row's background, its text and its switch each flip the setting once.
    harness.click(harness.sceneRect(firstRow).topLeft() + QPointF(4, 4));
    // The point lies 4 by 4 inside the row's corner, away from its text and switch. One click has
    // to give one flip, since two would end at false again.
    EXPECT_EQ(defaults.boolValue(firstItemKey), true);
    harness.render();
    // The toggle's pointer is still good after the flip: the row is updated in place and only the
    // tint changes.
    EXPECT_EQ(tileTint(firstToggle), harness.tokens().accent());
    harness.click(harness.findItemUnder(firstToggle, QStringLiteral("rowSubtitle")));
    EXPECT_EQ(defaults.boolValue(firstItemKey), false);
    harness.click(harness.findItemUnder(harness.item(QStringLiteral("historyCardToggle")),
                                        QStringLiteral("rowSwitch")));
    // The switch lies inside a row that reacts to clicks itself. If both handled this click, the
    // setting would flip twice and stay true.
    EXPECT_EQ(defaults.boolValue(addsToHistoryKey), false);
    harness.render();
    EXPECT_EQ(tileTint(harness.item(QStringLiteral("historyCardToggle"))), harness.tokens().secondary());
}

TEST_F(PasteSettingsPanesViewTest, SmartPasteOffDisablesItsRowsAndTheTriggerAppsAndOnEnablesThem) {
    apps.list = {{QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), QString(),
                  QStringLiteral("/usr/share/applications/org.gnome.gedit.desktop")}};
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            useLocale(locale);
            // The pass before left the setting on. Removing the key also tests the state of a new
            // installation, which writing false would not.
            defaults.remove(QStringLiteral("smartPasteEnabled"));
            auto pane = makeFilterPane<SmartPasteSettingsView>();
            QmlViewHarness harness(dark);
            QQuickItem* root = load(harness, QStringLiteral("SmartPasteSettingsView"), *pane, 1100);
            ASSERT_NE(root, nullptr);
            for (const char* item :
                 {"holdOriginalPasteSwitch", "skipPinnedItemsSwitch", "autoDismissSlider", "addAppButton"})
                EXPECT_FALSE(isEnabled(harness, QLatin1String(item))) << item;
            // The main switch has to stay usable while the rest is disabled, or the feature could
            // not be turned on.
            EXPECT_TRUE(isEnabled(harness, QStringLiteral("enableSmartPasteSwitch")));
            expectTextsFit(harness, root);
            harness.saveScreenshot(
                shotName(QStringLiteral("smart-paste-pane"), dark, locale, QStringLiteral("off")));

            harness.click(harness.item(QStringLiteral("enableSmartPasteSwitch")));
            EXPECT_EQ(defaults.boolValue(QStringLiteral("smartPasteEnabled")), true);
            // Added so that the row of a filtered application is drawn and its texts are measured
            // too.
            pane->appFilterEditor()->addApp(QStringLiteral("org.gnome.gedit"));
            harness.render();
            for (const char* item :
                 {"holdOriginalPasteSwitch", "skipPinnedItemsSwitch", "autoDismissSlider", "addAppButton"})
                EXPECT_TRUE(isEnabled(harness, QLatin1String(item))) << item;
            expectTextsFit(harness, root);
            harness.saveScreenshot(
                shotName(QStringLiteral("smart-paste-pane"), dark, locale, QStringLiteral("on")));
            // The store and the application list are shared by the passes, so the rule is taken
            // out to let the next pass start without it.
            pane->appFilterEditor()->removeRule(QStringLiteral("org.gnome.gedit"));
        }
    }
}

TEST_F(PasteSettingsPanesViewTest, SmartPasteSliderStoresWholeSecondsAndTheBadgeAndNoteFollow) {
    // Set before the pane is loaded, since the slider is disabled while the feature is off and
    // would not take the clicks.
    defaults.setBool(QStringLiteral("smartPasteEnabled"), true);
    auto pane = makeFilterPane<SmartPasteSettingsView>();
    QmlViewHarness harness;
    load(harness, QStringLiteral("SmartPasteSettingsView"), *pane, 1100);
    // The test has not written this key: 5 is what is read once the pane is loaded.
    EXPECT_EQ(defaults.integerValue(QStringLiteral("smartPasteAutoDismissSeconds")), 5);
    EXPECT_EQ(harness.property(QStringLiteral("valueTagText"), "text").toString(), QStringLiteral("5s"));

    const struct {
        double fraction;
        qint64 stored;
        // The slider runs from 1 to 10, so a fraction of 0.52 lies at 1 + 0.52 * 9 = 5.68 and is
        // stored as 6. The two ends show that neither 0 nor 11 can be reached by a click there.
        const char* shown;
    } cases[] = {{0.0, 1, "1s"}, {1.0, 10, "10s"}, {0.52, 6, "6s"}};
    for (const auto& c : cases) {
        clickSlider(harness, harness.item(QStringLiteral("autoDismissSlider")), c.fraction);
        harness.render();
        EXPECT_EQ(defaults.integerValue(QStringLiteral("smartPasteAutoDismissSeconds")), c.stored)
            << c.fraction;
        EXPECT_EQ(harness
                      .findItemUnder(harness.item(QStringLiteral("autoDismissValue")),
                                     QStringLiteral("valueTagText"))
                      ->property("text")
                      .toString(),
                  QLatin1String(c.shown));
    }
    // Kept to show that the note changes with the switch, whatever its first wording is.
    const QString before = harness.property(QStringLiteral("pasteNote"), "text").toString();
    harness.click(harness.item(QStringLiteral("holdOriginalPasteSwitch")));
    harness.render();
    EXPECT_NE(harness.property(QStringLiteral("pasteNote"), "text").toString(), before);
    // Only the opening words are fixed, so the rest of the note can be reworded without breaking
    // the test.
    EXPECT_TRUE(harness.property(QStringLiteral("pasteNote"), "text")
                    .toString()
                    .startsWith(QLatin1String("Safe mode")));
}

TEST_F(PasteSettingsPanesViewTest, FieldSenseOffDisablesItsRowsButNotTheAppFilter) {
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            useLocale(locale);
            defaults.remove(QStringLiteral("fieldSenseEnabled"));
            // The pass before ended with false, so this is set back before the new pane asks.
            trusted = true;
            auto pane = makeFilterPane<FieldSenseSettingsView>();
            QmlViewHarness harness(dark);
            QQuickItem* root = load(harness, QStringLiteral("FieldSenseSettingsView"), *pane, 1250);
            ASSERT_NE(root, nullptr);
            for (const char* item : {"autoDismissSlider", "dismissOnTypingSwitch", "ignoredOpeningsSlider",
                                     "learningWindowSlider", "recoverySlider"})
                EXPECT_FALSE(isEnabled(harness, QLatin1String(item))) << item;
            // The application filter stays open to changes while Field Sense is off, unlike in the
            // Smart Paste pane, where the same button is disabled.
            EXPECT_TRUE(isEnabled(harness, QStringLiteral("addAppButton")));
            EXPECT_FALSE(harness.item(QStringLiteral("waitsForAccessibility"))->isVisible());
            expectTextsFit(harness, root);
            harness.saveScreenshot(
                shotName(QStringLiteral("field-sense-pane"), dark, locale, QStringLiteral("off")));

            // On, with the accessibility bus off: the pane says that Field Sense waits for it.
            trusted = false;
            // The answer was changed before this click, so that the pane meets a refused check at
            // the moment it is switched on.
            harness.click(harness.item(QStringLiteral("enableFieldSenseSwitch")));
            harness.render();
            // The choice is stored and the rows are enabled even though accessibility is not
            // available. The notice is the only sign of the wait.
            EXPECT_EQ(defaults.boolValue(QStringLiteral("fieldSenseEnabled")), true);
            for (const char* item : {"autoDismissSlider", "dismissOnTypingSwitch", "ignoredOpeningsSlider",
                                     "learningWindowSlider", "recoverySlider"})
                EXPECT_TRUE(isEnabled(harness, QLatin1String(item))) << item;
            EXPECT_TRUE(harness.item(QStringLiteral("waitsForAccessibility"))->isVisible());
            expectTextsFit(harness, root);
            harness.saveScreenshot(
                shotName(QStringLiteral("field-sense-pane"), dark, locale, QStringLiteral("on")));
        }
    }
}

// The application picker takes the keyboard as it opens: typing searches at once and Return adds
// the application found; Tab stays in it and Escape closes it.
TEST_F(PasteSettingsPanesViewTest, TheAppPickerTakesTheKeyboardAsItOpens) {
    // Two applications are listed so that the search has one to leave out.
    apps.list = {{QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), QString(),
                  QStringLiteral("/usr/share/applications/org.gnome.gedit.desktop")},
                 {QStringLiteral("org.gnome.calculator"), QStringLiteral("Calculator"), QString(),
                  QStringLiteral("/usr/share/applications/org.gnome.calculator.desktop")}};
    auto pane = makeFilterPane<FieldSenseSettingsView>();
    QmlViewHarness harness;
    QQuickItem* root = load(harness, QStringLiteral("FieldSenseSettingsView"), *pane, 1250);
    ASSERT_NE(root, nullptr);
    // Searched from the window's content item because the picker lies outside the pane's own tree.
    // It is looked up anew each time, as a closed picker may have been destroyed and a kept
    // pointer would dangle.
    const auto picker = [&] {
        return harness.findItemUnder(harness.window()->contentItem(), QStringLiteral("pickerSearch"));
    };

    // Focus on an item that is not below the pane's root counts as being in the picker. No focus
    // at all does not.
    const auto keyboardIsInThePicker = [&] {
        QQuickItem* focused = harness.window()->activeFocusItem();
        return focused && !root->isAncestorOf(focused);
    };
    harness.click(harness.item(QStringLiteral("addAppButton")));
    ASSERT_NE(picker(), nullptr);
    // A few frames after the click on a loaded machine.
    ASSERT_TRUE(test::waitUntil(keyboardIsInThePicker));
    harness.type(QStringLiteral("calc"));
    // The test never clicked the search field, so the text can only have arrived through the focus
    // set on opening.
    EXPECT_EQ(picker()->property("text").toString(), QStringLiteral("calc"));
    harness.key(Qt::Key_Return);
    // Stops the test on a wrong count, because front on an empty list below would be undefined.
    ASSERT_EQ(pane->appFilterEditor()->rules().size(), 1);
    EXPECT_EQ(pane->appFilterEditor()->rules().front().bundleIdentifier,
              QStringLiteral("org.gnome.calculator"));
    // Gives the picker time to close before the button that opens it is clicked again.
    test::runEventLoopFor(100);

    harness.click(harness.item(QStringLiteral("addAppButton")));
    ASSERT_TRUE(picker() && picker()->isVisible());
    ASSERT_TRUE(test::waitUntil(keyboardIsInThePicker));
    harness.key(Qt::Key_Tab);
    EXPECT_TRUE(keyboardIsInThePicker()) << "Tab left the picker";
    harness.key(Qt::Key_Escape);
    // A picker that is gone and one that is only hidden both count as closed, and the null test
    // comes first to keep the second call valid.
    EXPECT_TRUE(test::waitUntil([&] { return !picker() || !picker()->isVisible(); }, 2000));
}

TEST_F(PasteSettingsPanesViewTest, FieldSenseSlidersStoreTheirStepsAndTheTagsFollow) {
    // The sliders are disabled while Field Sense is off, so it is turned on before the pane is
    // loaded.
    defaults.setBool(QStringLiteral("fieldSenseEnabled"), true);
    auto pane = makeFilterPane<FieldSenseSettingsView>();
    QmlViewHarness harness;
    load(harness, QStringLiteral("FieldSenseSettingsView"), *pane, 1250);
    // The tags change their form with the value: 95 seconds is 60 + 35 and reads 1m 35s, 300 is
    // five whole minutes and drops the seconds, and a count of openings ends in x. The same slider
    // is moved to its top and then to its bottom, so the second case cannot pass on a value left
    // from the first.
    const struct {
        const char* block;
        const char* key;
        double fraction;
        qint64 stored;
        const char* shown;
    } cases[] = {
        {"ignoredOpenings", "fieldSenseAdaptiveIgnoredOpenLimit", 1.0, 10, "10x"},
        {"ignoredOpenings", "fieldSenseAdaptiveIgnoredOpenLimit", 0.0, 1, "1x"},
        {"learningWindow", "fieldSenseAdaptiveLearningWindowSeconds", 0.31, 95, "1m 35s"},
        {"recovery", "fieldSenseAdaptiveRecoverySeconds", 1.0, 300, "5m"},
        {"autoDismiss", "fieldSenseAutoDismissSeconds", 0.0, 1, "1s"},
    };
    for (const auto& c : cases) {
        // The block's name gives both object names: recovery leads to recoverySlider and
        // recoveryValue. The tag's text is then searched below that value item, since its own name
        // is shared by the blocks.
        const QString block = QLatin1String(c.block);
        clickSlider(harness, harness.item(block + QStringLiteral("Slider")), c.fraction);
        harness.render();
        EXPECT_EQ(defaults.integerValue(QLatin1String(c.key)), c.stored) << c.block;
        EXPECT_EQ(
            harness
                .findItemUnder(harness.item(block + QStringLiteral("Value")), QStringLiteral("valueTagText"))
                ->property("text")
                .toString(),
            QLatin1String(c.shown))
            << c.block;
    }
}

TEST_F(PasteSettingsPanesViewTest, FloatingPasteDrawsItsRowsWithTheirDotsUntilRead) {
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            useLocale(locale);
            // The pass before marked the dots as read and switched the feature off. Both keys are
            // removed before the objects that read them are built.
            defaults.remove(SettingsNewFeatureState::defaultsKey);
            defaults.remove(FloatingPasteSettingsView::enabledKey);
            SettingsNewFeatureState newFeatures(defaults);
            FloatingPasteSettingsView pane(defaults, newFeatures, scheduler);
            QmlViewHarness harness(dark);
            QQuickItem* root = load(harness, QStringLiteral("FloatingPasteSettingsView"), pane);
            ASSERT_NE(root, nullptr);
            for (const char* dot : {"dot_floatingPasteEnabled", "dot_floatingPasteVisibleTime",
                                    "dot_floatingPasteDismissWithEscape"})
                EXPECT_TRUE(harness.item(QLatin1String(dot))->isVisible()) << dot;
            expectTextsFit(harness, root);
            harness.saveScreenshot(
                shotName(QStringLiteral("floating-paste-pane"), dark, locale, QStringLiteral("new")));

            // Moves past the moment after which the dots count as read. They are still new at 0.5
            // in the next test, so the limit lies between the two.
            scheduler.advance(1.2);
            harness.render();
            for (const char* dot : {"dot_floatingPasteEnabled", "dot_floatingPasteVisibleTime",
                                    "dot_floatingPasteDismissWithEscape"})
                EXPECT_FALSE(harness.item(QLatin1String(dot))->isVisible()) << dot;
            harness.click(harness.item(QStringLiteral("enableFloatingPasteSwitch")));
            harness.render();
            // Floating paste is on when its key is missing, so the first click stores false.
            EXPECT_EQ(defaults.boolValue(FloatingPasteSettingsView::enabledKey), false);
            // The rows below the main switch follow it at once, in the same view and without
            // loading the pane again.
            EXPECT_FALSE(isEnabled(harness, QStringLiteral("visibleTimeSlider")));
            EXPECT_FALSE(isEnabled(harness, QStringLiteral("dismissWithEscapeSwitch")));
            harness.saveScreenshot(
                shotName(QStringLiteral("floating-paste-pane"), dark, locale, QStringLiteral("off")));
        }
    }
}

TEST_F(PasteSettingsPanesViewTest, FloatingPasteDotsLeavingEarlyAreReadAtOnce) {
    SettingsNewFeatureState newFeatures(defaults);
    // Lives outside the inner block, so that only the view goes away there and the pane remains to
    // handle its leaving.
    auto pane = std::make_unique<FloatingPasteSettingsView>(defaults, newFeatures, scheduler);
    {
        QmlViewHarness harness;
        load(harness, QStringLiteral("FloatingPasteSettingsView"), *pane);
        // Too short for the dots to count as read by time, so what is checked after the block
        // comes from the view's end alone.
        scheduler.advance(0.5);
        EXPECT_TRUE(newFeatures.isNew(SettingsNewFeature::floatingPasteVisibleTime));
    }
    // The view went with its dots before the moment had passed.
    EXPECT_FALSE(newFeatures.isNew(SettingsNewFeature::floatingPasteEnabled));
    EXPECT_FALSE(newFeatures.isNew(SettingsNewFeature::floatingPasteVisibleTime));
    EXPECT_FALSE(newFeatures.isNew(SettingsNewFeature::floatingPasteDismissWithEscape));
    // The waiting task has to be cancelled as well, or it could fire later for a view that is
    // gone.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(PasteSettingsPanesViewTest, FloatingPasteSliderStoresWholeSecondsUpToAMinute) {
    SettingsNewFeatureState newFeatures(defaults);
    FloatingPasteSettingsView pane(defaults, newFeatures, scheduler);
    QmlViewHarness harness;
    load(harness, QStringLiteral("FloatingPasteSettingsView"), pane);
    clickSlider(harness, harness.item(QStringLiteral("visibleTimeSlider")), 1.0);
    // The right end is one minute, stored as 60 seconds but shown as 1m.
    EXPECT_EQ(defaults.integerValue(QStringLiteral("floatingPasteVisibleSeconds")), 60);
    harness.render();
    EXPECT_EQ(
        harness
            .findItemUnder(harness.item(QStringLiteral("visibleTimeValue")), QStringLiteral("valueTagText"))
            ->property("text")
            .toString(),
        QStringLiteral("1m"));
    // Keys go to the item with the active focus, so the slider is given it before the arrow is
    // sent.
    harness.item(QStringLiteral("visibleTimeSlider"))->forceActiveFocus();
    harness.key(Qt::Key_Left);
    // One arrow press moves one second, from 60 to 59, and is stored like a click.
    EXPECT_EQ(defaults.integerValue(QStringLiteral("floatingPasteVisibleSeconds")), 59);
}

} // namespace
} // namespace zelko
