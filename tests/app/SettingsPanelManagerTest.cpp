/*
 * Opens the real settings window through its manager and checks the window's life and contents:
 * one window at a time, forgotten on closing and built anew by the next show. Two kinds of time
 * are involved: mapping and deletion need Qt's events to be processed, while the manager's refocus
 * passes wait for the fixture's scheduler to be advanced. Tests find items by objectName and read
 * their properties, so renaming an item in the views breaks the lookup. Any QML warning along the
 * way fails the test.
 */
#include "app/SettingsPanelManager.h"
#include "common/AccountCoordinatorFixture.h"
#include "foundation/AppLanguageNotifier.h"
#include "foundation/AppLocale.h"
#include "foundation/AppLocaleState.h"
#include "settings/SettingsNewFeatureState.h"
#include "settings/SettingsView.h"

#include "common/SignalCounter.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace zelko {
namespace {

// Fails the test on any warning from the views (a broken binding, a missing file).
class QmlWarningGuard {
public:
    // Qt takes a plain function as handler, so the previous one is kept in a static. With that
    // single slot only one guard may live at a time: a second would store handle() as its own
    // predecessor, and handle() would then call itself without end.
    QmlWarningGuard() { s_previous = qInstallMessageHandler(&QmlWarningGuard::handle); }
    ~QmlWarningGuard() { qInstallMessageHandler(s_previous); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Warnings from the views are recognised by "qml" in their text, as in a file name.
        // ADD_FAILURE records the failure and lets the test run on, so several warnings can be
        // reported together.
        if (type != QtDebugMsg && type != QtInfoMsg &&
            message.contains(QLatin1String("qml"), Qt::CaseInsensitive))
            ADD_FAILURE() << message.toStdString();
        // The message still goes on to the earlier handler, so the usual output is not lost.
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// Searches depth first through the visual children, the item itself included, and returns the
// first match or null. The starting item must not be null.
QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    return nullptr;
}

class SettingsPanelManagerTest : public ::testing::Test {
protected:
    // A closed window is deleted through a posted event, and no event loop runs after the test
    // body. Delivering that event here destroys the window while the manager, the account and the
    // warning guard still exist.
    void TearDown() override {
        if (auto* window = manager.panel())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Lets the window map and render.
    static void settle(QQuickWindow* window) {
        ASSERT_NE(window, nullptr);
        QDeadlineTimer deadline(10000); // only a guard against a hung display
        // Exposure is reported by the display in its own time, so events are processed until it
        // arrives instead of for a fixed number of rounds.
        while (!window->isExposed() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(window->isExposed());
    }

    // Declared first, so it is installed before the manager is built and removed after the manager
    // is gone; warnings from both ends are caught.
    QmlWarningGuard guard;
    test::AccountCoordinatorFixture account;
    SettingsPanelManager manager{{account.coordinator, account.defaults, account.scheduler,
                                  QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666")}};
};

// A new settings window opens on the screen under the pointer; off every screen, on the primary.
TEST(SettingsPanelScreen, ANewWindowOpensOnTheScreenUnderThePointer) {
    // The second screen lies to the right of the first and the third to its left, at negative x.
    // The first covers x from 0 to 1919, so a pointer at 1920 already belongs to the second. The
    // point (5000, 5000) is on none and gives the last argument, index 0.
    const QList<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {-1440, 100, 1440, 900}};
    struct Case {
        QPoint pointer;
        qsizetype screen;
    };
    const Case cases[] = {
        {{100, 100}, 0}, {{2500, 500}, 1}, {{-10, 500}, 2}, {{1920, 0}, 1}, {{5000, 5000}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SettingsPanelManager::screenForNewWindow(screens, c.pointer, 0), c.screen)
            << c.pointer.x() << "," << c.pointer.y();
}

TEST_F(SettingsPanelManagerTest, ASecondShowOnlyBringsTheWindowForward) {
    manager.show(SettingsSection::ZelkoAccount);
    QQuickWindow* first = manager.panel();
    settle(first);
    EXPECT_EQ(first->title(), QStringLiteral("Preferences"));
    EXPECT_EQ(first->size(), QSize(824, 550));
    // Centred on the primary screen's free area, frame included, as the user sees it (the
    // platform may add its frame around the position asked for).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels, so an odd difference in width can move them by one.
    EXPECT_LE(std::abs(first->frameGeometry().center().x() - area.center().x()), 1);

    manager.show(SettingsSection::General);
    EXPECT_EQ(manager.panel(), first);
    // The second show asked for General, but an open window keeps the section the user is in.
    EXPECT_EQ(manager.panelView()->selection(), SettingsSection::ZelkoAccount);
    account.scheduler.advance(1); // the refocus passes find the same window
    EXPECT_TRUE(first->isVisible());
}

TEST_F(SettingsPanelManagerTest, ClosingForgetsTheWindowAndTheNextShowBuildsANewOne) {
    manager.show(SettingsSection::ZelkoAccount);
    settle(manager.panel());
    // QPointer turns null when its object is destroyed, which separates two steps: the manager
    // lets go during close(), and the window itself is deleted only when the posted event is
    // delivered.
    QPointer<QQuickWindow> closed = manager.panel();
    closed->close();
    EXPECT_EQ(manager.panel(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    account.scheduler.advance(1); // late refocus passes find nothing

    manager.show(SettingsSection::ZelkoCloud);
    settle(manager.panel());
    EXPECT_NE(manager.panelView(), nullptr);
}

TEST_F(SettingsPanelManagerTest, AnotherWindowClosingLeavesThePanelHeld) {
    manager.show(SettingsSection::ZelkoAccount);
    settle(manager.panel());
    // A manager that let go on the closing of any window would return null after this.
    QQuickWindow other;
    other.show();
    other.close();
    EXPECT_NE(manager.panel(), nullptr);
}

TEST_F(SettingsPanelManagerTest, BringingForwardWithoutAWindowPostsNothing) {
    manager.bringToFrontIfVisible();
    // With no window there must be no refocus pass left waiting on the scheduler.
    EXPECT_EQ(account.scheduler.pendingCount(), 0u);
}

TEST_F(SettingsPanelManagerTest, TheWindowShowsTheAccountStateAndMarksTheSectionSeen) {
    manager.show(SettingsSection::ZelkoAccount);
    QQuickWindow* window = manager.panel();
    settle(window);
    // Showing the section is enough to mark it seen: the flag is already off, and the section's
    // identifier is stored in the defaults.
    EXPECT_FALSE(manager.panelView()->hasNewFeature(SettingsView::accountSection()));
    EXPECT_EQ(account.defaults.stringArrayValue(SettingsNewFeatureState::defaultsKey),
              QStringList{QStringLiteral("zelkoAccountSectionV3Launch")});

    auto* title = findItem(window->contentItem(), QStringLiteral("accountHeaderTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Login/Signup"));
    auto* detailTitle = findItem(window->contentItem(), QStringLiteral("detailTitle"));
    ASSERT_NE(detailTitle, nullptr);
    EXPECT_EQ(detailTitle->property("text").toString(), QStringLiteral("Zelko Account"));
    QDir().mkpath(QStringLiteral(ZELKO_BINARY_DIR "/screenshots"));
    // The picture is kept for people to look at; nothing compares it.
    window->grabWindow().save(QStringLiteral(ZELKO_BINARY_DIR "/screenshots/settings-window-signed-out.png"));

    // The title item found earlier is read again after signing in, so the text has to change in
    // the open window without rebuilding the item.
    account.signIn(ZelkoAccountUser{QStringLiteral("u1"), QStringLiteral("Ana Lima"),
                                    QStringLiteral("ana@example.com")});
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Ana Lima"));
}

// Both sections' panes are made by the window itself.
TEST_F(SettingsPanelManagerTest, TheHeaderNamesTheChosenSectionInTheInterfaceLanguage) {
    manager.show(SettingsSection::ZelkoAccount);
    QQuickWindow* window = manager.panel();
    settle(window);
    auto* detailTitle = findItem(window->contentItem(), QStringLiteral("detailTitle"));
    ASSERT_NE(detailTitle, nullptr);
    manager.panelView()->select(static_cast<int>(SettingsSection::FloatingPaste));
    EXPECT_EQ(detailTitle->property("text").toString(), QStringLiteral("Floating Paste"));
    manager.panelView()->select(static_cast<int>(SettingsSection::ZelkoAccount));
    EXPECT_EQ(detailTitle->property("text").toString(), QStringLiteral("Zelko Account"));

    // The locale is shared by the whole process. Both strings are therefore read while the
    // override is on, and it is taken off before the expectations, leaving later tests in the
    // original language. Each change needs its post() so that open views fetch their texts again.
    AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(QStringLiteral("ru_RU")));
    AppLanguageNotifier::shared().post();
    const QString shown = detailTitle->property("text").toString();
    const QString russian = appLocalizedString(QStringLiteral("Zelko Account"));
    AppLocaleState::shared().setLocaleOverride(std::nullopt);
    AppLanguageNotifier::shared().post();
    EXPECT_EQ(shown, russian);
    // Without this, a missing translation would pass the check above, with English on both sides.
    EXPECT_NE(russian, QStringLiteral("Zelko Account"));
}

TEST_F(SettingsPanelManagerTest, ContinueWithAppleOpensTheSignInPageUntilCancelled) {
    manager.show(SettingsSection::ZelkoAccount);
    QQuickWindow* window = manager.panel();
    settle(window);
    auto* button = findItem(window->contentItem(), QStringLiteral("continueWithAppleButton"));
    ASSERT_NE(button, nullptr);
    // Raises the button's signal by name, so no pointer position matters; the call returns false
    // if the item has no such signal.
    ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked"));
    EXPECT_TRUE(account.web.isRunning());
    ASSERT_EQ(account.web.startedURLs.size(), 1);
    EXPECT_TRUE(account.web.startedURLs.first().query().contains(QLatin1String("state=")));
    // The button stays disabled while the attempt runs, so a second sign-in cannot be started from
    // it.
    EXPECT_FALSE(button->isEnabled());

    account.web.cancelByUser();
    // Gives Qt's queued events a turn before the button is read again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->isEnabled());
    // Cancelling is the user's own choice, so it must not be reported as an error in a toast.
    EXPECT_FALSE(
        findItem(window->contentItem(), QStringLiteral("toastOverlay"))->property("showing").toBool());
}

} // namespace
} // namespace zelko
