#include "settings/FlushDataSettingsView.h"
#include "SettingsTestSupport.h"

#include "platform/memory/MemoryUserDefaults.h"

namespace zelko {
namespace {

const QString maxItemsKey = QString::fromLatin1(retention::maxItemsKey);
const QString unitKey = QString::fromLatin1(retention::maxAgeUnitKey);
const QString valueKey = QString::fromLatin1(retention::maxAgeValueKey);
const QString unlimitedKey = QString::fromLatin1(retention::unlimitedItemsKey);
const QString foreverKey = QString::fromLatin1(retention::keepForeverKey);
const QString cloudKey = QString::fromLatin1(retention::deletesFromCloudKey);

class FlushDataSettingsViewTest : public SettingsLocaleTest {
protected:
    MemoryUserDefaults defaults;
    FlushDataSettingsView pane{defaults};
};

TEST_F(FlushDataSettingsViewTest, FreshSettingsShowAndStoreTheDefaults) {
    EXPECT_EQ(pane.maxItems(), 500);
    EXPECT_EQ(pane.allowedRangeText(), "1 to 500 items");
    EXPECT_EQ(pane.maxAgeValue(), 15);
    EXPECT_EQ(pane.ageUnit(), FlushAgeUnit::days);
    EXPECT_EQ(pane.summary(), "Keep up to 500 items for 15 days.");
    EXPECT_FALSE(defaults.contains(maxItemsKey));

    pane.normalizeStoredLimits();
    EXPECT_EQ(defaults.integerValue(maxItemsKey), 500);
    EXPECT_EQ(defaults.stringValue(unitKey), "days");
    EXPECT_EQ(defaults.integerValue(valueKey), 15);
}

TEST_F(FlushDataSettingsViewTest, StoredValuesAreShownAndRewrittenAsTheirEffectiveValues) {
    struct Case {
        std::optional<DefaultsValue> items, unit, value;
        qint64 shownItems;
        QString storedUnit;
        qint64 shownValue;
    };
    const Case cases[] = {
        {qint64(0), {}, {}, 1, "days", 15},
        {qint64(-4), {}, {}, 1, "days", 15},
        {qint64(1000), {}, {}, 500, "days", 15},
        {QString("many"), {}, {}, 500, "days", 15},
        {120.0, {}, {}, 120, "days", 15},
        {120.5, {}, {}, 500, "days", 15},
        {{}, QString("weeks"), qint64(40), 500, "days", 15},
        {{}, QString("Hours"), qint64(3), 500, "days", 3},
        {{}, QString("hours"), qint64(400), 500, "hours", 360},
        {{}, QString("minutes"), qint64(20000), 500, "minutes", 20000},
        {{}, QString("minutes"), qint64(30000), 500, "minutes", 21600},
        {{}, QString("minutes"), qint64(0), 500, "minutes", 1},
        {{}, qint64(3), qint64(2), 500, "days", 2},
    };
    for (const Case& c : cases) {
        MemoryUserDefaults stored;
        if (c.items)
            stored.plant(maxItemsKey, *c.items);
        if (c.unit)
            stored.plant(unitKey, *c.unit);
        if (c.value)
            stored.plant(valueKey, *c.value);
        FlushDataSettingsView view(stored);
        EXPECT_EQ(view.maxItems(), c.shownItems) << c.shownItems;
        EXPECT_EQ(retention::rawValue(view.ageUnit()), c.storedUnit);
        EXPECT_EQ(view.maxAgeValue(), c.shownValue);
        // The pane shows what the history's readers enforce.
        EXPECT_EQ(flushDataMaxItemsLimit(stored), c.shownItems);
        EXPECT_EQ(flushDataMaxAgeLimit(stored),
                  double(c.shownValue) * retention::secondsPerUnit(view.ageUnit()));

        view.normalizeStoredLimits();
        EXPECT_EQ(stored.integerValue(maxItemsKey), c.shownItems);
        EXPECT_EQ(stored.stringValue(unitKey), c.storedUnit);
        EXPECT_EQ(stored.integerValue(valueKey), c.shownValue);
    }
}

TEST_F(FlushDataSettingsViewTest, TypedValuesAreClampedToTheUnitInForce) {
    struct Case {
        const char* unit;
        qint64 typedItems, storedItems, typedValue, storedValue;
    };
    const Case cases[] = {
        {"days", 0, 1, 0, 1},
        {"days", 501, 500, 16, 15},
        {"days", 250, 250, 7, 7},
        {"minutes", -3, 1, 20000, 20000},
        {"minutes", 500, 500, 30000, 21600},
        {"hours", 42, 42, 400, 360},
    };
    for (const Case& c : cases) {
        defaults.setString(unitKey, c.unit);
        pane.setMaxItems(c.typedItems);
        pane.setMaxAgeValue(c.typedValue);
        EXPECT_EQ(defaults.integerValue(maxItemsKey), c.storedItems) << c.unit << " " << c.typedItems;
        EXPECT_EQ(defaults.integerValue(valueKey), c.storedValue) << c.unit << " " << c.typedValue;
    }
}

TEST_F(FlushDataSettingsViewTest, SwitchingTheUnitClampsTheValueAndNeverRestoresIt) {
    const int minutes = 0, hours = 1, days = 2;
    defaults.setString(unitKey, "hours");
    defaults.setInteger(valueKey, 30);
    pane.setAgeUnit(days);
    EXPECT_EQ(defaults.stringValue(unitKey), "days");
    EXPECT_EQ(defaults.integerValue(valueKey), 15);
    pane.setAgeUnit(hours);
    EXPECT_EQ(defaults.stringValue(unitKey), "hours");
    EXPECT_EQ(defaults.integerValue(valueKey), 15);
    EXPECT_EQ(pane.ageUnitIndex(), hours);

    defaults.setInteger(valueKey, 0);
    pane.setAgeUnit(minutes);
    EXPECT_EQ(defaults.integerValue(valueKey), 1);
    EXPECT_EQ(pane.maxAgeValueLimit(), 21600);

    // Not a unit: nothing is written.
    pane.setAgeUnit(3);
    pane.setAgeUnit(-1);
    EXPECT_EQ(defaults.stringValue(unitKey), "minutes");
}

TEST_F(FlushDataSettingsViewTest, SummaryRangeAndCaptionsFollowTheTwoSwitches) {
    struct Case {
        bool unlimited, keepsForever;
        QString summary, range, itemsCaption, ageCaption;
    };
    const QString keepsAll = "Zelko keeps every item. Large histories use more disk space.";
    const QString oldestFirst = "When the history reaches this limit, Zelko removes the oldest items first.";
    const QString never = "Items are never removed because of their age.";
    const QString fifteen = "Maximum retention is 15 days total.";
    const Case cases[] = {
        {false, false, "Keep up to 500 items for 15 days.", "1 to 500 items", oldestFirst, fifteen},
        {true, false, "Keep every item for 15 days.", "No limit", keepsAll, fifteen},
        {false, true, "Keep up to 500 items forever.", "1 to 500 items", oldestFirst, never},
        {true, true, "Keep every item forever.", "No limit", keepsAll, never},
    };
    for (const Case& c : cases) {
        pane.setUnlimitedItems(c.unlimited);
        pane.setKeepForever(c.keepsForever);
        EXPECT_EQ(pane.summary(), c.summary);
        EXPECT_EQ(pane.allowedRangeText(), c.range);
        EXPECT_EQ(pane.itemsCaption(), c.itemsCaption);
        EXPECT_EQ(pane.ageCaption(), c.ageCaption);
        // A limit switched off keeps its stored value and still shows it.
        EXPECT_EQ(pane.maxItems(), 500);
    }
}

TEST_F(FlushDataSettingsViewTest, SummaryUsesTheLanguagesPluralsAndDurations) {
    defaults.setInteger(maxItemsKey, 1);
    defaults.setString(unitKey, "hours");
    defaults.setInteger(valueKey, 30);
    EXPECT_EQ(pane.summary(), "Keep up to 1 item for 1 day, 6 hours.");
    useLocale("ru_RU");
    defaults.setInteger(maxItemsKey, 21);
    defaults.setInteger(valueKey, 2);
    EXPECT_EQ(pane.summary(), "Хранить до 21 элемента, срок — 2 часа.");
    defaults.setInteger(maxItemsKey, 5);
    EXPECT_EQ(pane.summary(), "Хранить до 5 элементов, срок — 2 часа.");
    EXPECT_EQ(pane.allowedRangeText(), "От 1 до 500 элементов");
}

TEST_F(FlushDataSettingsViewTest, ChangesOfItsKeysFromAnywhereAreAnnounced) {
    int announced = 0;
    QObject::connect(&pane, &FlushDataSettingsView::changed, [&] { ++announced; });
    defaults.setInteger(maxItemsKey, 3);
    defaults.setBool(cloudKey, true);
    defaults.setBool("somethingElse", true);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(pane.deletesFromCloud());
}

} // namespace
} // namespace zelko
