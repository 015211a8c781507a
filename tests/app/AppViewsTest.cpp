/*
 * Opens the app's QML windows on locally built models, checks their sizes, texts and visibility
 * through named items, and writes a picture of each state. A test builds its model, hands it to
 * show() as a QML property, reads items back with item(), calls save() and deletes the window.
 * Every test runs once per appearance. Real time passes in show() and save(), while the models are
 * given a ManualScheduler.
 */
#include "app/AppViews.h"
#include "FakeMenuBarSources.h"
#include "app/MenuBarViewModel.h"
#include "app/WelcomePanelManager.h"
#include "foundation/AppLocaleState.h"
#include "foundation/Scheduler.h"
#include "foundation/ZelkoBrandPalette.h"
#include "ui/ZelkoSettingsSurfaceTokens.h"

#include "common/QmlViewHarness.h"
#include "common/WaitUntil.h"
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace zelko {
namespace {

using test::FakeCloudItems;
using test::FakePasteStack;

// The shell's windows in the light or dark appearance, checked by their items and saved as
// screenshots under <build>/screenshots to be looked at.
class AppViewsTest : public ::testing::TestWithParam<bool> {
protected:
    bool dark() const { return GetParam(); }
    // Builds a new palette and token set on each call. They belong to owner, so they last until
    // the fixture goes, after the test has deleted its window.
    QVariantMap appearance() {
        auto* palette = new ZelkoBrandPalette(dark(), &owner);
        auto* tokens = new ZelkoSettingsSurfaceTokens(dark(), &owner);
        return {{QStringLiteral("brand"), QVariant::fromValue<QObject*>(palette)},
                {QStringLiteral("settingsTokens"), QVariant::fromValue<QObject*>(tokens)}};
    }
    QQuickWindow* show(const QString& file, QVariantMap properties) {
        // On a shared key the inserted map wins, so a test cannot replace brand or settingsTokens
        // through its own properties.
        properties.insert(appearance());
        QQuickWindow* window = views.createWindow(file, properties);
        if (window) {
            window->show();
            test::waitUntil([&] { return window->isExposed(); });
        }
        return window;
    }
    void save(QQuickWindow* window, const QString& name) {
        test::runEventLoopFor(1000); // the appear animations
        const QString folder = QStringLiteral(ZELKO_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        const QString path =
            folder +
            QStringLiteral("/%1-%2.png").arg(name, dark() ? QStringLiteral("dark") : QStringLiteral("light"));
        EXPECT_TRUE(window->grabWindow().save(path)) << path.toStdString();
    }
    // A missing item is recorded as a failure by its name and null is returned, since gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    static QQuickItem* item(QQuickWindow* window, const char* name) {
        QQuickItem* found = QmlViewHarness::findItemUnder(window->contentItem(), QLatin1String(name));
        if (!found)
            ADD_FAILURE() << "no item named " << name;
        return found;
    }

    // Declared before views so that it is destroyed after it: the palettes it owns outlive the
    // views.
    QObject owner;
    AppViews views;
    ManualScheduler scheduler;
};

TEST_P(AppViewsTest, WelcomeShowsTheStoredShortcutOnItsKeyCaps) {
    WelcomePanelManager manager(WelcomePanelManager::Dependencies{
        scheduler,
        {},
        [] { return true; },
        [] {
            return QStringList{QStringLiteral("Super"), QStringLiteral("Shift"), QStringLiteral("V")};
        }});
    QQuickWindow* window = show(QStringLiteral("WelcomeWindow.qml"),
                                {{QStringLiteral("welcome"), QVariant::fromValue<QObject*>(&manager)}});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 760);
    EXPECT_EQ(window->height(), 560);
    EXPECT_FALSE(window->flags() & Qt::WindowStaysOnTopHint) << "a window the user can put others over";
    EXPECT_TRUE(manager.appeared());
    QQuickItem* caps = item(window, "shortcutCaps");
    ASSERT_NE(caps, nullptr);
    QStringList labels;
    // Children are read in order, two levels down. A child without a text property would add an
    // empty string and fail the comparison, so the caps may hold nothing but their labels.
    for (QQuickItem* cap : caps->childItems())
        for (QQuickItem* text : cap->childItems())
            labels.append(text->property("text").toString());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Super"), QStringLiteral("Shift"), QStringLiteral("V")}));
    EXPECT_EQ(item(window, "workflowDetail1")->property("text").toString(),
              QStringLiteral("Press Super+Shift+V to search and paste in seconds."));
    save(window, QStringLiteral("welcome"));
    // Deleted while manager is still alive, because the QML was given a plain pointer to it.
    delete window;
}

TEST_P(AppViewsTest, MenuBarWindowShowsThePasteStackAndTheCommands) {
    FakePasteStack stack;
    FakeCloudItems cloud;
    MenuBarViewModel model(MenuBarViewModel::Dependencies{scheduler, stack, cloud, {}, {}, {}, {}});
    stack.set(
        PasteStackProgress{1, 3},
        {ClipboardEntry(QUuid::createUuid(), QStringLiteral("Quarterly numbers\nfor the board"), Date(0)),
         ClipboardEntry(QUuid::createUuid(), QStringLiteral("   "), Date(0))});
    model.togglePasteStackQueue();
    QQuickWindow* window = show(QStringLiteral("MenuBarWindow.qml"),
                                {{QStringLiteral("menuBar"), QVariant::fromValue<QObject*>(&model)}});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 250);
    EXPECT_TRUE(item(window, "pasteStackSection")->isVisible());
    // {1, 3} reads as 1/3 and leaves 3 - 1 = 2, which is also the number of entries given.
    EXPECT_EQ(item(window, "countText")->property("text").toString(), QStringLiteral("1/3"));
    EXPECT_EQ(item(window, "remainingText")->property("text").toString(), QStringLiteral("2 remaining"));
    save(window, QStringLiteral("menu-bar-paste-stack"));

    // The same window stays open, so the section has to react to the changed signal; the short
    // event loop run gives it time to do so.
    stack.set(std::nullopt, {});
    test::runEventLoopFor(50);
    EXPECT_FALSE(item(window, "pasteStackSection")->isVisible());
    save(window, QStringLiteral("menu-bar"));
    delete window;
}

