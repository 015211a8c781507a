// The paste helpers' panes against the real desktop: a setting changed in its pane reaches the
// running feature at once, without a restart.
#include "common/ClipboardOwnerProcess.h"
#include "common/QmlViewHarness.h"
#include "paste/GtkFieldsFixture.h"
#include "platform/memory/MemoryInstalledApplications.h"
#include "settings/FieldSenseSettingsView.h"
#include "settings/FloatingPasteSettingsView.h"
#include "settings/MultiSelectSettingsView.h"
#include "settings/SettingsNewFeatureState.h"
#include "settings/SettingsToastCenter.h"

#include <QElapsedTimer>
#include <QQuickItem>

namespace zelko {
namespace {

using namespace zelko::testing;

// Lets a test change a setting through the real controls of its pane and then watch the running
// feature in another program's window.
class PastePanesOnTheDesktop : public PopupDesktopFixture {
protected:
    void TearDown() override {
        // The clipboard program was given the temporary directory's path, so it is ended before
        // the base fixture cleans up.
        owner.reset();
        PopupDesktopFixture::TearDown();
    }

    // Shows the pane as the settings window does, lets `use` work its controls, and closes it.
    template <typename Use> void inPane(const QString& name, QObject& pane, Use use) {
        // The harness lives only as long as this call, so the pane's window is gone when the test
        // goes on to the other program. The pane object itself belongs to the test.
        QmlViewHarness harness;
        ASSERT_NE(
            harness.load(name, {{QStringLiteral("pane"), QVariant::fromValue(&pane)}}, QSize(588, 1250)),
            nullptr);
        // The cards' entrance has ended.
        for (int i = 0; i < 10; ++i) {
            // Ten rounds of 50 ms give the animation half a second, so that a click lands where
            // the control finally rests.
            harness.render();
            test::runEventLoopFor(50);
        }
        use(harness);
    }

    // The keyboard back to another program's window, as a click on it would.
    static bool activate(quint64 windowId) {
        // With --sync, xdotool returns only once the window has become active, so the caller need
        // not guess a delay.
        return test::runDesktopCommand(
            QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(windowId)});
    }
    // The GTK program's window, found by its title.
    static bool activateGtkFields() {
        // The pattern is anchored at both ends, so a window that merely contains these words in
        // its title is not activated.
        return test::runDesktopCommand(QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("^Zelko GTK fields$"),
                                        QStringLiteral("windowactivate"), QStringLiteral("--sync")});
    }

    std::optional<test::ClipboardOwnerProcess> owner;
};

// Adds a plain text field in another program as the place where pastes arrive.
class PasteFieldPanesOnTheDesktop : public PastePanesOnTheDesktop {
protected:
    void SetUp() override {
        PastePanesOnTheDesktop::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        field.emplace(QStringLiteral("Zelko paste field"));
        ASSERT_TRUE(field->waitUntilActive()) << "the field never got the keyboard";
    }

    std::optional<test::TextFieldProcess> field;
};

TEST_F(PasteFieldPanesOnTheDesktop, PastingTheFirstEntryAtOnceSetInItsPaneNeedsNoCtrlV) {
    MultiSelectSettingsView pane(defaults);
    inPane(QStringLiteral("MultiSelectSettingsView"), pane, [&](QmlViewHarness& harness) {
        // The whole card row works as the switch; the stored value is checked right after the pane
        // closes, so a missed click is not mistaken for a fault in the paste stack.
        harness.click(harness.item(QStringLiteral("pasteStackCardRow")));
    });
    ASSERT_EQ(defaults.boolValue(MultiPasteCoordinator::pastesFirstItemAutomaticallyKey), true);
    // The pane had the keyboard. The field must be in front again before the stack starts, because
    // the frontmost application is taken as the paste target at that moment.
    ASSERT_TRUE(activate(field->windowId()));
    ASSERT_TRUE(test::waitUntil([&] { return field->isActive() && isFrontmost(field->processId()); }));

    const QList<ClipboardEntry> entries{textEntry(QStringLiteral("first "), scheduler.now()),
                                        textEntry(QStringLiteral("second"), scheduler.now())};
    history->setEntries(entries);
    multiPaste->installPasteStackEventTap();
    // No key has been pressed yet when "first " is expected. The single Ctrl+V afterwards pastes
    // the second of the two entries, which ends the stack.
    multiPaste->startPasteStack(entries, *history, workspace.frontmostApplication());
    EXPECT_TRUE(field->waitForText(QStringLiteral("first ")))
        << "the field shows: " << field->text().toStdString();
    ASSERT_TRUE(typeKeys({QStringLiteral("ctrl+v")}));
    EXPECT_TRUE(field->waitForText(QStringLiteral("first second")))
        << "the field shows: " << field->text().toStdString();
    EXPECT_FALSE(multiPaste->isPasteStackRunning());
}

