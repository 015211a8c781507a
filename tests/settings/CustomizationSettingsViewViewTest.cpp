// The Customization pane's view: the History Cards card and the popup size and position cards,
// drawn in both appearances and in English and Russian, with the shared-size prompt and a copy
// popover open; and its controls wired to the pane as a user meets them.
#include "SettingsTestSupport.h"
#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include "foundation/Scheduler.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "popup/HistoryPopupViewState.h"
#include "settings/CustomizationSettingsView.h"
#include "settings/PopupConfigurationSettingsView.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using Mode = HistoryPopupPresentationMode;
namespace prefs = popup_preferences;

// Builds the object name of a per-mode item: the prefix followed by the mode's enum number. The
// numbers have to match those the view uses in its names, or the lookups find nothing.
QString modeName(const char* prefix, Mode mode) {
    return QLatin1String(prefix) + QString::number(int(mode));
}

// Loads the real view over a pane that works on an in-memory store. A test acts through clicks and
// keys, then compares three places: the items' texts, the pane's state and the stored keys.
class CustomizationPaneViewTest : public SettingsLocaleTest {
protected:
    // Hands the fixture's pane to the view as a QObject pointer and returns the root once the
    // entrances are over. Settings that have to be in place when the pane appears must be written
    // before this call.
    QQuickItem* load(QmlViewHarness& harness, QSize size = QSize(588, 1300)) {
        QQuickItem* root =
            harness.load(QStringLiteral("CustomizationSettingsView"),
                         {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(&pane)}}, size);
        settle(harness);
        return root;
    }
    // The entrances and popups' transitions have ended.
    static void settle(QmlViewHarness& harness) {
        // Ten frames with 50 ms of event loop after each, about half a second of real time. The
        // manual scheduler does not move here, so whatever waits on it stays pending.
        for (int i = 0; i < 10; ++i) {
            harness.render();
            test::runEventLoopFor(50);
        }
    }
    // Looks for the name only below the given parent. Names such as "switch", "sizeText" and
    // "feedbackText" belong to a part of a row, so the row has to be given to say which one is
    // meant.
    QQuickItem* under(QmlViewHarness& harness, const QString& parent, const QString& name) const {
        return QmlViewHarness::findItemUnder(harness.item(parent), name);
    }
    // Items of popups live in the window's overlay, outside the loaded view.
    QQuickItem* overlayItem(QmlViewHarness& harness, const QString& name) const {
        return QmlViewHarness::findItemUnder(harness.window()->contentItem(), name);
    }
    // Reads the raw stored numbers, not what the pane shows. A missing key reads as -1, which no
    // expected size contains, so an unwritten size cannot pass for a default one.
    QSizeF storedSize(Mode mode) const {
        return {defaults.doubleValue(prefs::sizePreference(mode).widthKey).value_or(-1),
                defaults.doubleValue(prefs::sizePreference(mode).heightKey).value_or(-1)};
    }
    PopupConfigurationSettingsView& config() { return pane.popupConfiguration(); }
    // The sheet whose content is `name` has the keyboard. It takes it as it opens; on a loaded
    // machine that can be a few frames after the click.
    bool holdsTheKeyboard(QmlViewHarness& harness, const QString& name) const {
        // Polls until the focused item is the sheet's content or lies somewhere below it, and
        // gives false if that does not happen in time. The content is looked up again on each try
        // because it may not exist yet on the first. While it is missing, the walk up the parents
        // ends at the top without a match.
        return test::waitUntil([&] {
            QQuickItem* const content = overlayItem(harness, name);
            for (QQuickItem* item = harness.window()->activeFocusItem(); item; item = item->parentItem())
                if (item == content)
                    return true;
            return false;
        });
    }

    // The pane is built from the store and the scheduler, so both come first and outlive it. Each
    // harness is a local of a test body and is gone before any of the three, so a loaded view does
    // not outlast the fixture's pane.
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    CustomizationSettingsView pane{defaults, scheduler};
};

TEST_F(CustomizationPaneViewTest, DrawsEveryCardInBothAppearancesAndLanguages) {
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            useLocale(locale);
            // A new harness for each round, made after the locale is set, so the view is loaded in
            // that language from the start.
            QmlViewHarness harness(dark);
            ASSERT_NE(load(harness), nullptr);
            for (const char* card : {"historyCardsCard", "popupSizeCard", "popupPositionCard"}) {
                QQuickItem* item = harness.item(QLatin1String(card));
                EXPECT_GT(item->height(), 150) << card;
                // The opacity is read two levels above the card. A value still short of 1 would
                // mean the screenshot below catches the card partway through its entrance.
                EXPECT_NEAR(item->parentItem()->parentItem()->opacity(), 1.0, 0.01) << card;
            }
            // Compared with the pane's own text instead of a literal, so the same check holds in
            // both languages.
            EXPECT_EQ(harness.property(QStringLiteral("lineCountText"), "text").toString(),
                      pane.lineCountText());
            // The name carries the appearance and the first two letters of the locale, for example
            // customization-pane-dark-ru, so the four rounds do not overwrite each other's
            // picture.
            harness.saveScreenshot(
                QStringLiteral("customization-pane-%1-%2")
                    .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"), locale.left(2)));
        }
    }
}