// In Russian, whose commands are the longest, the tray window widens to show them whole.
TEST_P(AppViewsTest, TheTrayWindowShowsItsCommandsWholeInRussian) {
    AppLocaleState::shared().setLocaleOverride(AppLocale::fromIdentifier(QStringLiteral("ru_RU")));
    FakePasteStack stack;
    FakeCloudItems cloud;
    MenuBarViewModel model(MenuBarViewModel::Dependencies{scheduler, stack, cloud, {}, {}, {}, {}});
    QQuickWindow* window = show(QStringLiteral("MenuBarWindow.qml"),
                                {{QStringLiteral("menuBar"), QVariant::fromValue<QObject*>(&model)}});
    ASSERT_NE(window, nullptr);
    for (const char* name : {"showClipboardHistory", "preferences", "quit"}) {
        QQuickItem* row = item(window, name);
        ASSERT_NE(row, nullptr);
        QQuickItem* text = QmlViewHarness::findItemUnder(row, QStringLiteral("commandTitle"));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->property("text").toString().isEmpty());
        // contentWidth is the width of the text itself, not of its item, so mapping it to the
        // scene gives where the words end. That must be at least 6 pixels inside the right edge:
        // in a window 300 wide, at 294 or less.
        EXPECT_LE(text->mapToScene({text->property("contentWidth").toDouble(), 0}).x(), window->width() - 6)
            << name;
    }
    save(window, QStringLiteral("menu-bar-russian"));
    delete window;
    // The locale state is shared, so the override is dropped for the tests that run later.
    AppLocaleState::shared().setLocaleOverride(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Appearance, AppViewsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace zelko
