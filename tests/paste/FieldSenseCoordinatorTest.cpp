// Field Sense on the memory platform: what triggers an inspection, the gates before the popup
// shows, the transient presentation and what it teaches the adaptive quieting.
#include "paste/FieldSenseCoordinator.h"
#include "paste/PasteTestSupport.h"
#include "platform/memory/MemoryAccessibleElementTree.h"

namespace zelko {
namespace {

using namespace zelko::testing;
using Mode = HistoryPopupPresentationMode;
using Role = AccessibleRole;

InputEvent eventOf(InputEvent::Type type) {
    InputEvent event;
    event.type = type;
    return event;
}

// Fills in the characters as well as the key code, since the tests tell typed text from other keys
// by character and modifiers.
InputEvent typed(quint32 keyCode, const QString& characters, Qt::KeyboardModifiers modifiers = {}) {
    InputEvent event = keyDownEvent(keyCode, modifiers);
    event.charactersIgnoringModifiers = characters;
    return event;
}

// Starts with every gate open: the feature is on, a text entry has the focus and the history holds
// an entry. Tests change one thing from there and drive time through the scheduler.
class FieldSense : public PasteFixture {
protected:
    void SetUp() override {
        PasteFixture::SetUp();
        defaults.setBool(FieldSenseCoordinator::enabledKey, true);
        // Copied before the coordinator exists, so this copy cannot boost the application and the
        // adaptive state starts empty.
        copy(QStringLiteral("entry"));
        MemoryAccessibleElementTree::Node window;
        tree.add(QStringLiteral("/window"), window);
        focus(Role::entry);
        coordinator = std::make_unique<FieldSenseCoordinator>(
            FieldSenseCoordinator::Dependencies{*popup, *history, scheduler, defaults, workspace, windows,
                                                monitors, accessibility, tree, suppression, pasteTestOwnPid});
        // Settings are taken in through the scheduler, so pending work has to run before the first
        // event is sent.
        coordinator->observeSettings();
        scheduler.runPending();
    }
    void TearDown() override {
        // The coordinator was given the popup and the history of the base fixture, so it has to go
        // before the base tears down.
        coordinator.reset();
        PasteFixture::TearDown();
    }

    // Puts the focused field under a fixed path, so a second call with another role swaps the
    // field the coordinator will find.
    void focus(Role role) {
        MemoryAccessibleElementTree::Node field;
        field.role = role;
        field.parent = QStringLiteral("/window");
        field.states.focused = true;
        field.window = QStringLiteral("/window");
        tree.add(QStringLiteral("/field"), field);
        tree.focused = QStringLiteral("/field");
    }

    // Sent as a global event, the way a key pressed in another program's window reaches the
    // coordinator.
    void tab() { monitors.sendGlobal(keyDownEvent(KeyCodes::tab)); }
    // Shows the popup through a Tab; false when it did not show.
    bool present() {
        tab();
        // Just past the delay of a Tab, which lies between 0.11 and 0.13 s.
        scheduler.advance(0.13);
        // The mode is checked too, so a standard popup that was already open does not count as
        // shown by Field Sense.
        return popup->isVisible() && popup->presentationMode() == Mode::fieldSense;
    }
    // Runs the work the event has queued, so a test can check the outcome right away without
    // moving the clock.
    void send(const InputEvent& event) {
        monitors.sendGlobal(event);
        scheduler.runPending();
    }
    // An application without any state yields a default one with no timestamps, so the count is
    // then 0.
    int ignoredOpens() {
        return int(coordinator->adaptive()
                       .states()
                       .value(QStringLiteral("org.gnome.TextEditor"))
                       .ignoredOpenTimestamps.size());
    }

    MemoryAccessibleElementTree tree;
    std::unique_ptr<FieldSenseCoordinator> coordinator;
};

TEST_F(FieldSense, TabInspectsAfterATickAndAClickAfterTheRelease) {
    tab();
    scheduler.advance(0.11);
    EXPECT_FALSE(popup->isVisible());
    scheduler.advance(0.02);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->presentationMode(), Mode::fieldSense);
    EXPECT_FALSE(window.isKey()) << "the field keeps the keyboard";
    popup->dismiss();
    // Gets past the short pause after a popup, in which a new trigger is refused (see the
    // justPresented gate); without it the click below would show nothing.
    scheduler.advance(1);