TEST_F(PasteFieldPanesOnTheDesktop, AVisibleTimeOfTwoSecondsSetInItsPaneClosesFloatingPasteAfterTwoSeconds) {
    SettingsNewFeatureState newFeatures(defaults);
    FloatingPasteSettingsView pane(defaults, newFeatures, scheduler);
    inPane(QStringLiteral("FloatingPasteSettingsView"), pane, [&](QmlViewHarness& harness) {
        harness.click(harness.item(QStringLiteral("enableFloatingPasteSwitch")));
        // The slider is worked by keys, which makes the value exact: Home goes to its lowest
        // value, one second, and Right adds one step, giving the 2 checked below.
        harness.item(QStringLiteral("visibleTimeSlider"))->forceActiveFocus();
        harness.key(Qt::Key_Home);
        harness.key(Qt::Key_Right);
    });
    ASSERT_EQ(defaults.boolValue(FloatingPasteSettingsView::enabledKey), true);
    ASSERT_EQ(defaults.integerValue(FloatingPasteSettingsView::visibleTime.key), 2);
    // Floating Paste stays away while Zelko itself is in front.
    ASSERT_TRUE(activate(field->windowId()));
    ASSERT_TRUE(test::waitUntil([&] { return field->isActive() && isFrontmost(field->processId()); }));

    // Another program copies.
    owner.emplace(temp.path(), test::ClipboardForms{{QStringLiteral("UTF8_STRING"), "copied elsewhere"}});
    ASSERT_TRUE(owner->isStarted());
    ASSERT_TRUE(test::waitUntil([&] { return popup->isVisible(); }, 10000)) << "Floating Paste never showed";
    EXPECT_EQ(popup->presentationMode(), HistoryPopupPresentationMode::floatingPaste);
    // The clock starts when the test sees the popup, not when the feature starts its own timer, so
    // the measured time can be a little under two seconds.
    QElapsedTimer shown;
    shown.start();
    ASSERT_TRUE(test::waitUntil([&] { return !popup->isVisible(); }, 8000)) << "Floating Paste stayed";
    // Counted from the window on screen, which comes a moment after the timer starts: more than
    // one second tells it from the shortest time, less than the default five from that.
    EXPECT_GE(shown.elapsed(), 1000);
    EXPECT_LE(shown.elapsed(), 3500);
}

// Stacks the GTK fixture on the pane fixture, so a test has the pane helpers, the GTK window and a
// Field Sense coordinator together.
class FieldSensePaneOnTheDesktop : public GtkFieldsFixture<PastePanesOnTheDesktop> {
protected:
    MemoryInstalledApplications apps;
    SettingsToastCenter toasts{scheduler};
};

TEST_F(FieldSensePaneOnTheDesktop, SwitchedOnInItsPaneItOpensThePopupBesideAGtkField) {
    // The program runs with Field Sense off.
    coordinator->observeSettings();
    // Gives the coordinator time to arm by mistake, so that the later arming can be put down to
    // the switch alone.
    test::runEventLoopFor(200);
    ASSERT_FALSE(coordinator->isArmed());

    // The pane asks this function whether accessibility works. The answer needs both the
    // permission and a working accessibility tree, whatever kind of check is asked for.
    FieldSenseSettingsView pane(
        defaults, [this](AccessibilityCheck) { return trust.isTrusted() && elements->isEnabled(); });
    pane.makeAppFilterEditor(apps, toasts);
    inPane(QStringLiteral("FieldSenseSettingsView"), pane, [&](QmlViewHarness& harness) {
        harness.click(harness.item(QStringLiteral("enableFieldSenseSwitch")));
        harness.render();
        // Accessibility is available here, so switching the feature on must not leave the pane
        // showing that it waits for it.
        EXPECT_FALSE(harness.item(QStringLiteral("waitsForAccessibility"))->isVisible());
    });
    ASSERT_EQ(defaults.boolValue(FieldSenseCoordinator::enabledKey), true);
    ASSERT_TRUE(test::waitUntil([&] { return coordinator->isArmed(); })) << "Field Sense did not start";

    // Using the pane moved the keyboard to Zelko. The GTK window gets it back with the focus on
    // its button, and the Tab press then moves into the entry, which is the focus change Field
    // Sense reacts to.
    ASSERT_TRUE(activateGtkFields());
    ASSERT_TRUE(test::waitUntil([&] { return fields->isActive() && isFrontmost(fields->processId()); }));
    ASSERT_TRUE(typeKeys({QStringLiteral("Tab")}));
    ASSERT_TRUE(fields->waitForFocus(QStringLiteral("entry")));
    ASSERT_TRUE(test::waitUntil([&] {
        return popup->isVisible() && popup->presentationMode() == HistoryPopupPresentationMode::fieldSense;
    })) << "the popup never came";
    // The popup is on screen, yet the keyboard and the focus stay with the GTK entry, so the user
    // can go on typing there.
    EXPECT_FALSE(window.isKey());
    EXPECT_EQ(fields->focus(), QStringLiteral("entry"));
    EXPECT_TRUE(isFrontmost(fields->processId()));
}

} // namespace
} // namespace zelko