TEST_F(CustomizationPaneViewTest, ThePromptAndACopyPopoverAreDrawnInBothAppearances) {
    for (const bool dark : {false, true}) {
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU")}) {
            useLocale(locale);
            // Each round gets its own pane, so no prompt or popover state carries over. The store
            // is shared by all four rounds: this works because Escape leaves the sizes unequal,
            // and the next round's switch asks again.
            CustomizationSettingsView fresh{defaults, scheduler};
            QmlViewHarness harness(dark);
            // Loaded directly, since the fixture's load() would bind the view to its own pane and
            // not to this one.
            harness.load(QStringLiteral("CustomizationSettingsView"),
                         {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(&fresh)}}, QSize(620, 1300));
            settle(harness);
            const QString suffix = QStringLiteral("%1-%2").arg(
                dark ? QStringLiteral("dark") : QStringLiteral("light"), locale.left(2));
            // The default sizes differ, so the switch asks which one to share.
            harness.click(under(harness, QStringLiteral("resizeAppliesToAllRow"), QStringLiteral("switch")));
            settle(harness);
            ASSERT_TRUE(fresh.popupConfiguration().sharedSourcePrompt().has_value());
            QQuickItem* okButton = overlayItem(harness, QStringLiteral("promptOkButton"));
            ASSERT_NE(okButton, nullptr);
            EXPECT_TRUE(okButton->isVisible());
            harness.saveScreenshot(QStringLiteral("customization-size-prompt-") + suffix);
            // A key goes to whichever item has the focus, so Escape may be sent only after the
            // prompt has taken it.
            ASSERT_TRUE(holdsTheKeyboard(harness, QStringLiteral("promptContent")));
            harness.key(Qt::Key_Escape);
            settle(harness);
            EXPECT_FALSE(fresh.popupConfiguration().sharedSourcePrompt().has_value());

            harness.click(harness.item(QStringLiteral("sizeCopyButton")));
            settle(harness);
            ASSERT_TRUE(fresh.popupConfiguration().isShowingSizeCopyPopover());
            // Opens the target list on top of the copy popover, so the picture shows both levels.
            harness.click(overlayItem(harness, QStringLiteral("targetField")));
            settle(harness);
            ASSERT_EQ(fresh.popupConfiguration().activeCopySelectionPopover(),
                      PopupConfigurationSettingsView::CopySelectionPopover::sizeTarget);
            harness.saveScreenshot(QStringLiteral("customization-size-copy-") + suffix);
            // Closed through the pane's state, with the target list still open inside the popover;
            // the view has to follow without a click or a key.
            fresh.popupConfiguration().setShowingSizeCopyPopover(false);
            settle(harness);
        }
    }
}

// A sheet takes the keyboard as it opens: Return, Tab and Escape act on the sheet, never on the
// pane behind it.
TEST_F(CustomizationPaneViewTest, ThePromptAndACopyPopoverTakeTheKeyboardAsTheyOpen) {
    QmlViewHarness harness;
    ASSERT_NE(load(harness), nullptr);
    harness.click(under(harness, QStringLiteral("resizeAppliesToAllRow"), QStringLiteral("switch")));
    // Checked straight after the click with nothing rendered between: the pane's state changes
    // during the click, and only the drawing and the focus come later.
    ASSERT_TRUE(config().sharedSourcePrompt().has_value());
    EXPECT_TRUE(holdsTheKeyboard(harness, QStringLiteral("promptContent")));
    // No row has been clicked, so Return accepts the choice the prompt opened with.
    harness.key(Qt::Key_Return);
    EXPECT_FALSE(config().sharedSourcePrompt().has_value());
    EXPECT_TRUE(config().resizeAppliesToAll());
    // Lets the prompt finish closing before the next click, which is meant for a button of the
    // pane behind it.
    settle(harness);

    harness.click(harness.item(QStringLiteral("sizeCopyButton")));
    ASSERT_TRUE(config().isShowingSizeCopyPopover());
    EXPECT_TRUE(holdsTheKeyboard(harness, QStringLiteral("sizeCopyContent")));
    // Tab may move the focus, but only among the sheet's own items; holdsTheKeyboard accepts any
    // item below the content.
    harness.key(Qt::Key_Tab);
    EXPECT_TRUE(holdsTheKeyboard(harness, QStringLiteral("sizeCopyContent")));
    harness.key(Qt::Key_Escape);
    settle(harness);
    EXPECT_FALSE(config().isShowingSizeCopyPopover());
}

