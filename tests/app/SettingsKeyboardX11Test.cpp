// The settings window from the keyboard alone, driven by xdotool through the X server as a user
// would type: Tab reaches every control, Space and Return press it, Esc and Ctrl+W close.
#include "common/AccountCoordinatorFixture.h"
#include "common/DesktopRequirement.h"
#include "common/SettingsWindowDriver.h"
#include "settings/SettingsView.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace zelko {
namespace {

class SettingsKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString problem = test::SettingsWindowDriver::unavailableReason(); !problem.isEmpty())
            ZELKO_SKIP_WITHOUT_DESKTOP(problem.toStdString());
    }

    QQuickWindow* open() { return settings.open(SettingsSection::ZelkoAccount); }
    static bool press(const QString& key) { return test::SettingsWindowDriver::press(key); }
    QString focused() const { return settings.focused(); }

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

    test::AccountCoordinatorFixture account;
    test::SettingsWindowDriver settings{{account.coordinator, account.defaults, account.scheduler,
                                         QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666")}};
    SettingsPanelManager& manager = settings.manager();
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
    settings.screenshot(QStringLiteral("settings-keyboard-continue"));
    ASSERT_TRUE(press(QStringLiteral("Return")));
    ASSERT_TRUE(test::waitUntil([&] { return account.web.isRunning(); }));
    EXPECT_EQ(account.web.startedURLs.size(), 1);

    // While the browser is open the pane waits, and its Cancel is reached the same way.
    ASSERT_TRUE(tabTo(QStringLiteral("cancelSignInButton")));
    EXPECT_TRUE(focusIsVisible());
    settings.screenshot(QStringLiteral("settings-keyboard-cancel"));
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
    settings.screenshot(QStringLiteral("settings-keyboard-sign-out"));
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
