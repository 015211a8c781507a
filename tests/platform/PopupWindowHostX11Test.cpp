// The popup window under a real window manager, and the monitors that watch around it.
#include "common/DesktopRequirement.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/X11AccessibilityProbe.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11EventMonitors.h"
#include "platform/linux/X11KeyboardLayout.h"
#include "platform/linux/X11PopupWindowHost.h"
#include "platform/linux/X11ScreenList.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

#include <X11/Xlib.h>
#undef Status

namespace zelko {
namespace {

using test::runDesktopCommand;
using test::TextFieldProcess;
using test::waitUntil;

QString xdotool() {
    return QStringLiteral("xdotool");
}

class PopupWindowHostX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
    }
    void TearDown() override { host.orderOut(); }

    // The window manager's view of the popup's state.
    QList<unsigned long> netWmState() { return x.longs(host.quickWindow()->winId(), "_NET_WM_STATE", 64); }
    bool isMappedByTheWindowManager() {
        XWindowAttributes attributes;
        return XGetWindowAttributes(x.display(), host.quickWindow()->winId(), &attributes) &&
               attributes.map_state == IsViewable;
    }
    bool isOnScreen() { return isMappedByTheWindowManager() && host.quickWindow()->isExposed(); }
    // What the X server says, whatever Qt has read of it yet.
    bool hasTheInputFocus() {
        Window focus = None;
        int revertTo = 0;
        XGetInputFocus(x.display(), &focus, &revertTo);
        return focus == host.quickWindow()->winId();
    }
    // Qt and the window manager agree that the popup has the keyboard.
    bool hasTheKeyboard() { return host.isKey() && x.activeWindow() == host.quickWindow()->winId(); }
    [[nodiscard]] bool showAndSettle() {
        host.setFrame(QRectF(100, 200, 420, 468));
        host.orderFront();
        if (!waitUntil([&] { return isOnScreen(); }))
            return false;
        test::runEventLoopFor(200); // the window manager has no "done" signal for focus decisions
        return true;
    }
    [[nodiscard]] bool activateAndSettle() {
        host.activate();
        return waitUntil([&] { return hasTheKeyboard(); });
    }
    // A click in the middle of the popup.
    [[nodiscard]] bool clickInThePopup() {
        const QPoint centre = host.quickWindow()->geometry().center();
        return runDesktopCommand(xdotool(),
                                 {QStringLiteral("mousemove"), QString::number(centre.x()),
                                  QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    X11PopupWindowHost host;
    X11Connection x;
};

// The popup shown, without the keyboard, over another program's text field that has it.
class PopupBesideAFieldX11Test : public PopupWindowHostX11Test {
protected:
    void SetUp() override {
        PopupWindowHostX11Test::SetUp();
        if (IsSkipped())
            return;
        field.emplace();
        ASSERT_TRUE(field->waitUntilActive()) << "the field never got the keyboard";
        ASSERT_TRUE(showAndSettle()) << "the popup never came on screen";
    }

    std::optional<TextFieldProcess> field;
};

TEST_F(PopupBesideAFieldX11Test, ShownWithoutFocusOnAllDesktopsAndOutOfTheTaskbar) {
    // As the window manager keeps them (openbox says "all desktops" by the desktop number alone).
    const auto state = netWmState();
    EXPECT_TRUE(state.contains(x.atom("_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_TRUE(state.contains(x.atom("_NET_WM_STATE_ABOVE")));
    EXPECT_EQ(x.cardinal(host.quickWindow()->winId(), "_NET_WM_DESKTOP").value_or(0) & 0xFFFFFFFFUL,
              0xFFFFFFFFUL);
    EXPECT_TRUE(host.quickWindow()->flags().testFlag(Qt::FramelessWindowHint));
    // The text field keeps the keyboard.
    EXPECT_FALSE(host.isKey());
    EXPECT_EQ(x.activeWindow(), field->windowId());
    EXPECT_TRUE(field->isActive());
}

TEST_F(PopupWindowHostX11Test, TheFrameIsInLayoutSpace) {
    ASSERT_TRUE(showAndSettle());
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    // y up from the primary screen's bottom: the top edge is at bottom - (200 + 468).
    EXPECT_TRUE(waitUntil([&] {
        return host.quickWindow()->geometry() == QRect(100, primary.bottom() + 1 - 668, 420, 468);
    })) << host.quickWindow()->geometry().y();
    EXPECT_EQ(host.frame(), QRectF(100, 200, 420, 468));
}

TEST_F(PopupBesideAFieldX11Test, ActivatingTakesTheKeyboardAndLosingItIsAnnounced) {
    int resigned = 0;
    QObject::connect(&host, &PopupWindowHost::resignedKey, [&] { ++resigned; });
    ASSERT_TRUE(activateAndSettle());
    // The user clicks into the other window.
    ASSERT_TRUE(
        runDesktopCommand(xdotool(), {QStringLiteral("windowactivate"), QString::number(field->windowId())}));
    EXPECT_TRUE(waitUntil([&] { return resigned == 1; }));
    EXPECT_FALSE(host.isKey());
}

// Hidden with the keyboard and shown again at once (Floating Paste right after the popup): the
// window has not had the keyboard since the hide, whatever Qt still says, so a press activates it.
TEST_F(PopupBesideAFieldX11Test, HidingTakesTheKeyboardAtOnceAndAPressBringsItBack) {
    ASSERT_TRUE(activateAndSettle());
    host.orderOut();
    EXPECT_FALSE(host.isKey());
    host.orderFront();
    EXPECT_FALSE(host.isKey());
    ASSERT_TRUE(waitUntil([&] { return isOnScreen(); }));
    EXPECT_FALSE(host.isKey());
    ASSERT_TRUE(clickInThePopup());
    EXPECT_TRUE(waitUntil([&] { return hasTheKeyboard(); }));
}

// The shortcut pressed twice in quick succession on a busy computer: Qt announces the keyboard lost
// by the hiding only after the popup showed again, which must not dismiss the new showing. When the
// main thread is still busy as the keyboard comes back, Qt reads the new focus and the end of its
// delay in one go, and hands on the stale loss after the focus.
TEST_F(PopupBesideAFieldX11Test, TheKeyboardLostByHidingIsNotLostByTheNextShowing) {
    enum class MainThread { freeAsTheKeyboardComesBack, busyUntilTheKeyboardIsBack };
    for (const auto mainThread :
         {MainThread::freeAsTheKeyboardComesBack, MainThread::busyUntilTheKeyboardIsBack}) {
        SCOPED_TRACE(mainThread == MainThread::freeAsTheKeyboardComesBack ? "free" : "busy");
        ASSERT_TRUE(activateAndSettle());
        int resigned = 0;
        const auto counting = QObject::connect(&host, &PopupWindowHost::resignedKey, [&] { ++resigned; });
        host.orderOut();
        test::runEventLoopFor(100); // Qt reads the focus change and starts its 400 ms delay
        QThread::msleep(500);       // a busy main thread: the delay ends before the next showing's focus
        host.activate();
        if (mainThread == MainThread::busyUntilTheKeyboardIsBack) {
            // Not asserted: the window manager may want the showing's expose before it hands over.
            waitUntil([&] { return hasTheInputFocus(); }, 3000, test::WhileWaiting::LeaveEventsAlone);
        }
        EXPECT_TRUE(waitUntil([&] { return hasTheKeyboard(); }));
        test::runEventLoopFor(500);
        EXPECT_EQ(resigned, 0);
        EXPECT_TRUE(host.isKey());
        QObject::disconnect(counting);
    }
}

TEST_F(PopupBesideAFieldX11Test, APressActivatesOnlyWhenTheRuleAllows) {
    int interactions = 0;
    QObject::connect(&host, &PopupWindowHost::pointerInteraction, [&] { ++interactions; });
    host.setShouldActivateOnMouseDown([] { return false; });
    ASSERT_TRUE(clickInThePopup());
    ASSERT_TRUE(waitUntil([&] { return interactions > 0; }));
    test::runEventLoopFor(200);
    EXPECT_FALSE(host.isKey());
    EXPECT_EQ(x.activeWindow(), field->windowId());

    host.setShouldActivateOnMouseDown({});
    ASSERT_TRUE(runDesktopCommand(xdotool(), {QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(waitUntil([&] { return host.isKey(); }));
}

TEST_F(PopupWindowHostX11Test, GlobalMonitorsSeeOtherWindowsOnly) {
    TextFieldProcess field;
    ASSERT_TRUE(field.waitUntilActive());
    X11KeyboardLayout layout;
    SystemClock clock;
    OwnEventLedger ledger(clock);
    X11EventMonitors monitors(layout, ledger);
    QList<InputEvent> global;
    QList<InputEvent> local;
    monitors.addGlobalMonitor(InputEvent::Type::keyDown | InputEvent::Type::leftMouseDown,
                              [&](const InputEvent& event) { global.append(event); });
    const auto localToken = monitors.addLocalMonitor(
        InputEvent::Type::keyDown | InputEvent::Type::modifiersChanged, [&](const InputEvent& event) {
            local.append(event);
            return event.type == InputEvent::Type::keyDown &&
                   event.charactersIgnoringModifiers == QStringLiteral("q");
        });
    ASSERT_TRUE(monitors.hasGlobalEvents());

    // A click and a key in the other program.
    ASSERT_TRUE(
        runDesktopCommand(xdotool(), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                      QString::number(field.windowId()), QStringLiteral("20"),
                                      QStringLiteral("20"), QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return !global.isEmpty(); }));
    EXPECT_EQ(global.last().type, InputEvent::Type::leftMouseDown);
    ASSERT_TRUE(runDesktopCommand(xdotool(), {QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(waitUntil([&] { return global.size() == 2; }));
    EXPECT_EQ(global.last().keyCode, KeyCodes::escape);
    EXPECT_FALSE(global.last().isOwn);
    EXPECT_TRUE(local.isEmpty());

    // Our window has the keyboard: the local monitors see the keys, the global ones do not.
    ASSERT_TRUE(showAndSettle());
    host.activate();
    ASSERT_TRUE(waitUntil([&] { return host.isKey() && QGuiApplication::focusWindow(); }));
    global.clear();
    ASSERT_TRUE(runDesktopCommand(xdotool(), {QStringLiteral("keydown"), QStringLiteral("ctrl")}));
    ASSERT_TRUE(waitUntil([&] { return !local.isEmpty(); }));
    EXPECT_EQ(local.last().type, InputEvent::Type::modifiersChanged);
    EXPECT_EQ(local.last().modifiers, Qt::ControlModifier);
    ASSERT_TRUE(runDesktopCommand(xdotool(), {QStringLiteral("keyup"), QStringLiteral("ctrl")}));
    ASSERT_TRUE(waitUntil([&] { return local.size() == 2; }));
    EXPECT_EQ(local.last().modifiers, Qt::NoModifier);
    ASSERT_TRUE(runDesktopCommand(xdotool(), {QStringLiteral("key"), QStringLiteral("q")}));
    ASSERT_TRUE(waitUntil([&] { return local.size() == 3; }));
    EXPECT_EQ(local.last().type, InputEvent::Type::keyDown);
    EXPECT_EQ(local.last().keyCode, 24u);
    test::runEventLoopFor(100);
    EXPECT_TRUE(global.isEmpty());

    monitors.removeMonitor(localToken);
    ASSERT_TRUE(runDesktopCommand(xdotool(), {QStringLiteral("key"), QStringLiteral("w")}));
    test::runEventLoopFor(200);
    EXPECT_EQ(local.size(), 3);
}

TEST_F(PopupWindowHostX11Test, PointerMotionReachesOnlyAMonitorThatWatchesIt) {
    X11KeyboardLayout layout;
    SystemClock clock;
    OwnEventLedger ledger(clock);
    X11EventMonitors monitors(layout, ledger);
    int clicksMonitorSaw = 0;
    int moves = 0;
    monitors.addGlobalMonitor(InputEvent::Type::leftMouseDown,
                              [&](const InputEvent&) { ++clicksMonitorSaw; });
    const auto motion = monitors.addGlobalMonitor(InputEvent::Type::mouseMoved, [&](const InputEvent& event) {
        EXPECT_EQ(event.type, InputEvent::Type::mouseMoved);
        ++moves;
    });
    // A relative move goes through XTEST, as a mouse's would through its device; xdotool's
    // absolute move warps the pointer, which no input device reports.
    const auto move = [&] {
        return runDesktopCommand(xdotool(), {QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                                             QStringLiteral("5"), QStringLiteral("5")});
    };
    ASSERT_TRUE(move());
    EXPECT_TRUE(waitUntil([&] { return moves > 0; }));
    EXPECT_EQ(clicksMonitorSaw, 0);

    monitors.removeMonitor(motion);
    moves = 0;
    ASSERT_TRUE(move());
    test::runEventLoopFor(200);
    EXPECT_EQ(moves, 0);
}

TEST_F(PopupWindowHostX11Test, AnX11SessionWithXTestAndXInput2IsTrusted) {
    EXPECT_TRUE(X11AccessibilityProbe().isTrusted());
    EXPECT_EQ(X11AccessibilityProbe(QByteArrayLiteral(":4321")).status(),
              AccessibilityProbe::Status::noX11Session);
}

TEST_F(PopupWindowHostX11Test, ScreensAreInLayoutSpace) {
    const auto screens = X11ScreenList().screens();
    ASSERT_FALSE(screens.isEmpty());
    EXPECT_TRUE(screens.front().isPrimary);
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(screens.front().frame, QRectF(primary.x(), 0, primary.width(), primary.height()));
    EXPECT_GT(screens.front().refreshRate, 0);
    ASSERT_TRUE(runDesktopCommand(xdotool(),
                                  {QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("30")}));
    EXPECT_TRUE(
        waitUntil([&] { return X11ScreenList().pointerLocation() == QPointF(10, primary.height() - 30); }));
}

} // namespace
} // namespace zelko