TEST_F(CustomizationPaneViewTest, HistoryCardRowsAndLineButtonsWriteTheirSettings) {
    // Written before the view is loaded, so the pane meets an out-of-range 9 when it appears.
    defaults.setInteger(HistoryPopupViewState::lineLimitKey, 9);
    QmlViewHarness harness;
    load(harness);
    // Shown as stored once the pane is on screen: clamped.
    EXPECT_EQ(defaults.integerValue(HistoryPopupViewState::lineLimitKey), 5);
    EXPECT_EQ(harness.property(QStringLiteral("lineCountText"), "text").toString(),
              QStringLiteral("5 lines"));

    // A click anywhere on a row flips it, as its switch does.
    harness.click(under(harness, QStringLiteral("timestampRow"), QStringLiteral("rowTitle")));
    EXPECT_FALSE(pane.showsTimestamp());
    harness.click(under(harness, QStringLiteral("timestampRow"), QStringLiteral("rowSwitch")));
    EXPECT_TRUE(pane.showsTimestamp());
    // Title, switch and subtitle have each been clicked by now. The source app row was not touched
    // and must still be on, which shows that a row writes only its own setting.
    harness.click(under(harness, QStringLiteral("categoryIconRow"), QStringLiteral("rowSubtitle")));
    EXPECT_FALSE(pane.showsCategoryIcon());
    EXPECT_TRUE(pane.showsSourceApp());

    harness.click(harness.item(QStringLiteral("lineLimitButton_1")));
    harness.render();
    EXPECT_EQ(defaults.integerValue(HistoryPopupViewState::lineLimitKey), 1);
    EXPECT_EQ(harness.property(QStringLiteral("lineCountText"), "text").toString(), QStringLiteral("1 line"));
    EXPECT_EQ(harness.property(QStringLiteral("lineLimitCaption"), "text").toString(),
              QStringLiteral("Compact cards with the shortest text preview."));
    // Another writer's out-of-range count is brought back while the pane is shown.
    defaults.setInteger(HistoryPopupViewState::lineLimitKey, 0);
    EXPECT_EQ(defaults.integerValue(HistoryPopupViewState::lineLimitKey), 1);
}

TEST_F(CustomizationPaneViewTest, SizeRowsShowTheStoredSizesAndResetThem) {
    // Only the width is stored. The 200 is raised to 360, and the height, which has no stored
    // value, is filled in as 468; both are then found in the store, not just in the text.
    defaults.setDouble(prefs::sizePreference(Mode::standard).widthKey, 200);
    QmlViewHarness harness;
    load(harness);
    EXPECT_EQ(under(harness, modeName("sizeRow_", Mode::standard), QStringLiteral("sizeText"))
                  ->property("text")
                  .toString(),
              QStringLiteral("360 × 468 px"));
    EXPECT_EQ(storedSize(Mode::standard), QSizeF(360, 468));
    // Changed in the store while the view is open. The 500 is within range and is kept, and one
    // rendered frame is enough for the row to show it.
    defaults.setDouble(prefs::sizePreference(Mode::smartPaste).widthKey, 500);
    harness.render();
    EXPECT_EQ(under(harness, modeName("sizeRow_", Mode::smartPaste), QStringLiteral("sizeText"))
                  ->property("text")
                  .toString(),
              QStringLiteral("500 × 350 px"));
    // Only the width differs from the default here, so the reset has to bring 500 back to 420 and
    // leave the 350 as it is.
    harness.click(under(harness, modeName("sizeRow_", Mode::smartPaste), QStringLiteral("resetSizeButton")));
    settle(harness);
    EXPECT_EQ(storedSize(Mode::smartPaste), QSizeF(420, 350));
    EXPECT_EQ(under(harness, QStringLiteral("sizeFeedback"), QStringLiteral("feedbackText"))
                  ->property("text")
                  .toString(),
              QStringLiteral("Smart Paste size reset to default."));
    EXPECT_TRUE(harness.item(QStringLiteral("sizeFeedback"))->isVisible());
    // The line goes 2.4 s later, on the pane's scheduler.
    scheduler.advance(2.4);
    settle(harness);
    EXPECT_FALSE(harness.item(QStringLiteral("sizeFeedback"))->isVisible());
}

