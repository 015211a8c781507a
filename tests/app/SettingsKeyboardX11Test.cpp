// The settings window from the keyboard alone, driven by xdotool through the X server as a user
// would type: Tab reaches every control, Space and Return press it, Esc and Ctrl+W close.
#include "app/SettingsPanelManager.h"
#include "common/AccountCoordinatorFixture.h"
#include "common/DesktopRequirement.h"
#include "settings/SettingsView.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace zelko {
namespace {

class SettingsKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELKO_SKIP_WITHOUT_DESKTOP("needs an X11 display");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP("needs xdotool");
    }
    void TearDown() override {
        if (auto* window = manager.panel())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool xdotool(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForStarted(5000))
            return false;
        return test::waitUntil([&] { return process.state() == QProcess::NotRunning; }) &&
               process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Shows the window and gives it the keyboard.
    QQuickWindow* open() {
        manager.show(SettingsSection::ZelkoAccount);
        QQuickWindow* window = manager.panel();
        if (!window || !test::waitUntil([&] { return window->isExposed(); }))
            return nullptr;
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
        if (!test::waitUntil([&] { return window->isActive(); }))
            return nullptr;
        return window;
    }

    static bool press(const QString& key) { return xdotool({QStringLiteral("key"), key}); }

    QString focused() const {
        QQuickWindow* window = manager.panel();
        QQuickItem* item = window ? window->activeFocusItem() : nullptr;
        return item ? item->objectName() : QString();
    }

    // Tab until `name` has the focus; false when the whole chain passes without it.
    bool tabTo(const QString& name) {
        for (int i = 0; i < 40 && focused() != name; ++i) {
            const QString before = focused();
            if (!press(QStringLiteral("Tab")) || !test::waitUntil([&] { return focused() != before; }, 3000))
                return false;
        }
        return focused() == name;
    }

    // The focus ring of the focused control is on screen.
    bool focusIsVisible() const {
        QQuickItem* item = manager.panel()->activeFocusItem();
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == QLatin1String("focusRing"))
                return child->isVisible();
        }
        return false;
    }

    void screenshot(const QString& name) {
        const QString folder = QStringLiteral(ZELKO_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        manager.panel()->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    test::AccountCoordinatorFixture account;
    SettingsPanelManager manager{{account.coordinator, account.defaults, account.scheduler,
                                  QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666")}};
};

TEST_F(SettingsKeyboard, SignedOutEveryControlIsReachedAndPressedFromTheKeyboard) {
    QQuickWindow* window = open();
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(tabTo(QStringLiteral("accountButton")));
    EXPECT_TRUE(focusIsVisible());
    ASSERT_TRUE(press(QStringLiteral("space")));
    EXPECT_EQ(manager.panelView()->selection(), SettingsSection::ZelkoAccount);

    ASSERT_TRUE(tabTo(QStringLiteral("continueWithAppleButton")));
    EXPECT_TRUE(focusIsVisible());
    screenshot(QStringLiteral("settings-keyboard-continue"));
    ASSERT_TRUE(press(QStringLiteral("Return")));
    ASSERT_TRUE(test::waitUntil([&] { return account.web.isRunning(); }));
    EXPECT_EQ(account.web.startedURLs.size(), 1);

    // While the browser is open the pane waits, and its Cancel is reached the same way.
    ASSERT_TRUE(tabTo(QStringLiteral("cancelSignInButton")));
    EXPECT_TRUE(focusIsVisible());
    screenshot(QStringLiteral("settings-keyboard-cancel"));
    ASSERT_TRUE(press(QStringLiteral("space")));
    ASSERT_TRUE(test::waitUntil([&] { return !account.web.isRunning(); }));
    EXPECT_FALSE(account.coordinator.isSignInAttemptRunning());
}

TEST_F(SettingsKeyboard, SignedInRefreshAndSignOutAreReachedAndPressed) {
    account.signIn({QStringLiteral("user-1"), QStringLiteral("Ada"), QStringLiteral("ada@example.com")});
    QQuickWindow* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("refreshButton")));
    EXPECT_TRUE(focusIsVisible());
    ASSERT_TRUE(tabTo(QStringLiteral("signOutButton")));
    EXPECT_TRUE(focusIsVisible());
    screenshot(QStringLiteral("settings-keyboard-sign-out"));
    ASSERT_TRUE(press(QStringLiteral("Return")));
    // Sign Out runs as a task on the scheduler.
    EXPECT_TRUE(test::waitUntil([&] {
        account.scheduler.runPending();
        return !account.coordinator.isSignedIn();
    }));
}

TEST_F(SettingsKeyboard, EscapeAndCtrlWCloseTheWindow) {
    for (const QString& key : {QStringLiteral("Escape"), QStringLiteral("ctrl+w")}) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(press(key));
        EXPECT_TRUE(test::waitUntil([&] { return manager.panel() == nullptr; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace zelko
