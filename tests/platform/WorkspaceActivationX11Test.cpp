// Giving the keyboard back to the window that was active, through the window manager.
#include "common/DesktopRequirement.h"
#include "platform/TextFieldProcess.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowList.h"
#include "platform/linux/X11Workspace.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::TextFieldProcess;
using test::waitUntil;

// The tests move the keyboard focus between helper processes and ask the workspace to bring it
// back. The window list is declared before the workspace because the workspace is built from it;
// members are destroyed in reverse order, so the list also outlives it.
class WorkspaceActivationX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
    }
    // Runs an event loop until the task has finished and hands back its result, so a test can go
    // on as if the call were an ordinary one.
    bool activate(const RunningApplication& application) {
        return QCoro::waitFor(workspace.activate(application));
    }

    X11WindowList windows;
    X11Workspace workspace{windows};
    X11Connection x;
};

TEST_F(WorkspaceActivationX11Test, TheRememberedWindowGetsTheKeyboardBack) {
    TextFieldProcess first(QStringLiteral("First"));
    ASSERT_TRUE(first.waitUntilActive());
    const auto remembered = workspace.frontmostApplication();
    ASSERT_TRUE(remembered.has_value());
    EXPECT_EQ(remembered->processIdentifier, first.processId());
    EXPECT_EQ(remembered->windowId, first.windowId());
    EXPECT_EQ(remembered->windowClass.value(0), QStringLiteral("zelko-test-text-field"));

    TextFieldProcess second(QStringLiteral("Second"));
    ASSERT_TRUE(second.waitUntilActive());
    // The focus must really have left the first window; otherwise the activation below would pass
    // without having done anything.
    ASSERT_EQ(x.activeWindow(), second.windowId());

    EXPECT_TRUE(activate(*remembered));
    // Done means done: the property names the window when the task completes.
    EXPECT_EQ(x.activeWindow(), first.windowId());
    // The two processes learn of the change through events of their own, which may arrive after
    // the property has changed, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return first.isActive() && !second.isActive(); }));
}

TEST_F(WorkspaceActivationX11Test, AWindowThatIsGoneFallsBackToItsProcess) {
    TextFieldProcess first(QStringLiteral("First"));
    ASSERT_TRUE(first.waitUntilActive());
    auto remembered = workspace.frontmostApplication();
    ASSERT_TRUE(remembered.has_value());
    TextFieldProcess second(QStringLiteral("Second"));
    ASSERT_TRUE(second.waitUntilActive());
    // The process identifier stays as it was, so it is the only way left to reach the first
    // window.
    remembered->windowId = 0x7ffffff0; // no such window
    EXPECT_TRUE(activate(*remembered));
    EXPECT_EQ(x.activeWindow(), first.windowId());
}

TEST_F(WorkspaceActivationX11Test, AnApplicationWithoutWindowsIsNotActivated) {
    RunningApplication gone;
    // Far above the largest process number Linux gives out (4194304), so no running process can
    // match.
    gone.processIdentifier = 0x3ffffff0;
    EXPECT_FALSE(activate(gone));
}

} // namespace
} // namespace zelko
