#include "common/DesktopRequirement.h"
#include "common/WaitUntil.h"
#include "platform/linux/X11GlobalShortcuts.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#undef Status

namespace zelko {
namespace {

const QString name = QStringLiteral("toggleClipboard");

// Key events from the XTEST extension, as a user at the keyboard would make them.
bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

class X11GlobalShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            ZELKO_SKIP_WITHOUT_DESKTOP("no X display");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP("xdotool is missing");
        shortcuts = std::make_unique<X11GlobalShortcuts>();
        QObject::connect(shortcuts.get(), &GlobalShortcuts::released, [this](const QString& fired) {
            if (fired == name)
                ++releases;
        });
    }

    void grabDefault() {
        shortcuts->setShortcut(name, KeyCombination::fromText(QStringLiteral("Super+Shift+V")));
        ASSERT_EQ(shortcuts->status(name), GlobalShortcuts::Status::Active);
    }

    // Presses and releases the combination once; true when it fired once.
    bool pressOnce() {
        const int before = releases;
        if (!xdotool({QStringLiteral("key"), QStringLiteral("super+shift+v")}))
            return false;
        return test::waitUntil([&] { return releases == before + 1; });
    }

    std::unique_ptr<X11GlobalShortcuts> shortcuts;
    int releases = 0;
};

TEST_F(X11GlobalShortcutsTest, FiresOnReleaseEveryTimeButNotWhileHeld) {
    grabDefault();
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("super+shift+v")}));
    // Held past the auto-repeat delay: nothing fires until the keys go up, and then once.
    test::runEventLoopFor(1500);
    EXPECT_EQ(releases, 0);
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("super+shift+v")}));
    EXPECT_TRUE(test::waitUntil([&] { return releases == 1; }));
    test::runEventLoopFor(300);
    EXPECT_EQ(releases, 1);
    // And again after it fired.
    EXPECT_TRUE(pressOnce());
}

TEST_F(X11GlobalShortcutsTest, LockKeysDoNotStopIt) {
    grabDefault();
    for (const char* lock : {"Caps_Lock", "Num_Lock"}) {
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QLatin1String(lock)}));
        EXPECT_TRUE(pressOnce()) << lock << " on";
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QLatin1String(lock)}));
    }
}

TEST_F(X11GlobalShortcutsTest, CombinationHeldByAnotherClientIsReportedAndReleasedOnChange) {
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const KeyCode v = XKeysymToKeycode(other, XK_V);
    XGrabKey(other, v, ShiftMask | Mod4Mask, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
    XSync(other, False);

    shortcuts->setShortcut(name, KeyCombination::fromText(QStringLiteral("Super+Shift+V")));
    EXPECT_EQ(shortcuts->status(name), GlobalShortcuts::Status::TakenByAnotherProgram);

    // Another combination works, and the old one was left whole to the other client.
    shortcuts->setShortcut(name, KeyCombination::fromText(QStringLiteral("Super+Alt+V")));
    EXPECT_EQ(shortcuts->status(name), GlobalShortcuts::Status::Active);
    const int before = releases;
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("super+alt+v")}));
    EXPECT_TRUE(test::waitUntil([&] { return releases == before + 1; }));

    XUngrabKey(other, v, ShiftMask | Mod4Mask, DefaultRootWindow(other));
    XCloseDisplay(other);
    grabDefault();
    EXPECT_TRUE(pressOnce());
}

TEST_F(X11GlobalShortcutsTest, FollowsTheKeyWhenTheKeymapChanges) {
    if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
        ZELKO_SKIP_WITHOUT_DESKTOP("setxkbmap is missing");
    grabDefault();
    // Dvorak puts V on another key: only a grab made anew for the new key code still fires.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us"), QStringLiteral("dvorak")}), 0);
    struct RestoreLayout {
        ~RestoreLayout() { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }
    } restore;
    test::runEventLoopFor(500); // the server's MappingNotify reaches the shortcuts
    EXPECT_EQ(shortcuts->status(name), GlobalShortcuts::Status::Active);
    EXPECT_TRUE(pressOnce());
}

TEST_F(X11GlobalShortcutsTest, AKeymapChangeWhileTheCombinationIsDownStillFiresOnRelease) {
    grabDefault();
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("super+shift+v")}));
    test::runEventLoopFor(300);
    // Another client maps a spare key, as xdotool and layout tools do while keys are down.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(other, &minKeycode, &maxKeycode);
    KeySym spare = XK_F35;
    XChangeKeyboardMapping(other, maxKeycode, 1, &spare, 1);
    XSync(other, False);
    test::runEventLoopFor(300); // the MappingNotify reaches the shortcuts before the release
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("super+shift+v")}));
    EXPECT_TRUE(test::waitUntil([&] { return releases == 1; }));
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(other, maxKeycode, 1, &none, 1);
    XCloseDisplay(other);
}

TEST_F(X11GlobalShortcutsTest, ReleasedShortcutNoLongerFires) {
    grabDefault();
    shortcuts->setShortcut(name, std::nullopt);
    EXPECT_EQ(shortcuts->status(name), GlobalShortcuts::Status::Inactive);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("super+shift+v")}));
    test::runEventLoopFor(300);
    EXPECT_EQ(releases, 0);
}

} // namespace
} // namespace zelko
