/*
 * Checks the tray menu in two parts: the view model's state and commands, and the static helpers
 * that make queue titles, place the window and draw the icon. The view model reads a fake paste
 * stack and fake cloud items, which the tests change directly, and its four callbacks write to one
 * log so that their order can be compared. The helpers are called with plain values and need no
 * tray.
 */
#include "FakeMenuBarSources.h"
#include "app/MenuBarController.h"
#include "app/MenuBarViewModel.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryStatusIcon.h"
#include "platform/memory/MemoryUserDefaults.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::FakeCloudItems;
using test::FakePasteStack;

ClipboardEntry textEntry(const QString& text) {
    return ClipboardEntry(QUuid::createUuid(), text, Date(0));
}

// The text is set as well as the file name, so a title test can show which of the two wins.
ClipboardEntry fileEntry(const QString& name, const QString& text) {
    ClipboardFileMetadata file;
    file.displayName = name;
    return ClipboardEntry(QUuid::createUuid(), text, Date(0), std::nullopt, std::nullopt, std::nullopt, false,
                          std::nullopt, file);
}

class MenuBarViewModelTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    FakePasteStack stack;
    FakeCloudItems cloud;
    QStringList log;
    // Built last, since it takes the scheduler and both fakes, and its callbacks write to log.
    MenuBarViewModel model{MenuBarViewModel::Dependencies{
        scheduler, stack, cloud, [this] { log.append(QStringLiteral("dismiss")); },
        [this] { log.append(QStringLiteral("history")); }, [this] { log.append(QStringLiteral("settings")); },
        [this] { log.append(QStringLiteral("quit")); }}};
};

TEST_F(MenuBarViewModelTest, PasteStackActivityCountsAndBadge) {
    struct Case {
        std::optional<PasteStackProgress> progress;
        int queued;
        bool active;
        int remaining;
        MenuBarViewModel::Badge badge;
    };
    using Badge = MenuBarViewModel::Badge;
    // Remaining is the total less the pasted count, not below zero: {1, 3} gives 2 and {5, 3}
    // gives 0. In these cases the section is active when something remains or something is queued,
    // while the badge needs only a progress value.
    const Case cases[] = {
        {std::nullopt, 0, false, 0, Badge::None},
        {PasteStackProgress{1, 3}, 2, true, 2, Badge::PasteStack},
        // Everything pasted: no section, but the badge still shows both counts.
        {PasteStackProgress{3, 3}, 0, false, 0, Badge::PasteStack},
        // Items left but none queued: the section shows, without a queue toggle.
        {PasteStackProgress{1, 3}, 0, true, 2, Badge::PasteStack},
        // More pasted than the total: nothing remains, never a negative count.
        {PasteStackProgress{5, 3}, 0, false, 0, Badge::PasteStack},
        {PasteStackProgress{5, 3}, 1, true, 0, Badge::PasteStack},
    };
    // The same model serves each case, so every set() also checks that nothing lingers from the
    // case before.
    for (const auto& c : cases) {
        QList<ClipboardEntry> queued;
        for (int i = 0; i < c.queued; ++i)
            queued.append(textEntry(QStringLiteral("entry")));
        stack.set(c.progress, queued);
        EXPECT_EQ(model.isPasteStackActive(), c.active);
        EXPECT_EQ(model.isPasteStackSectionVisible(), c.active);
        EXPECT_EQ(model.remainingCount(), c.remaining);
        EXPECT_EQ(model.badge(), c.badge);
        EXPECT_EQ(model.queueTitles().size(), c.queued);
    }
    // Three remain, 5 - 2, although the queue is empty: the texts come from the progress, not from
    // the queue's length.
    stack.set(PasteStackProgress{2, 5}, {});
    EXPECT_EQ(model.countText(), QStringLiteral("2/5"));
    EXPECT_EQ(model.remainingText(), QStringLiteral("3 remaining"));
}

TEST_F(MenuBarViewModelTest, DotForUnseenPhoneItemsOnlyWithoutAPasteStack) {
    // The count is changed with no call to the model, so badge() has to pick it up when asked.
    cloud.count = 2;
    EXPECT_EQ(model.badge(), MenuBarViewModel::Badge::Dot);
    // The paste stack badge outranks the dot even before anything has been pasted. The unseen
    // count stays at 2 underneath, so only windowDidShow() clears it.
    stack.set(PasteStackProgress{0, 1}, {});
    EXPECT_EQ(model.badge(), MenuBarViewModel::Badge::PasteStack);
    stack.set(std::nullopt, {});
    model.windowDidShow(); // opening the window clears them
    EXPECT_EQ(model.badge(), MenuBarViewModel::Badge::None);
    EXPECT_EQ(cloud.clears, 1);
}

