// The Flush Data pane's view: drawn in both appearances and in English and Russian, and its
// fields, checkboxes and unit picker wired to the pane as a user meets them.
#include "SettingsTestSupport.h"
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include "history/RetentionSettings.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "settings/FlushDataSettingsView.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// The pane works on in-memory defaults and the view is loaded over it, so a test can check a
// change three ways: in the store, in the pane and in the text on screen. Each test gets a new
// fixture and starts with nothing stored.
class FlushDataPaneViewTest : public SettingsLocaleTest {
protected:
    // Call this before looking up an item or property. The view reaches the C++ object through its
    // "pane" property, which is passed as a QObject pointer.
    QQuickItem* load(QmlViewHarness& harness) {
        QQuickItem* root =
            harness.load(QStringLiteral("FlushDataSettingsView"),
                         {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(&pane)}}, QSize(588, 620));
        // The card's entrance has ended.
        for (int i = 0; i < 8; ++i) {
            // Eight rounds of 60 ms give the entrance about half a second. Without them the
            // opacity check and the screenshots would catch the card halfway through it.
            harness.render();
            test::runEventLoopFor(60);
        }
        return root;
    }
    // Replaces the field's text as a user would and leaves it with Return.
    void typeInto(QmlViewHarness& harness, const QString& field, const QString& text) {
        harness.click(harness.item(field));
        // Select all first, so that the typed text replaces the old one. Otherwise typing 120 into
        // a field showing 500 would add to the number.
        harness.key(Qt::Key_A, Qt::ControlModifier);
        harness.type(text);
        harness.key(Qt::Key_Return);
        harness.render();
    }
    // A missing key reads as -1, which no limit in these tests equals, so a value that was never
    // written fails the comparison.
    qint64 stored(const char* key) const { return defaults.integerValue(QLatin1String(key)).value_or(-1); }
    QString text(QmlViewHarness& harness, const char* name) const {
        return harness.property(QLatin1String(name), "text").toString();
    }

    // Declared before the pane, which is constructed from it and must be destroyed first.
    MemoryUserDefaults defaults;
    FlushDataSettingsView pane{defaults};
};

TEST_F(FlushDataPaneViewTest, DrawsTheCardInBothAppearancesAndLanguages) {
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            // The locale is set before the view is loaded, so its texts are made in that language
            // from the start.
            useLocale(locale);
            QmlViewHarness harness(dark);
            ASSERT_NE(load(harness), nullptr);
            QQuickItem* card = harness.item(QStringLiteral("retentionCard"));
            EXPECT_GT(card->height(), 300);
            // The opacity is read from the item two levels above the card, so this line depends on
            // the nesting in the QML.
            EXPECT_NEAR(card->parentItem()->parentItem()->opacity(), 1.0, 0.01);
            // The expected text comes from the pane instead of a literal, so one check serves both
            // languages.
            EXPECT_EQ(QmlViewHarness::findItemUnder(harness.item(QStringLiteral("retentionHeader")),
                                                    QStringLiteral("headerSubtitle"))
                          ->property("text")
                          .toString(),
                      pane.summary());
            harness.saveScreenshot(
                QStringLiteral("flush-data-pane-%1-%2")
                    .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), locale.left(2)));
        }
    }
}

TEST_F(FlushDataPaneViewTest, ShowingThePaneStoresTheEffectiveLimits) {
    // The pane object already exists here, and it is loading the view that must correct these
    // values. 1000 is over the limit of 500, "weeks" is no accepted unit and becomes days, and 40
    // is then over the 15 allowed for days.
    defaults.setInteger(QLatin1String(retention::maxItemsKey), 1000);
    defaults.setString(QLatin1String(retention::maxAgeUnitKey), QStringLiteral("weeks"));
    defaults.setInteger(QLatin1String(retention::maxAgeValueKey), 40);
    QmlViewHarness harness;
    load(harness);
    EXPECT_EQ(stored(retention::maxItemsKey), 500);
    EXPECT_EQ(defaults.stringValue(QLatin1String(retention::maxAgeUnitKey)), QStringLiteral("days"));
    EXPECT_EQ(stored(retention::maxAgeValueKey), 15);
    EXPECT_EQ(text(harness, "maxItemsField"), QStringLiteral("500"));
    EXPECT_EQ(text(harness, "maxAgeField"), QStringLiteral("15"));
}