TEST_F(CustomizationPaneViewTest, ThePromptsOkSharesTheChosenSizeAndEscapeWritesNothing) {
    QmlViewHarness harness;
    load(harness);
    // Kept for both rounds, because the prompt opens and closes over the same loaded view and the
    // switch stays the same item.
    QQuickItem* resizeSwitch =
        under(harness, QStringLiteral("resizeAppliesToAllRow"), QStringLiteral("switch"));
    harness.click(resizeSwitch);
    settle(harness);
    ASSERT_TRUE(holdsTheKeyboard(harness, QStringLiteral("promptContent")));
    harness.key(Qt::Key_Escape);
    settle(harness);
    EXPECT_FALSE(config().sharedSourcePrompt().has_value());
    // The click alone does not turn sharing on: it asks first, and the setting changes only when
    // the prompt is accepted.
    EXPECT_FALSE(config().resizeAppliesToAll());
    // This test plants no sizes itself, and a store without them would read as -1 × -1.
    EXPECT_EQ(storedSize(Mode::fieldSense), QSizeF(420, 468));

    harness.click(resizeSwitch);
    settle(harness);
    QQuickItem* floatingRow = overlayItem(harness, modeName("promptRow_", Mode::floatingPaste));
    ASSERT_NE(floatingRow, nullptr);
    EXPECT_EQ(QmlViewHarness::findItemUnder(floatingRow, QStringLiteral("promptRowText"))
                  ->property("text")
                  .toString(),
              QStringLiteral("Use Floating Paste — 380 × 116 px"));
    // The row click only chooses the source; nothing is shared until OK is clicked.
    harness.click(floatingRow);
    harness.click(overlayItem(harness, QStringLiteral("promptOkButton")));
    settle(harness);
    EXPECT_TRUE(config().resizeAppliesToAll());
    EXPECT_FALSE(config().sharedSourcePrompt().has_value());
    // The chosen 380 × 116 is too low for these three popups, so they get the width as it is and
    // the height raised to 280. Floating Paste itself keeps 116 in the check below, so sharing
    // stores a size fitted to each mode and not one equal pair.
    for (const Mode mode : {Mode::standard, Mode::smartPaste, Mode::fieldSense})
        EXPECT_EQ(storedSize(mode), QSizeF(380, 280));
    EXPECT_EQ(storedSize(Mode::floatingPaste), QSizeF(380, 116));
    // The list gives way to the one "All Popups" row.
    EXPECT_FALSE(harness.item(QStringLiteral("sizeList"))->isVisible());
    EXPECT_TRUE(harness.item(QStringLiteral("sharedSizeRow"))->isVisible());
    EXPECT_EQ(harness.property(QStringLiteral("sharedSizeText"), "text").toString(),
              QStringLiteral("380 × 280 px"));
    EXPECT_EQ(under(harness, QStringLiteral("sizeFeedback"), QStringLiteral("feedbackText"))
                  ->property("text")
                  .toString(),
              QStringLiteral("Using the saved Floating Paste size for all popups."));
}