TEST(MenuBarQueueTitle, OneLineOfTheEntry) {
    struct Case {
        ClipboardEntry entry;
        const char* title;
    };
    // A file's display name wins over its text. Otherwise line breaks of each kind, CRLF and
    // U+2028 included, become single spaces and the ends are trimmed, so the third case gives "a b
    // c". Text that is blank after that gets a placeholder.
    const Case cases[] = {
        {fileEntry(QStringLiteral("Report.pdf"), QStringLiteral("some text")), "Report.pdf"},
        {textEntry(QStringLiteral("first line\nsecond line")), "first line second line"},
        {textEntry(QStringLiteral("  a\r\n\r\nb\u2028c  ")), "a b c"},
        {textEntry(QStringLiteral(" \n\t\r\n ")), "Empty text"},
        {textEntry(QString()), "Empty text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuBarViewModel::queueEntryTitle(c.entry), QString::fromUtf8(c.title)) << c.title;
}

TEST_F(MenuBarViewModelTest, QueueCollapsesWhenTheStackEndsOrIsCancelled) {
    stack.set(PasteStackProgress{0, 2}, {textEntry(QStringLiteral("a")), textEntry(QStringLiteral("b"))});
    model.togglePasteStackQueue();
    EXPECT_TRUE(model.isPasteStackQueueVisible());
    // One item still remains here, 2 - 1, so it is the emptied queue that folds the list away, not
    // the end of the progress.
    stack.set(PasteStackProgress{1, 2}, {});
    EXPECT_FALSE(model.isPasteStackQueueVisible());

    stack.set(PasteStackProgress{0, 2}, {textEntry(QStringLiteral("a"))});
    model.togglePasteStackQueue();
    model.cancelPasteStack();
    EXPECT_EQ(stack.cancels, 1);
    EXPECT_FALSE(model.isPasteStackQueueVisible());
    EXPECT_TRUE(log.isEmpty()); // the window stays open
}

TEST_F(MenuBarViewModelTest, CommandsCloseTheWindowFirstButQuitDoesNot) {
    model.showClipboardHistory();
    EXPECT_EQ(log, QStringList{QStringLiteral("dismiss")});
    // The window closes at once, but the command waits deferredActionSeconds. At 0.01 s before
    // that, the log still holds just the dismissal.
    scheduler.advance(MenuBarViewModel::deferredActionSeconds - 0.01);
    EXPECT_EQ(log.size(), 1);
    scheduler.advance(0.01);
    model.openSettings();
    scheduler.advance(1);
    // Logged with no clock step and no dismissal before it, unlike the two commands above.
    model.quit();
    EXPECT_EQ(log,
              (QStringList{QStringLiteral("dismiss"), QStringLiteral("history"), QStringLiteral("dismiss"),
                           QStringLiteral("settings"), QStringLiteral("quit")}));
}

TEST(MenuBarWindowPosition, UnderTheIconOrAtThePointerInsideTheScreen) {
    const QRect area(0, 0, 1000, 800);
    const QSize size(250, 200);
    struct Case {
        std::optional<QRect> icon;
        QPoint pointer;
        QPoint expected;
    };
    // The window is centred on the icon with a gap of 4. For the first case QRect's centre is 511,
    // so x is 511 - 125 = 386 and y is 24 + 4 = 28; at the bottom y is 776 - 4 - 200 = 572. At the
    // right edge 994 - 125 = 869 is pulled back to 1000 - 250 = 750. From the pointer, 100 - 125
    // is raised to 0 and y is 790 - 4 - 200 = 586.
    const Case cases[] = {
        {QRect(500, 0, 24, 24), {0, 0}, {386, 28}},    // top panel: below the icon
        {QRect(500, 776, 24, 24), {0, 0}, {386, 572}}, // bottom panel: above it
        {QRect(990, 0, 10, 24), {0, 0}, {750, 28}},    // at the edge: kept on screen
        {std::nullopt, {100, 790}, {0, 586}},          // no geometry: at the pointer
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuBarController::windowPosition(c.icon, c.pointer, size, area), c.expected)
            << c.expected.x() << "," << c.expected.y();
}

TEST(MenuBarIcon, BadgeAndPanelChangeThePicture) {
    // A solid black glyph makes the tint easy to read: any light pixel in the result was put there
    // by drawIcon().
    QImage glyph(32, 32, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::black);
    using Badge = MenuBarViewModel::Badge;
    const QImage plain = MenuBarController::drawIcon(glyph, false, Badge::None, QString());
    const QImage light = MenuBarController::drawIcon(glyph, true, Badge::None, QString());
    const QImage stack = MenuBarController::drawIcon(glyph, false, Badge::PasteStack, QStringLiteral("1/3"));
    const QImage dot = MenuBarController::drawIcon(glyph, false, Badge::Dot, QString());
    // QImage compares contents, so these show that the pictures differ but not how; the grey
    // levels below check the tint.
    EXPECT_NE(plain, light);
    EXPECT_NE(plain, stack);
    EXPECT_NE(plain, dot);
    EXPECT_NE(stack, dot);
    // The glyph is tinted light for dark panels.
    EXPECT_GT(qGray(light.pixel(20, 30)), 200);
    // qGray runs from 0 to 255. The two limits leave room for the exact shades to change while
    // keeping light and dark apart.
    EXPECT_LT(qGray(plain.pixel(20, 30)), 80);
}

} // namespace
} // namespace zelko