TEST_F(FlushDataPaneViewTest, TypedNumbersAreClampedAndShownAsStored) {
    QmlViewHarness harness;
    load(harness);
    const struct {
        const char* field;
        const char* key;
        QString typed;
        qint64 stored;
    } cases[] = {
        {"maxItemsField", retention::maxItemsKey, QStringLiteral("0"), 1},
        {"maxItemsField", retention::maxItemsKey, QStringLiteral("501"), 500},
        {"maxItemsField", retention::maxItemsKey, QStringLiteral("120"), 120},
        {"maxItemsField", retention::maxItemsKey, QStringLiteral("99999999999999"), 500},
        {"maxAgeField", retention::maxAgeValueKey, QStringLiteral("40"), 15},
        {"maxAgeField", retention::maxAgeValueKey, QStringLiteral("-3"), 1},
        {"maxAgeField", retention::maxAgeValueKey, QStringLiteral("7"), 7},
    };
    // The cases share one view, so each starts from the value the case before it left. Items stay
    // within 1 to 500 and days within 1 to 15: 0 becomes 1, 501 becomes 500, -3 becomes 1. The
    // last items case, a number too big for 32 bits, leaves the 500 that the check after the loop
    // relies on.
    for (const auto& c : cases) {
        typeInto(harness, QLatin1String(c.field), c.typed);
        EXPECT_EQ(stored(c.key), c.stored) << c.field << " " << c.typed.toStdString();
        EXPECT_EQ(text(harness, c.field), QString::number(c.stored)) << c.typed.toStdString();
    }
    // Text that is no number leaves the stored value and shows it again.
    typeInto(harness, QStringLiteral("maxItemsField"), QStringLiteral(",,"));
    EXPECT_EQ(stored(retention::maxItemsKey), 500);
    EXPECT_EQ(text(harness, "maxItemsField"), QStringLiteral("500"));
}

TEST_F(FlushDataPaneViewTest, TheUnitPickerReclampsTheAge) {
    QmlViewHarness harness;
    load(harness);
    harness.click(harness.item(QStringLiteral("segment_0")));
    // The first segment is minutes, where the same 15 days are 15 * 24 * 60 = 21600, so 30000 is
    // cut to that.
    typeInto(harness, QStringLiteral("maxAgeField"), QStringLiteral("30000"));
    EXPECT_EQ(stored(retention::maxAgeValueKey), 21600);
    // In hours the limit is 15 * 24 = 360. The 21600 left over from minutes is far above it and
    // may not stay in the store under the new unit.
    harness.click(harness.item(QStringLiteral("segment_1")));
    EXPECT_EQ(defaults.stringValue(QLatin1String(retention::maxAgeUnitKey)), QStringLiteral("hours"));
    EXPECT_EQ(stored(retention::maxAgeValueKey), 360);
    harness.render();
    EXPECT_EQ(text(harness, "maxAgeField"), QStringLiteral("360"));
    // The summary turns 360 hours back into 15 days. The 500 items are the default, as this test
    // never sets a count.
    EXPECT_EQ(pane.summary(), QStringLiteral("Keep up to 500 items for 15 days."));
}

TEST_F(FlushDataPaneViewTest, TheCheckboxesDisableTheirControlsAndChangeTheTexts) {
    QmlViewHarness harness;
    load(harness);
    // Both boxes start unchecked, so one click on each turns the limits off.
    harness.click(harness.item(QStringLiteral("unlimitedItemsCheck")));
    harness.click(harness.item(QStringLiteral("keepForeverCheck")));
    harness.render();
    EXPECT_TRUE(pane.unlimitedItems());
    EXPECT_TRUE(pane.keepForever());
    EXPECT_FALSE(harness.item(QStringLiteral("maxItemsField"))->isEnabled());
    EXPECT_FALSE(harness.item(QStringLiteral("maxAgeField"))->isEnabled());
    EXPECT_FALSE(harness.item(QStringLiteral("ageUnitPicker"))->isEnabled());
    // The disabled field still shows the stored count.
    EXPECT_EQ(text(harness, "maxItemsField"), QStringLiteral("500"));
    EXPECT_EQ(text(harness, "allowedRangeText"), QStringLiteral("No limit"));
    EXPECT_EQ(text(harness, "itemsCaption"),
              QStringLiteral("Zelko keeps every item. Large histories use more disk space."));
    EXPECT_EQ(text(harness, "ageCaption"), QStringLiteral("Items are never removed because of their age."));
    harness.saveScreenshot(QStringLiteral("flush-data-pane-no-limits"));
    // A click on a disabled picker changes nothing.
    harness.click(harness.item(QStringLiteral("segment_0")));
    // Days is the unit in force since the view was loaded. Had the click got through, minutes
    // would be stored here.
    EXPECT_EQ(defaults.stringValue(QLatin1String(retention::maxAgeUnitKey)), QStringLiteral("days"));

    // The switch is looked up beneath its own row, because its name alone does not say which row
    // it belongs to.
    harness.click(QmlViewHarness::findItemUnder(harness.item(QStringLiteral("deletesFromCloudRow")),
                                                QStringLiteral("rowSwitch")));
    EXPECT_TRUE(pane.deletesFromCloud());
}

} // namespace
} // namespace zelko
