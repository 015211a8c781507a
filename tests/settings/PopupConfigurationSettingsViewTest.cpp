/*
 * Drives PopupConfigurationSettingsView directly, against an in-memory defaults store and a
 * scheduler that the tests advance by hand. Most cases follow one path: plant stored values, pick
 * a source and perhaps a target, apply or confirm, then read back the store, the feedback line and
 * the prompt state. Tables that write to the store build a new store and view for each row, so no
 * row sees another's writes; the other tests use the fixture's pane. A missing key counts as much
 * as a written one: a popup without a stored value is shown with its default, and many checks
 * prove that a step wrote nothing.
 */
#include "settings/PopupConfigurationSettingsView.h"
#include "SettingsTestSupport.h"

#include "platform/memory/MemoryUserDefaults.h"

#include <limits>

namespace zelko {
namespace {

using Mode = HistoryPopupPresentationMode;
using Position = HistoryPopupPosition;
using Prompt = PopupConfigurationSettingsView::SharedSourcePrompt;
using List = PopupConfigurationSettingsView::CopySelectionPopover;
namespace prefs = popup_preferences;

// Both are doubles but not usable sizes. A stored infinity or NaN must show the default; it must
// not be clamped to the minimum.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

class PopupConfigurationSettingsViewTest : public SettingsLocaleTest {
protected:
    // Members are initialised in declaration order and destroyed in reverse, so the store and the
    // scheduler exist before the pane that is built on them, and outlive it.
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    PopupConfigurationSettingsView pane{defaults, scheduler};