    send(eventOf(InputEvent::Type::leftMouseDown));
    // The delay of a click counts from the release and is shorter than that of a Tab: nothing at
    // 0.07 s, the popup by 0.09 s.
    send(eventOf(InputEvent::Type::leftMouseUp));
    scheduler.advance(0.07);
    EXPECT_FALSE(popup->isVisible());
    scheduler.advance(0.02);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(FieldSense, APressOfTheMouseCancelsAPendingInspection) {
    tab();
    scheduler.advance(0.05);
    // The press comes at 0.05 s, before the Tab's inspection is due. No release follows, so no
    // click inspection takes its place and the popup stays away.
    send(eventOf(InputEvent::Type::leftMouseDown));
    scheduler.advance(0.5);
    EXPECT_FALSE(popup->isVisible());
}

// Each value names one departure from the fixture's open state; none is the control case that
// proves the popup would show otherwise.
enum class Gate {
    none,
    disabled,
    noX11Session,
    accessibilityBusOff,
    suppressed,
    popupVisible,
    justPresented,
    ownProgramFrontmost,
    ownWindowActive,
    unknownApplication,
    whitelistWithoutRules,
    blacklistWithoutRules,
    unknownFilterMode,
    notATextField,
    passwordField,
    quietApplication,
};

struct GateCase {
    const char* name;
    Gate gate;
    bool shows;
};

class FieldSenseGates : public FieldSense, public ::testing::WithParamInterface<GateCase> {};

// Sets up a single condition, lets the settings arrive and then tries a Tab. A gate is thus tested
// alone, with the others still open.
TEST_P(FieldSenseGates, DecideWhetherThePopupShows) {
    switch (GetParam().gate) {
    case Gate::none:
        break;
    case Gate::disabled:
        defaults.setBool(FieldSenseCoordinator::enabledKey, false);
        break;
    case Gate::noX11Session:
        accessibility.scriptedStatus = AccessibilityProbe::Status::noX11Session;
        break;
    case Gate::accessibilityBusOff:
        tree.enabled = false;
        break;
    case Gate::suppressed:
        suppression.suppressPopupTriggers(1);
        break;
    case Gate::popupVisible:
        popup->show(Mode::standard, *history);
        break;
    case Gate::justPresented:
        ASSERT_TRUE(present());
        // No time passes after the dismissal, so the next inspection runs about 0.13 s later and
        // is refused. The one ignored open this leaves is below the limit of three and cannot be
        // the cause.
        popup->dismiss();
        break;
    case Gate::ownProgramFrontmost:
        workspace.frontmost = RunningApplication{pasteTestOwnPid, QStringLiteral("app.zelko.Zelko")};
        break;
    case Gate::ownWindowActive:
        workspace.zelkoActive = true;
        break;
    case Gate::unknownApplication:
        // Has a process id that is not the program's own and no identifier. It must not be
        // mistaken for the program itself, and without an identifier it cannot be quieted either.
        workspace.frontmost = RunningApplication{31337};
        break;
    case Gate::whitelistWithoutRules:
        // Without rules a whitelist admits no application, while a blacklist in the same state
        // blocks none.
        defaults.setString(QString::fromLatin1(app_filter::fieldSenseModeKey), QStringLiteral("whitelist"));
        break;
    case Gate::blacklistWithoutRules:
        defaults.setString(QString::fromLatin1(app_filter::fieldSenseModeKey), QStringLiteral("blacklist"));
        break;
    case Gate::unknownFilterMode:
        // Mode names are case-sensitive. Read as a whitelist, this value would block the popup, so
        // the popup showing proves that an unknown name means no filter.
        defaults.setString(QString::fromLatin1(app_filter::fieldSenseModeKey), QStringLiteral("Whitelist"));
        break;
    case Gate::notATextField:
        focus(Role::nonText);
        break;
    case Gate::passwordField:
        // A password field counts as a text field here, so the popup is expected to show.
        focus(Role::passwordText);
        break;
    case Gate::quietApplication:
        // Lowers the limit to one, so the single ignored open recorded next is enough to quiet the
        // frontmost application.
        defaults.setInteger(FieldSenseAdaptiveQuieting::ignoredOpenLimitKey, 1);
        coordinator->adaptive().recordIgnoredOpen(QStringLiteral("org.gnome.TextEditor"));
        break;
    }
    scheduler.runPending();
    // The popup is visible before the Tab here, so the check is that the Tab leaves it in standard
    // mode rather than turning it into a Field Sense popup. The shows value of this row is not
    // used.
    if (GetParam().gate == Gate::popupVisible) {
        tab();
        scheduler.advance(0.2);
        EXPECT_EQ(popup->presentationMode(), Mode::standard);
        return;
    }
    EXPECT_EQ(present(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, FieldSenseGates,
    ::testing::Values(GateCase{"Open", Gate::none, true}, GateCase{"Disabled", Gate::disabled, false},
                      GateCase{"NoX11Session", Gate::noX11Session, false},
                      GateCase{"AccessibilityBusOff", Gate::accessibilityBusOff, false},
                      GateCase{"Suppressed", Gate::suppressed, false},
                      GateCase{"PopupVisible", Gate::popupVisible, false},
                      GateCase{"JustPresented", Gate::justPresented, false},
                      GateCase{"OwnProgramFrontmost", Gate::ownProgramFrontmost, false},
                      GateCase{"OwnWindowActive", Gate::ownWindowActive, false},
                      GateCase{"UnknownApplicationIsNotZelko", Gate::unknownApplication, true},
                      GateCase{"WhitelistWithoutRules", Gate::whitelistWithoutRules, false},
                      GateCase{"BlacklistWithoutRules", Gate::blacklistWithoutRules, true},
                      GateCase{"UnknownFilterModeIsOff", Gate::unknownFilterMode, true},
                      GateCase{"NotATextField", Gate::notATextField, false},
                      GateCase{"PasswordField", Gate::passwordField, true},
                      GateCase{"QuietApplication", Gate::quietApplication, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldSense, TypingALetterDismissesAndCountsAsIgnored) {
    ASSERT_TRUE(present());
    // Shift still makes this typed text, unlike Control or Meta, which turn the same key into a
    // shortcut.
    send(typed(38, QStringLiteral("a"), Qt::ShiftModifier));
    EXPECT_FALSE(popup->isVisible());
    scheduler.runPending();
    EXPECT_EQ(ignoredOpens(), 1);
    EXPECT_FALSE(coordinator->isTransientPopupActive());
}

// Space, Return, Tab, Backspace, an arrow and shortcuts are not taken as typing, so they keep the
// popup open even though dismissing on typing is on.
TEST_F(FieldSense, OtherKeysAndTheMouseRestartTheCountdown) {
    const QList<InputEvent> restarting{typed(65, QStringLiteral(" ")),
                                       typed(KeyCodes::returnKey, QStringLiteral("\r")),
                                       typed(KeyCodes::tab, QStringLiteral("\t")),
                                       typed(KeyCodes::backspace, QStringLiteral("\b")),
                                       typed(KeyCodes::left, QString()),
                                       typed(38, QStringLiteral("a"), Qt::ControlModifier),
                                       typed(38, QStringLiteral("a"), Qt::MetaModifier),
                                       eventOf(InputEvent::Type::scrollWheel),
                                       eventOf(InputEvent::Type::mouseMoved)};
    ASSERT_TRUE(present());
    for (const InputEvent& event : restarting) {
        // Each event comes 4.5 s after the last, inside the default 5 s countdown. Nine of them
        // add up to 40.5 s, far longer than the popup would last without restarts.
        scheduler.advance(4.5);
        send(event);
        EXPECT_TRUE(popup->isVisible()) << int(event.type) << " " << event.keyCode;
    }
    scheduler.advance(5.1);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(FieldSense, WithoutDismissOnTypingTypingChangesNothing) {
    defaults.setBool(FieldSenseCoordinator::dismissOnTypingKey, false);
    ASSERT_TRUE(present());
    // The letter arrives at 4 s and the popup is gone at 5.1 s. Had typing restarted the
    // countdown, it would have stayed until 9 s.
    scheduler.advance(4);
    send(typed(38, QStringLiteral("a")));
    EXPECT_TRUE(popup->isVisible());
    scheduler.advance(1.1);
    EXPECT_FALSE(popup->isVisible()) << "typing did not restart the countdown";
}

// Covers both endings of a transient popup: closed untouched it adds an ignored open, touched it
// becomes an ordinary popup and clears what was learned for the application.
TEST_F(FieldSense, TouchingThePopupEndsTheTransientStateAndForgetsTheLearning) {
    ASSERT_TRUE(present());
    popup->dismiss();
    scheduler.advance(1);
    ASSERT_EQ(ignoredOpens(), 1);
    ASSERT_TRUE(present());
    popup->handlePointerInteraction();
    scheduler.runPending();
    EXPECT_FALSE(coordinator->isTransientPopupActive());
    EXPECT_EQ(ignoredOpens(), 0);
    // Four times the default countdown: the touch has to stop the timer, not merely restart it.
    scheduler.advance(20);
    EXPECT_TRUE(popup->isVisible());
    popup->dismiss();
    scheduler.runPending();
    EXPECT_EQ(ignoredOpens(), 0) << "an ordinary popup's close teaches nothing";
}

// The popup may be in use when the setting changes, so it stays open as an ordinary one. The
// countdown must end with the transient state, or it would close the popup within the 20 s.
TEST_F(FieldSense, TurningItOffEndsTheTransientStateButLeavesThePopup) {
    ASSERT_TRUE(present());
    defaults.setBool(FieldSenseCoordinator::enabledKey, false);
    scheduler.runPending();
    EXPECT_FALSE(coordinator->isTransientPopupActive());
    EXPECT_FALSE(coordinator->isArmed());
    scheduler.advance(20);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(FieldSense, ThreeIgnoredOpensQuietTheApplicationAndACopyBoostsIt) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(present()) << i;
        // Lets the 5 s countdown run out, which counts as ignored. A round takes 5.23 s, so all
        // three opens fall well within the 60 s learning window.
        scheduler.advance(5.1);
        ASSERT_FALSE(popup->isVisible());
    }
    EXPECT_FALSE(present());
    // The copy is credited to the frontmost application, the one just quieted, and its boost
    // overrides the quiet period that still has most of its two minutes to go.
    copy(QStringLiteral("copied in the editor"));
    scheduler.advance(1);
    EXPECT_TRUE(present()) << "the boost lets it open once";
}

// A boost needs the new copy to become the first entry of the history. With a pinned entry in
// front, the copy lands behind it and the application gets no state at all.
TEST_F(FieldSense, ACopyWhilePinnedEntriesLeadDoesNotBoost) {
    history->togglePin(entryNamed(*history, QStringLiteral("entry")).id());
    scheduler.runPending();
    copy(QStringLiteral("behind the pinned one"));
    scheduler.runPending();
    EXPECT_FALSE(coordinator->adaptive().states().contains(QStringLiteral("org.gnome.TextEditor")));
    // With the pin removed, the next copy takes the first place and the boost is recorded.
    history->togglePin(entryNamed(*history, QStringLiteral("entry")).id());
    copy(QStringLiteral("now first"));
    scheduler.runPending();
    EXPECT_TRUE(coordinator->adaptive().states().contains(QStringLiteral("org.gnome.TextEditor")));
}

struct DismissCase {
    const char* name;
    std::optional<DefaultsValue> stored;
    double seconds;
};

class FieldSenseAutoDismiss : public FieldSense, public ::testing::WithParamInterface<DismissCase> {};

// The setting is stored after the coordinator was set up and read without running the scheduler,
// so the getter has to look it up on each call.
TEST_P(FieldSenseAutoDismiss, IsClamped) {
    if (GetParam().stored)
        defaults.setValue(FieldSenseCoordinator::autoDismissSecondsKey, *GetParam().stored);
    EXPECT_EQ(coordinator->autoDismissSeconds(), GetParam().seconds);
}

// Whole numbers are held to 1 to 10 s: 0 becomes 1 and 25 becomes 10. A missing value or text,
// even "3", gives the default of 5.
INSTANTIATE_TEST_SUITE_P(Values, FieldSenseAutoDismiss,
                         ::testing::Values(DismissCase{"Missing", std::nullopt, 5},
                                           DismissCase{"Zero", DefaultsValue(qint64(0)), 1},
                                           DismissCase{"TwentyFive", DefaultsValue(qint64(25)), 10},
                                           DismissCase{"Text", DefaultsValue(QStringLiteral("3")), 5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelko
