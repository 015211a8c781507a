#include "settings/FloatingPasteSettingsView.h"

#include "foundation/Scheduler.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>
#include <memory>

namespace zelko {
namespace {

using Feature = SettingsNewFeature;
const QString visibleKey = QStringLiteral("floatingPasteVisibleSeconds");
const QString enabledRow = QStringLiteral("floatingPasteEnabled");
const QString timeRow = QStringLiteral("floatingPasteVisibleTime");
const QString escapeRow = QStringLiteral("floatingPasteDismissWithEscape");

class FloatingPasteSettingsViewTest : public ::testing::Test {
protected:
    std::unique_ptr<FloatingPasteSettingsView> makePane() {
        return std::make_unique<FloatingPasteSettingsView>(defaults, newFeatures, scheduler);
    }
    MemoryUserDefaults defaults;
    SettingsNewFeatureState newFeatures{defaults};
    ManualScheduler scheduler;
};

TEST_F(FloatingPasteSettingsViewTest, AFreshInstallationShowsItOnForFiveSecondsAndStoresOnlyTheTime) {
    auto pane = makePane();
    EXPECT_TRUE(pane->floatingPasteEnabled());
    EXPECT_EQ(pane->visibleSeconds(), 5);
    EXPECT_FALSE(pane->dismissesWithEscape());
    pane->handleAppear();
    EXPECT_TRUE(pane->appeared());
    EXPECT_EQ(defaults.keys(), QStringList{visibleKey});
    EXPECT_EQ(defaults.integerValue(visibleKey), 5);
}

TEST_F(FloatingPasteSettingsViewTest, TheVisibleTimeIsShownClampedAndWrittenBackOnAppear) {
    const std::pair<DefaultsValue, int> cases[] = {
        {qint64(0), 1}, {qint64(-3), 1}, {qint64(90), 60}, {qint64(60), 60},
        {qint64(2), 2}, {12.0, 12},      {12.5, 5},        {QStringLiteral("10"), 5},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(shown);
        MemoryUserDefaults store;
        store.setValue(visibleKey, stored);
        SettingsNewFeatureState features(store);
        FloatingPasteSettingsView pane(store, features, scheduler);
        EXPECT_EQ(pane.visibleSeconds(), shown);
        pane.handleAppear();
        EXPECT_EQ(store.integerValue(visibleKey), shown);
    }
}

TEST_F(FloatingPasteSettingsViewTest, TheSliderStoresWholeSeconds) {
    auto pane = makePane();
    pane->handleAppear();
    for (const auto& [value, stored] :
         {std::pair<double, qint64>{1.0, 1}, {2.5, 3}, {2.49, 2}, {59.5, 60}, {17.2, 17}}) {
        pane->setVisibleSecondsSliderValue(value);
        EXPECT_EQ(defaults.integerValue(visibleKey), stored) << value;
    }
}

TEST_F(FloatingPasteSettingsViewTest, SwitchesWriteOnlyWhatTheUserChanges) {
    auto pane = makePane();
    pane->setFloatingPasteEnabled(true);
    pane->setDismissesWithEscape(false);
    EXPECT_TRUE(defaults.keys().isEmpty());
    pane->setFloatingPasteEnabled(false);
    pane->setDismissesWithEscape(true);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("floatingPasteEnabled")), false);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("floatingPasteDismissesWithEscape")), true);
    EXPECT_EQ(pane->visibleSeconds(), 5) << "switching off keeps the time";
}

TEST_F(FloatingPasteSettingsViewTest, ARowDotIsMarkedRead1Point2SecondsAfterItShows) {
    auto pane = makePane();
    for (const auto& row : {enabledRow, timeRow, escapeRow})
        EXPECT_TRUE(pane->isNew(row));
    for (const auto& row : {enabledRow, timeRow, escapeRow})
        pane->dotShown(row);

    scheduler.advance(1.19);
    EXPECT_TRUE(pane->isNew(timeRow));
    EXPECT_FALSE(defaults.contains(SettingsNewFeatureState::defaultsKey));
    const int revision = pane->newFeatureRevision();
    scheduler.advance(0.02);
    for (const auto& row : {enabledRow, timeRow, escapeRow})
        EXPECT_FALSE(pane->isNew(row)) << row.toStdString();
    EXPECT_GT(pane->newFeatureRevision(), revision);
    // The section's own dot belongs to the sidebar and is left alone.
    EXPECT_TRUE(newFeatures.isNew(Feature::floatingPasteSection));

    // Opening the pane again shows no dot and starts nothing.
    pane = makePane();
    pane->dotShown(timeRow);
    EXPECT_FALSE(pane->isMarkingRead(Feature::floatingPasteVisibleTime));
}

TEST_F(FloatingPasteSettingsViewTest, ADotThatLeavesEarlyIsMarkedReadAtOnce) {
    auto pane = makePane();
    pane->dotShown(timeRow);
    pane->dotShown(escapeRow);
    scheduler.advance(0.5);
    pane->dotHidden(timeRow);
    EXPECT_FALSE(pane->isNew(timeRow));
    EXPECT_TRUE(pane->isNew(escapeRow));

    // Leaving the section takes the pane, and its waiting dot, away.
    pane.reset();
    EXPECT_FALSE(newFeatures.isNew(Feature::floatingPasteDismissWithEscape));
    EXPECT_TRUE(newFeatures.isNew(Feature::floatingPasteEnabled)) << "a dot never shown stays new";
    EXPECT_EQ(defaults.stringArrayValue(SettingsNewFeatureState::defaultsKey),
              (QStringList{"floatingPasteDismissWithEscape", "floatingPasteVisibleTime"}));
    scheduler.advance(2);
}

TEST_F(FloatingPasteSettingsViewTest, OnlyTheThreeRowFeaturesHaveDots) {
    auto pane = makePane();
    for (const auto& other :
         {QStringLiteral("floatingPasteSection"), QStringLiteral("zelkoCloudSectionV3Launch"),
          QStringLiteral("FloatingPasteEnabled"), QString()}) {
        EXPECT_FALSE(pane->isNew(other)) << other.toStdString();
        pane->dotShown(other);
        pane->dotHidden(other);
    }
    scheduler.advance(2);
    EXPECT_FALSE(defaults.contains(SettingsNewFeatureState::defaultsKey));
}

} // namespace
} // namespace zelko
