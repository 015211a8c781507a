#include "settings/SettingsToastCenter.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(SettingsToastCenterTest, ShowTrimsAndDisappearsAfterItsDuration) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    EXPECT_FALSE(center.hasMessage());

    center.show("  \n Saved.\nAll good. \n", SettingsToastStyle::Success, 5);
    ASSERT_TRUE(center.message());
    EXPECT_EQ(center.message()->text, "Saved.\nAll good.");
    EXPECT_EQ(center.styleName(), "success");
    EXPECT_EQ(center.titleKey(), "Done");
    EXPECT_EQ(center.symbol(), "checkmark.circle.fill");

    scheduler.advance(4.9);
    EXPECT_TRUE(center.hasMessage());
    scheduler.advance(0.2);
    EXPECT_FALSE(center.hasMessage());
    EXPECT_FALSE(center.hasDismissalTimer());
}

TEST(SettingsToastCenterTest, BlankTextChangesNothing) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    center.show(" \n\t ", SettingsToastStyle::Error, 5);
    EXPECT_FALSE(center.hasMessage());

    center.show("First", SettingsToastStyle::Info, 5);
    const auto shown = center.message();
    scheduler.advance(3);
    center.show("  \n", SettingsToastStyle::Error, 7);
    EXPECT_EQ(center.message(), shown);
    // The first timer keeps running.
    scheduler.advance(2.1);
    EXPECT_FALSE(center.hasMessage());
}

TEST(SettingsToastCenterTest, ANewToastReplacesTheOldAndOutlivesItsTimer) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    center.show("First", SettingsToastStyle::Info, 5);
    const QUuid firstId = center.message()->id;
    scheduler.advance(2);
    center.show("Second", SettingsToastStyle::Error, 5);
    EXPECT_NE(center.message()->id, firstId);
    EXPECT_EQ(center.text(), "Second");
    EXPECT_EQ(center.titleKey(), "Needs attention");
    EXPECT_EQ(center.symbol(), "exclamationmark.triangle.fill");

    scheduler.advance(3.5); // past the first toast's end
    EXPECT_EQ(center.text(), "Second");
    scheduler.advance(1.6);
    EXPECT_FALSE(center.hasMessage());
}

TEST(SettingsToastCenterTest, SameTextAgainIsANewToast) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    center.show("Same", SettingsToastStyle::Info, 5);
    const auto first = *center.message();
    center.show("Same", SettingsToastStyle::Info, 5);
    EXPECT_NE(*center.message(), first);
}

TEST(SettingsToastCenterTest, DismissClearsAndCancelsTheTimer) {
    ManualScheduler scheduler;
    SettingsToastCenter center(scheduler);
    int changes = 0;
    QObject::connect(&center, &SettingsToastCenter::messageChanged, [&] { ++changes; });
    center.show("Hello", SettingsToastStyle::Info, 5);
    center.dismiss();
    EXPECT_FALSE(center.hasMessage());
    EXPECT_FALSE(center.hasDismissalTimer());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(changes, 2);

    // A show right after starts over normally.
    center.show("Again", SettingsToastStyle::Info, 7);
    scheduler.advance(6.9);
    EXPECT_EQ(center.text(), "Again");
    scheduler.advance(0.2);
    EXPECT_FALSE(center.hasMessage());

    center.dismiss(); // nothing shown: no change
    EXPECT_EQ(changes, 4);
}

TEST(SettingsToastCenterTest, AReleasedCentreLeavesNoTimerBehind) {
    ManualScheduler scheduler;
    {
        SettingsToastCenter center(scheduler);
        center.show("Bye", SettingsToastStyle::Info, 5);
    }
    scheduler.advance(10); // must not touch the released centre
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(SettingsToastCenterTest, StylesByName) {
    struct Case {
        QString name;
        SettingsToastStyle style;
        QString title;
    };
    const Case cases[] = {{"info", SettingsToastStyle::Info, "Zelko"},
                          {"success", SettingsToastStyle::Success, "Done"},
                          {"error", SettingsToastStyle::Error, "Needs attention"},
                          {"unknown", SettingsToastStyle::Info, "Zelko"}};
    for (const Case& c : cases) {
        EXPECT_EQ(settingsToastStyleFromName(c.name), c.style);
        EXPECT_EQ(settingsToastTitleKey(c.style), c.title);
    }
    EXPECT_EQ(settingsToastTint(SettingsToastStyle::Error, false).red(), 255);
}

} // namespace
} // namespace zelko
