// Which Ctrl+V presses open Smart Paste, and how the key watch follows the settings.
#include "paste/PasteTestSupport.h"

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;
using Verdict = PasteKeyInterceptor::Verdict;

// One press together with the state it meets. The defaults describe a plain Ctrl+V with the
// feature on and nothing in its way, and a row changes what it needs. Rows are filled by position,
// so a new field in the middle would shift the values after it.
struct DecisionCase {
    const char* name;
    PasteKeyInterceptor::KeyPress press = ctrlV();
    bool enabled = true;
    bool hold = false;
    std::optional<Mode> visiblePopup{};
    bool emptyHistory = false;
    const char* filterMode = "off";
    // The stored rules: none, one for the editor, or one for the editor that is disabled.
    enum class Rules { none, editor, disabledEditor } rules = Rules::none;
    bool suppressed = false;
    // Empty means that Smart Paste leaves the press alone. True means it acts and the original
    // paste goes through, and false means it acts and holds the paste back.
    std::optional<bool> expected{};
};

class SmartPasteDecisionTable : public PasteFixture, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(SmartPasteDecisionTable, DecidesFromThePreparedState) {
    const DecisionCase& c = GetParam();
    defaults.setBool(SmartPasteCoordinator::enabledKey, c.enabled);
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, c.hold);
    // Stored as plain text, so a row can also try a mode that does not exist.
    defaults.setString(QString::fromLatin1(app_filter::smartPasteModeKey), QString::fromLatin1(c.filterMode));
    // Both kinds of rule name the same editor. The last field is true for editor and false for
    // disabledEditor, which stores the rule switched off.
    if (c.rules != DecisionCase::Rules::none) {
        FieldSenseAppRule rule{QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"),
                               QString(), c.rules == DecisionCase::Rules::editor};
        defaults.setString(QString::fromLatin1(app_filter::smartPasteRulesKey),
                           FieldSenseAppRule::encodeList({rule}));
    }
    if (!c.emptyHistory)
        copy(QStringLiteral("first"));
    if (c.visiblePopup)
        popup->show(*c.visiblePopup, *history);
    // The clock is not moved before the decision, so the window is still open then.
    if (c.suppressed)
        suppression.suppressPopupTriggers(0.25);
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    // The decision works from a prepared state, so this must come after the settings, the history,
    // the popup and the suppression are in place.
    coordinator.refreshRuntimeState();
    const auto identities =
        AppTargetIdentity::targets(std::nullopt, pasteTestEditor, false, windows, pasteTestOwnPid);
    EXPECT_EQ(coordinator.evaluatePasteShortcut(c.press, identities), c.expected);
}

