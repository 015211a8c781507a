/*
 * Checks the list of on-screen windows and the lookup of the application behind a process. One
 * test shows a Qt window of its own under a real window manager, finds it by process number, and
 * hides it again. Since the window manager reacts in its own time, each state is polled while the
 * event loop runs. The other test uses a display that cannot be opened and expects an empty list,
 * while facts about a process remain available.
 */
#include "platform/linux/X11WindowList.h"
#include "common/DesktopRequirement.h"
#include "platform/linux/X11Connection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace zelko {
namespace {

class X11Windows : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        ASSERT_TRUE(x.isOpen());
        // The client list comes from the window manager, which may still be starting.
        if (!waitFor([&] { return x.cardinal(x.root(), "_NET_SUPPORTING_WM_CHECK").has_value(); }))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an EWMH window manager");
    }

    // The format 8 means the value is a run of bytes, so the element count is the byte size. XSync
    // returns only after the server has handled the change, so a reader that asks afterwards finds
    // the property.
    void setText(QWindow& window, const char* property, const QByteArray& value) {
        XChangeProperty(x.display(), static_cast<Window>(window.winId()), x.atom(property),
                        x.atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(value.constData()),
                        static_cast<int>(value.size()));
        XSync(x.display(), False);
    }

    // Lets the window manager catch up with the window's state.
    template <typename Condition> static bool waitFor(Condition condition, int steps = 250) {
        // Each step is 20 ms, so the default allows about 5 s and 50 steps about 1 s. The nested
        // loop, unlike a plain sleep, lets Qt handle the window's events meanwhile. The condition
        // is tried once more after the last pause.
        for (int i = 0; i < steps; ++i) {
            if (condition())
                return true;
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return condition();
    }

    // Matches by process number, so it is true for any window of this test program and not for one
    // particular window.
    static bool listsOwnWindow(const X11WindowList& list) {
        const auto windows = list.onScreenWindows();
        return std::any_of(windows.begin(), windows.end(), [](const WindowDescription& w) {
            return w.ownerProcessId == QCoreApplication::applicationPid();
        });
    }

    X11Connection x;
};

TEST_F(X11Windows, ListsVisibleWindowsWithTheirProcess) {
    // The index is built from an empty list, so the identifier expected further down has to come
    // from the property set on the window.
    X11WindowList list(QString(), std::make_shared<DesktopEntryIndex>(QStringList{}));
    ASSERT_TRUE(list.hasDisplay());

    QWindow window;
    window.resize(220, 160);
    window.create();
    setText(window, "_GTK_APPLICATION_ID", "org.example.ZelkoWindowTest");
    // A window mapped while the window manager is still starting can be missed: map it again.
    bool listed = false;
    // At most five rounds of about a second each; the loop ends as soon as the window is listed.
    for (int attempt = 0; attempt < 5 && !listed; ++attempt) {
        window.hide();
        window.show();
        listed = waitFor([&] { return listsOwnWindow(list); }, 50);
    }
    ASSERT_TRUE(listed);

    const auto windows = list.onScreenWindows();
    const auto own = std::find_if(windows.begin(), windows.end(), [](const WindowDescription& w) {
        return w.ownerProcessId == QCoreApplication::applicationPid();
    });
    ASSERT_NE(own, windows.end());
    EXPECT_EQ(own->boundsState, WindowDescription::Bounds::rect);
    // Only lower bounds, because a window manager may give the window a size other than the 220 by
    // 160 it asked for.
    EXPECT_GE(own->bounds.width(), 24);
    EXPECT_GE(own->bounds.height(), 24);
    EXPECT_TRUE(own->ownerName);

    const auto application = list.applicationForProcess(QCoreApplication::applicationPid());
    ASSERT_TRUE(application);
    EXPECT_EQ(application->bundleIdentifier, QStringLiteral("org.example.ZelkoWindowTest"));
    // The link /proc/self/exe leads to the running program, which gives the expected path without
    // naming it here.
    EXPECT_EQ(application->executablePath, QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    EXPECT_TRUE(application->localizedName);

    window.hide();
    // Hidden windows have to leave the list, again after the window manager has had time to react.
    EXPECT_TRUE(waitFor([&] { return !listsOwnWindow(list); }));
}

TEST(X11WindowsWithoutDisplay, EmptyListWithoutErrors) {
    X11WindowList list(QStringLiteral(":54321"), std::make_shared<DesktopEntryIndex>(QStringList{}));
    EXPECT_FALSE(list.hasDisplay());
    EXPECT_TRUE(list.onScreenWindows().isEmpty());
    // The path and the name do not depend on a display, so they are still found; only the
    // identifier is absent.
    const auto self = list.applicationForProcess(QCoreApplication::applicationPid());
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->bundleIdentifier);
    EXPECT_TRUE(self->executablePath);
    EXPECT_TRUE(self->localizedName);
    // Zero and negative numbers stand for no single process, so the lookup must give nothing for
    // them.
    EXPECT_FALSE(list.applicationForProcess(0));
    EXPECT_FALSE(list.applicationForProcess(-5));
}

} // namespace
} // namespace zelko