TEST_F(CustomizationPaneViewTest, TheSizePopoverCopiesFromTheChosenSourceToTheChosenTarget) {
    QmlViewHarness harness;
    load(harness);
    harness.click(harness.item(QStringLiteral("sizeCopyButton")));
    settle(harness);
    QQuickItem* target = overlayItem(harness, QStringLiteral("targetField"));
    ASSERT_NE(target, nullptr);
    // Until a target is picked, the copy goes to every popup but the source: four modes less one
    // gives 3.
    EXPECT_EQ(
        QmlViewHarness::findItemUnder(target, QStringLiteral("fieldSubtitle"))->property("text").toString(),
        QStringLiteral("3 destinations"));

    harness.click(overlayItem(harness, QStringLiteral("sourceField")));
    settle(harness);
    harness.click(overlayItem(harness, modeName("listRow_", Mode::floatingPaste)));
    // Needed before the target list is examined. Both lists name their rows listRow_ plus the
    // mode, so a source row that is still closing would be found where the test expects none.
    settle(harness);
    EXPECT_EQ(config().sizeCopySource(), Mode::floatingPaste);
    EXPECT_FALSE(config().activeCopySelectionPopover().has_value());

    // The same field item as before: picking a source does not rebuild the popover, so the pointer
    // taken at the start is still used here and for the subtitle below.
    harness.click(target);
    settle(harness);
    // The target list leaves the source out.
    EXPECT_EQ(overlayItem(harness, modeName("listRow_", Mode::floatingPaste)), nullptr);
    harness.click(overlayItem(harness, modeName("listRow_", Mode::smartPaste)));
    settle(harness);
    EXPECT_EQ(config().sizeCopyTarget(), Mode::smartPaste);
    EXPECT_EQ(
        QmlViewHarness::findItemUnder(target, QStringLiteral("fieldSubtitle"))->property("text").toString(),
        QStringLiteral("Only this popup"));

    // Copies 380 × 116 to Smart Paste, whose height may not go below 280, so 380 × 280 is stored.
    // The feedback line names the adjusted size, since it differs from the one that was chosen.
    harness.click(overlayItem(harness, QStringLiteral("applyButton")));
    settle(harness);
    EXPECT_FALSE(config().isShowingSizeCopyPopover());
    EXPECT_EQ(storedSize(Mode::smartPaste), QSizeF(380, 280));
    EXPECT_EQ(under(harness, QStringLiteral("sizeFeedback"), QStringLiteral("feedbackText"))
                  ->property("text")
                  .toString(),
              QStringLiteral("Smart Paste uses 380 × 280 px to preserve its minimum."));

    // Cancel writes nothing and keeps the choices for the next opening.
    harness.click(harness.item(QStringLiteral("sizeCopyButton")));
    settle(harness);
    harness.click(overlayItem(harness, QStringLiteral("cancelButton")));
    settle(harness);
    EXPECT_FALSE(config().isShowingSizeCopyPopover());
    // Both choices were made before Apply in the first opening, so they outlast applying as well
    // as cancelling.
    EXPECT_EQ(config().sizeCopySource(), Mode::floatingPaste);
    EXPECT_EQ(config().sizeCopyTarget(), Mode::smartPaste);
}

TEST_F(CustomizationPaneViewTest, PositionMenusWriteTheChosenPosition) {
    // Planted before the view is loaded, so that the repair on appear has something to work on.
    defaults.setString(prefs::positionKey(Mode::smartPaste), QStringLiteral("nowhere"));
    QmlViewHarness harness;
    load(harness);
    // An unknown text reads as Follow Pointer and is repaired on appear.
    EXPECT_EQ(defaults.stringValue(prefs::positionKey(Mode::smartPaste)), QStringLiteral("followMouse"));
    QQuickItem* row = harness.item(modeName("positionRow_", Mode::smartPaste));
    EXPECT_EQ(
        QmlViewHarness::findItemUnder(row, QStringLiteral("positionMenuTitle"))->property("text").toString(),
        QStringLiteral("Follow Pointer"));
    harness.click(QmlViewHarness::findItemUnder(row, QStringLiteral("positionMenuButton")));
    settle(harness);
    // The menu's items live in the overlay and are named by the enum number of the position, so
    // the lookup does not depend on the language of their titles.
    QQuickItem* center =
        overlayItem(harness, QStringLiteral("positionItem_%1").arg(int(HistoryPopupPosition::center)));
    ASSERT_NE(center, nullptr);
    harness.click(center);
    settle(harness);
    EXPECT_EQ(defaults.stringValue(prefs::positionKey(Mode::smartPaste)), QStringLiteral("center"));
    EXPECT_EQ(
        QmlViewHarness::findItemUnder(row, QStringLiteral("positionMenuTitle"))->property("text").toString(),
        QStringLiteral("Center"));

    // The four now differ, so sharing one asks which; the header button follows the state.
    harness.click(under(harness, QStringLiteral("usesSharedPositionRow"), QStringLiteral("switch")));
    settle(harness);
    ASSERT_TRUE(config().sharedSourcePrompt().has_value());
    // Chooses Smart Paste as the source, whose position is center by now. Return then does what OK
    // does, so center is what ends up under the shared key.
    harness.click(overlayItem(harness, modeName("promptRow_", Mode::smartPaste)));
    ASSERT_TRUE(holdsTheKeyboard(harness, QStringLiteral("promptContent")));
    harness.key(Qt::Key_Return);
    settle(harness);
    EXPECT_TRUE(config().usesSharedPosition());
    EXPECT_EQ(defaults.stringValue(QLatin1String(prefs::sharedPositionKey)), QStringLiteral("center"));
    EXPECT_TRUE(harness.item(QStringLiteral("sharedPositionRow"))->isVisible());
    // With one shared position there is nothing to copy between popups, so the same button now
    // carries another title.
    EXPECT_EQ(harness.item(QStringLiteral("positionCopyButton"))->property("title").toString(),
              QStringLiteral("Set Shared"));
}

} // namespace
} // namespace zelko