// Short rows end early and rely on the default of no reaction. A whitelist needs an enabled rule
// that matches, so without rules it admits nobody. A blacklist turns this round and admits
// everybody until a rule matches. The standard and Field Sense popups block Smart Paste, while the
// floating one does not.
const DecisionCase decisionCases[] = {
    {"LetThrough", ctrlV(), true, false, {}, false, "off", DecisionCase::Rules::none, false, true},
    {"Held", ctrlV(), true, true, {}, false, "off", DecisionCase::Rules::none, false, false},
    {"AltIsAllowed",
     ctrlV(Qt::AltModifier),
     true,
     false,
     {},
     false,
     "off",
     DecisionCase::Rules::none,
     false,
     true},
    {"ShiftIsATerminalsPaste", ctrlV(Qt::ShiftModifier)},
    {"SuperIsAnotherShortcut", ctrlV(Qt::MetaModifier)},
    {"NoCtrl", PasteKeyInterceptor::KeyPress{TestKeys::v, Qt::NoModifier, false}},
    {"AnotherKey", PasteKeyInterceptor::KeyPress{TestKeys::z, Qt::ControlModifier, false}},
    {"TheProgramsOwn", ctrlV({}, true)},
    {"Suppressed", ctrlV(), true, false, {}, false, "off", DecisionCase::Rules::none, true},
    {"Disabled", ctrlV(), false},
    {"StandardPopupVisible", ctrlV(), true, false, Mode::standard},
    {"FieldSensePopupVisible", ctrlV(), true, false, Mode::fieldSense},
    {"OnlyFloatingPasteVisible", ctrlV(), true, false, Mode::floatingPaste, false, "off",
     DecisionCase::Rules::none, false, true},
    {"EmptyHistory", ctrlV(), true, false, {}, true},
    {"WhitelistMatch",
     ctrlV(),
     true,
     false,
     {},
     false,
     "whitelist",
     DecisionCase::Rules::editor,
     false,
     true},
    {"WhitelistWithoutRules", ctrlV(), true, false, {}, false, "whitelist"},
    {"WhitelistWithDisabledRule",
     ctrlV(),
     true,
     false,
     {},
     false,
     "whitelist",
     DecisionCase::Rules::disabledEditor},
    {"BlacklistMatch", ctrlV(), true, false, {}, false, "blacklist", DecisionCase::Rules::editor},
    {"BlacklistWithoutRules",
     ctrlV(),
     true,
     false,
     {},
     false,
     "blacklist",
     DecisionCase::Rules::none,
     false,
     true},
    {"UnknownModeIsOff",
     ctrlV(),
     true,
     false,
     {},
     false,
     "sometimes",
     DecisionCase::Rules::none,
     false,
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SmartPasteDecisionTable, ::testing::ValuesIn(decisionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Smart Paste is enabled and the history holds an entry, so when nothing is watched, the cause
// lies in what the test itself set up.
class SmartPasteWatch : public PasteFixture {
protected:
    void SetUp() override {
        PasteFixture::SetUp();
        defaults.setBool(SmartPasteCoordinator::enabledKey, true);
        copy(QStringLiteral("first"));
    }
};

TEST_F(SmartPasteWatch, FollowsTheKeyOfTheLayout) {
    layout.levelZero.remove(TestKeys::v);
    layout.levelZero.insert(60, QStringLiteral("v"));
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    coordinator.refreshRuntimeState();
    const auto identities = AppTargetIdentity::targets(std::nullopt, pasteTestEditor, false, windows, 0);
    // The moved key is accepted and lets the paste through, while the former "v" key no longer
    // counts even with Ctrl held.
    EXPECT_EQ(coordinator.evaluatePasteShortcut({60, Qt::ControlModifier, false}, identities), true);
    EXPECT_EQ(coordinator.evaluatePasteShortcut(ctrlV(), identities), std::nullopt);
}

TEST_F(SmartPasteWatch, LettingThroughObservesAndHoldingGrabsAndSettingsSwitchAtOnce) {
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    coordinator.start();
    EXPECT_TRUE(coordinator.isObservingKey());
    EXPECT_FALSE(coordinator.isHoldingKey());
    // Observing takes no grab, so the key stays free for other programs.
    EXPECT_EQ(interceptor.tapCount(), 0);

    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    // No refresh is called: the coordinator has to notice the changed setting itself, within one
    // turn of the scheduler.
    scheduler.runPending();
    EXPECT_TRUE(coordinator.isHoldingKey());
    EXPECT_FALSE(coordinator.isObservingKey());
    // Just the two combinations that the decision table accepts. Ctrl+Shift+V and Ctrl+Super+V are
    // not grabbed and reach their programs untouched.
    const QList<std::pair<quint32, Qt::KeyboardModifiers>> held{
        {TestKeys::v, Qt::ControlModifier}, {TestKeys::v, Qt::ControlModifier | Qt::AltModifier}};
    EXPECT_EQ(interceptor.grabbedKeys(), held);

    defaults.setBool(SmartPasteCoordinator::enabledKey, false);
    scheduler.runPending();
    EXPECT_FALSE(coordinator.isWatching());
    EXPECT_EQ(interceptor.tapCount(), 0) << "the key is released when Smart Paste is off";
    // Switching off must end both ways of watching, the grab and the global monitor.
    EXPECT_EQ(monitors.globalMonitorCount(), 0);
}

TEST_F(SmartPasteWatch, WithoutAnX11SessionNothingIsWatched) {
    // Set before start, which has to ask for the status before it watches anything.
    accessibility.scriptedStatus = AccessibilityProbe::Status::noX11Session;
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    coordinator.start();
    EXPECT_FALSE(coordinator.isWatching());
}

// A refused grab leaves the coordinator unwatched but usable: once the other program lets go, a
// refresh is enough and no new coordinator is needed.
TEST_F(SmartPasteWatch, ARefusedGrabIsTriedAgainAtTheNextRefresh) {
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    interceptor.refusedKeys = {TestKeys::v};
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    coordinator.start();
    EXPECT_FALSE(coordinator.isWatching());
    interceptor.refusedKeys.clear();
    coordinator.refresh();
    EXPECT_TRUE(coordinator.isWatching());
}

TEST_F(SmartPasteWatch, ADisabledTapIsEnabledAgainOnceNoSuppressionIsInForce) {
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    coordinator.start();
    // Opened before the grabs are lost, so the recovery meets a window that runs until 0.3 s. The
    // first turn must leave the tap off, and after 0.5 s the window is over and the tap must be
    // back.
    suppression.suppressPopupTriggers(0.3);
    interceptor.dropGrabs();
    scheduler.runPending();
    EXPECT_FALSE(coordinator.isWatching()) << "a suppression window is open";
    scheduler.advance(0.5);
    EXPECT_TRUE(coordinator.isWatching());
    // A press that timed out passes, and the tap comes back as well.
    interceptor.pressTimingOut(ctrlV());
    // No suppression is in force any more, so a hundredth of a second is enough this time.
    scheduler.advance(0.01);
    EXPECT_TRUE(coordinator.isWatching());
}

TEST_F(SmartPasteWatch, APressWithoutAnApplicationIdentifierPasses) {
    defaults.setBool(SmartPasteCoordinator::holdOriginalPasteKey, true);
    // No application can be identified as the target. Even in holding mode the press must then
    // pass, or the user's paste would be lost.
    workspace.frontmost.reset();
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    coordinator.start();
    EXPECT_EQ(interceptor.press(ctrlV()), Verdict::pass);
    // Leaves time for a popup that opens with a delay, so the check below would catch it.
    scheduler.advance(1);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(SmartPasteWatch, TheRuntimeStateFollowsThePopupAndTheHistoryWithinATurn) {
    SmartPasteCoordinator& coordinator = makeSmartPaste();
    coordinator.start();
    // start prepares the state itself, so it can be read without a refresh.
    EXPECT_TRUE(coordinator.runtimeState().hasEntries);
    EXPECT_FALSE(coordinator.runtimeState().hasBlockingPopup);
    popup->show(Mode::standard, *history);
    scheduler.runPending();
    EXPECT_TRUE(coordinator.runtimeState().hasBlockingPopup);
    popup->dismiss();
    history->clearHistory(true);
    // The popup was closed and the history cleared since the last turn, and this one turn has to
    // pick up both.
    scheduler.runPending();
    EXPECT_FALSE(coordinator.runtimeState().hasBlockingPopup);
    EXPECT_FALSE(coordinator.runtimeState().hasEntries);
}

} // namespace
} // namespace zelko