    // Writes both keys straight to the store, past the pane, with no clamping here. Later calls on
    // the pane must pick the values up.
    void storeSize(Mode mode, double width, double height) {
        defaults.setDouble(prefs::sizePreference(mode).widthKey, width);
        defaults.setDouble(prefs::sizePreference(mode).heightKey, height);
    }
    // A missing key, or one that does not read as a number, becomes -1. The expected sizes are all
    // positive, so a size that was never written cannot pass as equal.
    QSizeF storedSize(Mode mode) const {
        return {defaults.doubleValue(prefs::sizePreference(mode).widthKey).value_or(-1),
                defaults.doubleValue(prefs::sizePreference(mode).heightKey).value_or(-1)};
    }
    void storePosition(Mode mode, const QString& text) { defaults.setString(prefs::positionKey(mode), text); }
    // The optional is kept so that a test can tell a missing key from a stored text, which
    // storedSize cannot do as directly.
    std::optional<QString> storedPosition(Mode mode) const {
        return defaults.stringValue(prefs::positionKey(mode));
    }
    // Titles come in modeOrder(), and the expected lists depend on it: Clipboard History, Floating
    // Paste, Smart Paste, Field Sense.
    QStringList rowTitles(Prompt prompt) const {
        QStringList titles;
        for (const Mode mode : PopupConfigurationSettingsView::modeOrder())
            titles.append(pane.sharedSourceRowTitle(mode, prompt));
        return titles;
    }
};

TEST_F(PopupConfigurationSettingsViewTest, SizeLabelsRoundHalvesAwayFromZero) {
    struct Case {
        double width, height;
        QString label;
    };
    const Case cases[] = {
        {420, 468, "420 × 468 px"},      {420.5, 467.5, "421 × 468 px"}, {419.4, 468.2, "419 × 468 px"},
        {359.49, 280.5, "359 × 281 px"}, {-0.5, 0.49, "-1 × 0 px"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupConfigurationSettingsView::sizeDescription(c.width, c.height), c.label);
}

// Each row asks the pane and prefs::preferredPanelSize about the same stored values, then checks
// that normalising stores exactly what was shown. Width and height are judged apart: a width of
// 200 with no height is shown as 360 × 468, the width raised to its minimum and the height taken
// from the default. Fractions such as 420.5 are kept, since only the label rounds.
TEST_F(PopupConfigurationSettingsViewTest, DisplayedSizesAgreeWithThePopupForEveryStoredValue) {
    struct Case {
        std::optional<DefaultsValue> width, height;
        QSizeF shown;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, {420, 468}},
        {200.0, std::nullopt, {360, 468}},
        {qint64(500), qint64(300), {500, 300}},
        {420.5, 467.5, {420.5, 467.5}},
        // Not numbers: the default, whatever else the stored value would pass.
        {inf, -inf, {420, 468}},
        {nan, nan, {420, 468}},
        {QString("wide"), QByteArray("tall"), {420, 468}},
        {360.0, 280.0, {360, 280}},
    };
    for (const Case& c : cases) {
        MemoryUserDefaults stored;
        const HistoryPopupSizePreference preference = prefs::sizePreference(Mode::standard);
        // plant accepts any DefaultsValue, so a row can put a string or bytes under a size key,
        // which setDouble could not. A null entry leaves its key absent.
        if (c.width)
            stored.plant(preference.widthKey, *c.width);
        if (c.height)
            stored.plant(preference.heightKey, *c.height);
        PopupConfigurationSettingsView view(stored, scheduler);
        EXPECT_EQ(view.displayedSize(Mode::standard), c.shown);
        EXPECT_EQ(prefs::preferredPanelSize(stored, Mode::standard, 1), c.shown);

        view.normalizeStoredSettings();
        // doubleValue gives an optional, so these equalities also prove that both keys now exist
        // and read as numbers, even in the rows that started without them.
        EXPECT_EQ(stored.doubleValue(preference.widthKey), c.shown.width());
        EXPECT_EQ(stored.doubleValue(preference.heightKey), c.shown.height());
    }
}

// Sizes and positions are normalised by different rules. Each popup ends up with a stored size,
// even if it had none. A position is rewritten only if a text is present and unknown: "middle"
// becomes "followMouse", "center" stays, and a missing key stays missing.
TEST_F(PopupConfigurationSettingsViewTest, AppearStoresEverySizeAndRepairsOnlyUnknownPositions) {
    storePosition(Mode::smartPaste, "center");
    storePosition(Mode::fieldSense, "middle");
    defaults.setString(prefs::sharedPositionKey, "nowhere");
    // Only the height is planted. The infinite height and the missing width both end as Floating
    // Paste's default, 380 × 116.
    defaults.setDouble(prefs::sizePreference(Mode::floatingPaste).heightKey, inf);
    pane.normalizeStoredSettings();

    EXPECT_EQ(storedSize(Mode::standard), QSizeF(420, 468));
    EXPECT_EQ(storedSize(Mode::floatingPaste), QSizeF(380, 116));
    EXPECT_EQ(storedSize(Mode::smartPaste), QSizeF(420, 350));
    EXPECT_EQ(storedSize(Mode::fieldSense), QSizeF(420, 468));
    EXPECT_FALSE(defaults.contains(prefs::positionKey(Mode::standard)));
    EXPECT_FALSE(defaults.contains(prefs::positionKey(Mode::floatingPaste)));
    EXPECT_EQ(storedPosition(Mode::smartPaste), "center");
    EXPECT_EQ(storedPosition(Mode::fieldSense), "followMouse");
    EXPECT_EQ(defaults.stringValue(prefs::sharedPositionKey), "followMouse");
}

// A reset writes the default values and does not just remove the keys, so Smart Paste, which had
// nothing stored, has 420 × 350 in the store afterwards.
TEST_F(PopupConfigurationSettingsViewTest, ResetsWriteDefaultsAndReport) {
    storeSize(Mode::floatingPaste, 700, 500);
    pane.resetSize(Mode::floatingPaste);
    EXPECT_EQ(storedSize(Mode::floatingPaste), QSizeF(380, 116));
    EXPECT_EQ(pane.sizeFeedback(), "Floating Paste size reset to default.");

    pane.resetSize(Mode::smartPaste);
    EXPECT_EQ(storedSize(Mode::smartPaste), QSizeF(420, 350));
    EXPECT_EQ(pane.sizeFeedback(), "Smart Paste size reset to default.");

    // Resetting all is not the same as resetting each: the four popups get Clipboard History's
    // default. Floating Paste therefore ends at 420 × 468 here, though its own reset above gave
    // 380 × 116.
    pane.resetAllSizes();
    for (const Mode mode : PopupConfigurationSettingsView::modeOrder())
        EXPECT_EQ(storedSize(mode), QSizeF(420, 468));
    EXPECT_EQ(pane.sizeFeedback(), "All popup sizes reset using the Clipboard History default.");
}

TEST_F(PopupConfigurationSettingsViewTest, ResizeSwitchTurnsOnOnlyWhenAllSizesAgree) {
    struct Case {
        QSizeF floating;
        bool turnsOn;
    };
    const Case cases[] = {
        {{420, 468}, true},    {{420.49, 467.51}, true}, {{420.5, 468}, false},
        {{420, 467.5}, false}, {{380, 116}, false},
    };
    for (const Case& c : cases) {
        MemoryUserDefaults stored;
        PopupConfigurationSettingsView view(stored, scheduler);
        // These three are given the same size, so the Floating Paste size of the row alone decides
        // whether all agree.
        for (const Mode mode : {Mode::standard, Mode::smartPaste, Mode::fieldSense}) {
            stored.setDouble(prefs::sizePreference(mode).widthKey, 420);
            stored.setDouble(prefs::sizePreference(mode).heightKey, 468);
        }
        stored.setDouble(prefs::sizePreference(Mode::floatingPaste).widthKey, c.floating.width());
        stored.setDouble(prefs::sizePreference(Mode::floatingPaste).heightKey, c.floating.height());
        // Set beforehand to make the two paths visible. Turning on at once leaves the source at
        // Smart Paste, while opening the prompt moves it back to Clipboard History.
        view.selectSizeCopySource(Mode::smartPaste);
        view.setResizeAppliesToAll(true);
        EXPECT_EQ(view.resizeAppliesToAll(), c.turnsOn) << c.floating.width() << " " << c.floating.height();
        EXPECT_EQ(view.sharedSourcePrompt(), c.turnsOn ? std::nullopt : std::optional(Prompt::size));
        EXPECT_EQ(view.sizeCopySource(), c.turnsOn ? Mode::smartPaste : Mode::standard);
        // Neither path reports anything yet. A text appears only after a choice in the prompt is
        // confirmed.
        EXPECT_FALSE(view.sizeFeedback());
    }
}

// With nothing stored the defaults differ, so the switch opens the prompt and stays off. Choosing
// a row only remembers it; confirming copies the size, stores the switch, closes the prompt and
// reports.
TEST_F(PopupConfigurationSettingsViewTest, SizePromptListsEveryPopupAndAppliesTheChosenOne) {
    pane.setResizeAppliesToAll(true);
    ASSERT_EQ(pane.sharedSourcePrompt(), Prompt::size);
    EXPECT_FALSE(defaults.contains(prefs::resizeAppliesToAllKey));
    EXPECT_EQ(rowTitles(Prompt::size),
              QStringList({"Use Clipboard History — 420 × 468 px", "Use Floating Paste — 380 × 116 px",
                           "Use Smart Paste — 420 × 350 px", "Use Field Sense — 420 × 468 px"}));

    pane.selectSharedSource(Mode::floatingPaste, Prompt::size);
    // No key at all may exist at this point, so that leaving the prompt after a choice has nothing
    // to undo.
    EXPECT_TRUE(defaults.keys().isEmpty());
    pane.confirmSharedSource(Prompt::size);
    // The chosen size is 380 × 116, but these popups have a minimum height of 280, so each stores
    // 380 × 280. The width is above their minimum of 360 and is kept.
    EXPECT_EQ(storedSize(Mode::standard), QSizeF(380, 280));
    EXPECT_EQ(storedSize(Mode::smartPaste), QSizeF(380, 280));
    EXPECT_EQ(storedSize(Mode::fieldSense), QSizeF(380, 280));
    // The source is not written even when its size came from the default, so its keys stay absent.
    EXPECT_FALSE(defaults.contains(prefs::sizePreference(Mode::floatingPaste).widthKey));
    EXPECT_TRUE(pane.resizeAppliesToAll());
    EXPECT_FALSE(pane.sharedSourcePrompt());
    EXPECT_EQ(pane.sizeFeedback(), "Using the saved Floating Paste size for all popups.");
}

// Dismissing must drop the prompt without touching the store or the feedback line. Turning the
// switch on again then starts a new prompt from the beginning.
TEST_F(PopupConfigurationSettingsViewTest, EscapeInThePromptWritesNothing) {
    pane.setResizeAppliesToAll(true);
    pane.selectSharedSource(Mode::smartPaste, Prompt::size);
    pane.dismissSharedSourcePrompt();
    EXPECT_FALSE(pane.sharedSourcePrompt());
    EXPECT_TRUE(defaults.keys().isEmpty());
    EXPECT_FALSE(pane.sizeFeedback());
    // The choice stays the copy popover's source; a new prompt starts at Clipboard History.
    EXPECT_EQ(pane.sizeCopySource(), Mode::smartPaste);
    pane.setResizeAppliesToAll(true);
    EXPECT_EQ(pane.sizeCopySource(), Mode::standard);

    pane.setUsesSharedPosition(false);
    EXPECT_EQ(defaults.boolValue(prefs::usesSharedPositionKey), false);
}

// The feedback wording depends on the target and on how far a popup was raised. 380 × 116 copied
// to all others raises three heights to 280, so the text counts three. 359.7 × 279.8 is raised by
// 0.3 and 0.2, both under half a pixel, so the plain text is used. In the last row the stored
// width of 200 is read as 360 before copying, so the target itself needs no raise and none is
// reported.
TEST_F(PopupConfigurationSettingsViewTest, CopyingSizesCountsThePopupsRaisedToTheirMinimum) {
    struct Case {
        Mode source;
        QSizeF sourceSize;
        // Null means every popup except the source.
        std::optional<Mode> target;
        QSizeF written;
        QString feedback;
    };
    const Case cases[] = {
        {Mode::standard,
         {420, 468},
         std::nullopt,
         {420, 468},
         "Clipboard History size applied to all other popups."},
        {Mode::floatingPaste,
         {380, 116},
         std::nullopt,
         {380, 280},
         "Floating Paste size applied; 3 popups adjusted to minimum."},
        // Raises below half a pixel are not counted.
        {Mode::floatingPaste,
         {359.7, 279.8},
         std::nullopt,
         {360, 280},
         "Floating Paste size applied to all other popups."},
        {Mode::standard,
         {420, 468},
         Mode::floatingPaste,
         {420, 468},
         "Clipboard History size applied to Floating Paste."},
        {Mode::floatingPaste,
         {380, 116},
         Mode::smartPaste,
         {380, 280},
         "Smart Paste uses 380 × 280 px to preserve its minimum."},
        {Mode::floatingPaste,
         {380, 116},
         Mode::standard,
         {380, 280},
         "Clipboard History uses 380 × 280 px to preserve its minimum."},
        // A stored width below the minimum is copied as the minimum.
        {Mode::standard,
         {200, 468},
         Mode::fieldSense,
         {360, 468},
         "Clipboard History size applied to Field Sense."},
    };
    for (const Case& c : cases) {
        MemoryUserDefaults stored;
        PopupConfigurationSettingsView view(stored, scheduler);
        // Stored after the view was built, so the view has to read the store when it copies and
        // must not rely on sizes taken at construction.
        stored.setDouble(prefs::sizePreference(c.source).widthKey, c.sourceSize.width());
        stored.setDouble(prefs::sizePreference(c.source).heightKey, c.sourceSize.height());
        // The source is set before the target because a new source that equals the current target
        // clears it. Opening the popover checks the pair again.
        view.selectSizeCopySource(c.source);
        view.chooseSizeCopyTarget(c.target);
        view.openSizeCopyPopover();
        view.applySizeCopy();
        EXPECT_FALSE(view.isShowingSizeCopyPopover());
        EXPECT_EQ(view.sizeFeedback(), c.feedback);
        for (const Mode mode : PopupConfigurationSettingsView::copyTargets(c.source)) {
            // With a single target only that popup is compared; without one, all three others are.
            if (!c.target || mode == *c.target) {
                EXPECT_EQ(view.displayedSize(mode), c.written) << c.feedback.toStdString();
            }
        }
        // The source's own keys are never written, and the switch is left alone.
        EXPECT_EQ(stored.doubleValue(prefs::sizePreference(c.source).widthKey), c.sourceSize.width());
        EXPECT_FALSE(stored.contains(prefs::resizeAppliesToAllKey));
    }
}

// The other three popups have no stored position and also count as Follow Pointer, so all four
// agree. No prompt is needed, and the agreed position is written to the shared key in its valid
// spelling.
TEST_F(PopupConfigurationSettingsViewTest, SharedPositionTurnsOnAtOnceWhenAllPopupsAgree) {
    // An unknown text counts as Follow Pointer.
    storePosition(Mode::fieldSense, "sideways");
    pane.setUsesSharedPosition(true);
    EXPECT_TRUE(pane.usesSharedPosition());
    EXPECT_EQ(defaults.stringValue(prefs::sharedPositionKey), "followMouse");
    EXPECT_FALSE(pane.sharedSourcePrompt());
    EXPECT_FALSE(pane.positionFeedback());
}

// Two differing positions are enough to open the prompt, and the switch stays off until a row is
// confirmed. Popups without a stored position are listed as Follow Pointer.
TEST_F(PopupConfigurationSettingsViewTest, PositionPromptMakesTheChosenPositionShared) {
    storePosition(Mode::smartPaste, "center");
    storePosition(Mode::floatingPaste, "topLeft");
    pane.setUsesSharedPosition(true);
    ASSERT_EQ(pane.sharedSourcePrompt(), Prompt::position);
    EXPECT_FALSE(pane.usesSharedPosition());
    EXPECT_EQ(rowTitles(Prompt::position),
              QStringList({"Use Clipboard History — Follow Pointer", "Use Floating Paste — Top left",
                           "Use Smart Paste — Center", "Use Field Sense — Follow Pointer"}));

    pane.selectSharedSource(Mode::smartPaste, Prompt::position);
    pane.confirmSharedSource(Prompt::position);
    EXPECT_EQ(defaults.stringValue(prefs::sharedPositionKey), "center");
    EXPECT_TRUE(pane.usesSharedPosition());
    // Confirming writes the shared key and the switch only. Each popup keeps its own position, and
    // Clipboard History, which had none, still has none.
    EXPECT_EQ(storedPosition(Mode::smartPaste), "center");
    EXPECT_EQ(storedPosition(Mode::floatingPaste), "topLeft");
    EXPECT_FALSE(storedPosition(Mode::standard));
    EXPECT_EQ(pane.positionFeedback(), "Using Smart Paste for all popups.");
    EXPECT_FALSE(pane.sharedSourcePrompt());
}

// Follows one source and target pair through the popover, its nested lists and the prompt. A
// target equal to the source is cleared, which leaves "all others", and none of these steps writes
// to the store.
TEST_F(PopupConfigurationSettingsViewTest, CopySelectionsNeverTargetTheirSource) {
    pane.openSizeCopyPopover();
    EXPECT_TRUE(pane.isShowingSizeCopyPopover());
    EXPECT_EQ(pane.sizeCopySource(), Mode::standard);
    EXPECT_FALSE(pane.sizeCopyTarget());
    // -1 is the row for all other popups, the counterpart of a null target. Other values are a
    // Mode cast to int.
    EXPECT_EQ(pane.targetSubtitle(-1), "3 destinations");
    EXPECT_EQ(pane.targetSubtitle(int(Mode::smartPaste)), "Only this popup");

    pane.selectSizeCopySource(Mode::smartPaste);
    pane.chooseSizeCopyTarget(Mode::fieldSense);
    pane.openCopySelection(List::sizeSource);
    // The new source is the current target, so the target is cleared. Choosing also closes the
    // nested list opened just before.
    pane.selectSizeCopySource(Mode::fieldSense);
    EXPECT_FALSE(pane.sizeCopyTarget());
    EXPECT_FALSE(pane.activeCopySelectionPopover());
    EXPECT_EQ(PopupConfigurationSettingsView::copyTargets(Mode::fieldSense),
              QList<Mode>({Mode::standard, Mode::floatingPaste, Mode::smartPaste}));
    for (const Mode mode : PopupConfigurationSettingsView::modeOrder()) {
        const QList<Mode> targets = PopupConfigurationSettingsView::copyTargets(mode);
        EXPECT_EQ(targets.size(), 3);
        EXPECT_FALSE(targets.contains(mode));
    }

    // Cancel keeps what was chosen.
    pane.chooseSizeCopyTarget(Mode::standard);
    pane.setShowingSizeCopyPopover(false);
    pane.openSizeCopyPopover();
    EXPECT_EQ(pane.sizeCopySource(), Mode::fieldSense);
    EXPECT_EQ(pane.sizeCopyTarget(), Mode::standard);
    EXPECT_TRUE(defaults.keys().isEmpty());

    // The prompt sets only the source; opening the popover then clears the equal target.
    pane.setShowingSizeCopyPopover(false);
    pane.selectSharedSource(Mode::standard, Prompt::size);
    EXPECT_EQ(pane.sizeCopyTarget(), Mode::standard);
    pane.openSizeCopyPopover();
    EXPECT_FALSE(pane.sizeCopyTarget());

    // The position pair is kept apart from the size pair but follows the same rule: opening drops
    // a target that equals the source.
    pane.choosePositionCopyTarget(Mode::standard);
    pane.openPositionCopyPopover();
    EXPECT_FALSE(pane.positionCopyTarget());
}

// One nested list is open at a time, and opening another replaces it. A dismissal carries the list
// it belongs to, because one arriving late for a replaced list would otherwise close the new one.
TEST_F(PopupConfigurationSettingsViewTest, OnlyTheOpenNestedListIsClosedByItsDismissal) {
    pane.openCopySelection(List::sizeTarget);
    pane.copySelectionDismissed(List::sizeSource);
    EXPECT_EQ(pane.activeCopySelectionPopover(), List::sizeTarget);
    pane.openCopySelection(List::positionSource);
    EXPECT_EQ(pane.activeCopySelectionPopover(), List::positionSource);
    pane.copySelectionDismissed(List::positionSource);
    EXPECT_FALSE(pane.activeCopySelectionPopover());
    pane.openCopySelection(List::positionTarget);
    // Null is a real choice here, all other popups, so it closes the list as a named popup would.
    pane.choosePositionCopyTarget(std::nullopt);
    EXPECT_FALSE(pane.activeCopySelectionPopover());

    pane.setHoveredCopySelection(true, QString("size-source"));
    EXPECT_EQ(pane.hoveredCopySelection(), "size-source");
    // Unlike a dismissal, a leave is not matched by its id: leaving "size-target" clears the
    // hovered "size-source". A hover without an id leaves nothing hovered either.
    pane.setHoveredCopySelection(false, QString("size-target"));
    EXPECT_FALSE(pane.hoveredCopySelection());
    pane.setHoveredCopySelection(true, std::nullopt);
    EXPECT_FALSE(pane.hoveredCopySelection());
}

// The switch decides which keys are written. When it is off, the copy goes to the keys of the
// chosen popups and the shared key stays absent. When it is on, only the shared key is written and
// the target is ignored, as the last row shows with Field Sense.
TEST_F(PopupConfigurationSettingsViewTest, PositionCopiesWriteOnlyWhatTheirFormNames) {
    struct Case {
        bool shared;
        std::optional<Mode> target;
        QString sourceText;
        QString feedback;
    };
    const Case cases[] = {
        {false, std::nullopt, "bottomRight", "Smart Paste position applied to all other popups."},
        {false, Mode::fieldSense, "topRight", "Smart Paste position applied to Field Sense."},
        {false, Mode::standard, "nonsense", "Smart Paste position applied to Clipboard History."},
        {true, Mode::fieldSense, "center", "Using the saved Smart Paste position for all popups."},
    };
    for (const Case& c : cases) {
        MemoryUserDefaults stored;
        PopupConfigurationSettingsView view(stored, scheduler);
        stored.setString(prefs::positionKey(Mode::smartPaste), c.sourceText);
        stored.setBool(prefs::usesSharedPositionKey, c.shared);
        // An unknown source text is not passed on: "nonsense" reaches the target as "followMouse".
        const QString copied = prefs::positionFromRawValue(c.sourceText) ? c.sourceText : "followMouse";
        view.selectPositionCopySource(Mode::smartPaste);
        view.choosePositionCopyTarget(c.target);
        view.openPositionCopyPopover();
        view.applyPositionCopy();
        EXPECT_FALSE(view.isShowingPositionCopyPopover());
        EXPECT_EQ(view.positionFeedback(), c.feedback);
        EXPECT_EQ(stored.boolValue(prefs::usesSharedPositionKey), c.shared);
        if (c.shared) {
            EXPECT_EQ(stored.stringValue(prefs::sharedPositionKey), copied);
            // The target is dereferenced without a check, so each row with shared set must name
            // one.
            EXPECT_FALSE(stored.contains(prefs::positionKey(*c.target)));
            continue;
        }
        EXPECT_FALSE(stored.contains(prefs::sharedPositionKey));
        for (const Mode mode : PopupConfigurationSettingsView::copyTargets(Mode::smartPaste)) {
            // Popups outside the target must still have no key, so they are compared with a null
            // optional and not just with a different text.
            const bool receives = !c.target || mode == *c.target;
            EXPECT_EQ(stored.stringValue(prefs::positionKey(mode)),
                      receives ? std::optional<QString>(copied) : std::nullopt);
        }
    }
}

// A text lasts 2.4 on the scheduler's clock. "First" is shown at 0 and its timer fires at 2.4;
// "Second" is shown at 1.0, is still there at 3.39 and goes at 3.4. The size and position lines
// are cleared independently. A timer recognises its message by the text alone, which is why
// showing the same text again does not extend it.
TEST_F(PopupConfigurationSettingsViewTest, FeedbackClearsAfterItsOwnTimeUnlessReplaced) {
    using Line = PopupConfigurationSettingsView::FeedbackLine;
    pane.showFeedback("First", Line::size);
    scheduler.advance(1.0);
    pane.showFeedback("Second", Line::size);
    pane.showFeedback("Elsewhere", Line::position);
    scheduler.advance(1.4);
    // The first timer found a newer text and left it.
    EXPECT_EQ(pane.sizeFeedback(), "Second");
    scheduler.advance(0.99);
    EXPECT_EQ(pane.sizeFeedback(), "Second");
    scheduler.advance(0.01);
    EXPECT_FALSE(pane.sizeFeedback());
    EXPECT_FALSE(pane.positionFeedback());

    // The same text again is cleared by the first showing's timer.
    pane.showFeedback("Again", Line::size);
    scheduler.advance(1.0);
    pane.showFeedback("Again", Line::size);
    scheduler.advance(1.4);
    EXPECT_FALSE(pane.sizeFeedback());
}

// Feedback is worded in the language in use when the copy is applied, though the pane was built
// earlier. Three raised popups take the Russian form used for 2 to 4, "3 окна".
TEST_F(PopupConfigurationSettingsViewTest, FeedbackTextsFollowTheInterfaceLanguage) {
    useLocale("ru_RU");
    pane.selectSizeCopySource(Mode::floatingPaste);
    pane.applySizeCopy();
    EXPECT_EQ(pane.sizeFeedback(), "Размер «Плавающая вставка» применён; 3 окна подогнаны до минимума.");
    useLocale("fr_FR");
    EXPECT_EQ(PopupConfigurationSettingsView::sizeDescription(420, 468), "420 × 468 px");
    EXPECT_EQ(pane.targetSubtitle(-1), "3 destinations");
}

} // namespace
} // namespace zelko
