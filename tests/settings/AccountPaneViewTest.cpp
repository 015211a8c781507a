/*
 * Loads the account settings pane into a QML harness and checks what is drawn for the signed-out,
 * signed-in, loading and dark cases. Two manual clocks are at work: the scheduler drives the
 * pane's delays, and the animation driver moves the view's animations. Server data and the stored
 * session must be in place before the pane is made and loaded, since loading starts a device
 * refresh. settleView() then brings work, requests and animations to rest before the checks.
 */
#include "AccountPaneTestSupport.h"

#include "common/QmlViewHarness.h"
#include "settings/SettingsToastCenter.h"
#include "settings/ZelkoAccountSettingsView.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;

namespace {

// The threaded render loop drives animations with a driver of its own; the basic one leaves them
// to ours. Set before main, before any window exists in this test program.
const bool basicRenderLoop = [] {
    // An unset and an empty variable both get the basic loop; a value given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    // The value itself has no use; initialising the constant is what makes the lambda run before
    // main.
    return true;
}();

// View animations on a manual clock, so a picture shows where they end without waiting.
class ManualAnimationDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return m_elapsed; }
    void step(int milliseconds) {
        // Time moves in whole ticks of 16, so a length that is no multiple of 16 is rounded up:
        // step(500) makes 32 ticks and adds 512, while step(400) makes 25 and adds exactly 400.
        for (int done = 0; done < milliseconds; done += 16) {
            // The time is raised before advance(), because the driver's animations read elapsed()
            // while they are advanced.
            m_elapsed += 16;
            advance();
        }
    }

private:
    qint64 m_elapsed = 0;
};

class AccountPaneViewTest : public AccountPaneFixture {
protected:
    // From here on animations move only when a test calls step(), so a test that forgets it sees
    // them at their start.
    AccountPaneViewTest() { animations.install(); }
    // Runs before the members are destroyed, so the driver is no longer installed when it goes
    // away.
    ~AccountPaneViewTest() override { animations.uninstall(); }

    // Takes the coordinator as it is now, so seedSignedIn() has to come first. The pane must also
    // be destroyed before the fixture; the tests hold it in a local variable.
    std::unique_ptr<ZelkoAccountSettingsView> makePane() {
        return std::make_unique<ZelkoAccountSettingsView>(*coordinator, toasts, scheduler, thisMac);
    }

    // Returns only after the view has settled, so it cannot be used while a request is held on the
    // server.
    QQuickItem* load(QmlViewHarness& harness, ZelkoAccountSettingsView& pane, QSize size) {
        QQuickItem* root =
            harness.load(QStringLiteral("ZelkoAccountSettingsView"),
                         {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(&pane)}}, size);
        settleView(harness);
        return root;
    }

    // Lets posted work, the account requests and the view's animations finish, then draws.
    void settleView(QmlViewHarness& harness) {
        // Due work goes first because it may start requests; asked earlier, settle() could find
        // nothing loading and return at once.
        scheduler.runPending();
        ASSERT_TRUE(settle());
        // Layouts follow a finished animation only at the next frame, which may start another.
        for (int round = 0; round < 4; ++round) {
            harness.render();
            animations.step(500);
        }
        harness.render();
    }

    const QString thisMac = QStringLiteral("mac-1");
    ManualAnimationDriver animations;
    SettingsToastCenter toasts{scheduler};
};

// A missing item counts as not visible, so a false result covers both an item that is hidden and
// one that was not created.
bool visible(QmlViewHarness& harness, const char* name) {
    QQuickItem* item = harness.item(QString::fromLatin1(name));
    return item && item->isVisible();
}

} // namespace

TEST_F(AccountPaneViewTest, SignedOutShowsTheSignInCard) {
    auto pane = makePane();
    QmlViewHarness harness;
    load(harness, *pane, QSize(560, 200));

    EXPECT_TRUE(visible(harness, "signInCard"));
    EXPECT_FALSE(visible(harness, "accountCard"));
    EXPECT_FALSE(visible(harness, "devicesCard"));
    EXPECT_EQ(harness.property("signInTitle", "text"), "Use Zelko across your computers");
    QQuickItem* button = harness.item(QStringLiteral("continueWithAppleButton"));
    ASSERT_TRUE(button);
    EXPECT_GE(button->width(), 190);
    EXPECT_TRUE(button->isEnabled());
    harness.saveScreenshot(QStringLiteral("account-pane-signed-out"));

    harness.click(button);
    // The click reaches the fake web session, which records the URL and leaves the attempt open
    // until the test ends it.
    EXPECT_EQ(web.startedURLs.size(), 1);
    EXPECT_FALSE(button->isEnabled()); // until the attempt ends
    ASSERT_TRUE(web.cancelByUser());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(AccountPaneViewTest, SignedInShowsTheAccountAndOpensTheDevices) {
    seedSignedIn(ZelkoAccountUser{QStringLiteral("user-1"), QStringLiteral("Ada Lovelace"),
                                  QStringLiteral("ada@example.com")});
    // This row carries the pane's own device id, which is what earns it the badge for this
    // computer further down.
    QJsonObject mac = deviceJson(QStringLiteral("row-1"), thisMac, QStringLiteral("Ada's ThinkPad"));
    mac.insert(QStringLiteral("appVersion"), QStringLiteral("2.4"));
    mac.insert(QStringLiteral("appBuild"), QStringLiteral("310"));
    mac.insert(QStringLiteral("lastSeenAt"), QStringLiteral("2024-05-01T10:20:30.123Z"));
    mac.insert(QStringLiteral("createdAt"), QStringLiteral("2023-11-02T08:00:00Z"));
    QJsonObject phone =
        deviceJson(QStringLiteral("row-2"), QStringLiteral("phone-7"), QStringLiteral("Ada's iPhone"));
    phone.insert(QStringLiteral("distribution"), QStringLiteral("iOS"));
    phone.insert(QStringLiteral("appVersion"), QStringLiteral("1.9"));
    phone.insert(QStringLiteral("updateAvailable"), true);
    phone.insert(QStringLiteral("latestVersion"), QStringLiteral("2.4"));
    // Set before the pane is loaded, because the test expects a single fetch and the list has to
    // be there for it.
    server.devices = {mac, phone};

    auto pane = makePane();
    QmlViewHarness harness;
    load(harness, *pane, QSize(600, 560));
    ASSERT_EQ(server.count(devicesRoute), 1); // the pane's own refresh on appearing

    EXPECT_FALSE(visible(harness, "signInCard"));
    EXPECT_TRUE(visible(harness, "accountCard"));
    EXPECT_EQ(harness.property("accountTitle", "text"), "Ada Lovelace");
    EXPECT_EQ(harness.property("accountEmail", "text"), "ada@example.com");
    EXPECT_FALSE(visible(harness, "devicesLoadingRow"));
    EXPECT_EQ(harness.property("deviceCountText", "text"), "2 Devices");
    EXPECT_EQ(harness.property("devicesExpansion", "height").toDouble(), 0);
    harness.saveScreenshot(QStringLiteral("account-pane-signed-in"));

    harness.click(harness.item(QStringLiteral("devicesHeaderArea")));
    EXPECT_TRUE(pane->isDevicesExpanded());
    // The header opens at once, but the list's content follows after a delay on the scheduler.
    // Stepping the animations alone would not bring it up.
    scheduler.advance(0.33);
    EXPECT_TRUE(pane->isDevicesContentVisible());
    settleView(harness);
    EXPECT_EQ(harness.property("devicesListLoader", "opacity").toDouble(), 1);
    EXPECT_EQ(harness.property("activeDevicesHeader", "text"), "Active Devices 2/3");
    QQuickItem* macCard = harness.item(QStringLiteral("deviceCard_row-1"));
    QQuickItem* phoneCard = harness.item(QStringLiteral("deviceCard_row-2"));
    // Guards the lookups below, which go through both pointers.
    ASSERT_TRUE(macCard && phoneCard);
    EXPECT_TRUE(macCard->findChild<QQuickItem*>(QStringLiteral("thisMacBadge"))->isVisible());
    EXPECT_FALSE(phoneCard->findChild<QQuickItem*>(QStringLiteral("thisMacBadge"))->isVisible());
    EXPECT_TRUE(phoneCard->findChild<QQuickItem*>(QStringLiteral("updateRequired"))->isVisible());
    EXPECT_EQ(phoneCard->findChild<QQuickItem*>(QStringLiteral("deviceIcon"))->property("symbol"), "iphone");

    // Open the phone's details and point at the ThinkPad.
    harness.click(phoneCard->findChild<QQuickItem*>(QStringLiteral("deviceDetailsArea")));
    // Expanded and hovered rows are known by the row id, "row-2", and not by the device id,
    // "phone-7".
    EXPECT_EQ(pane->devicesList()->expandedIds(), QSet<QString>{QStringLiteral("row-2")});
    harness.hover(macCard);
    EXPECT_EQ(pane->devicesList()->hoveredId(), QStringLiteral("row-1"));
    settleView(harness);
    auto* details = phoneCard->findChild<QQuickItem*>(QStringLiteral("detailVersion"));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->findChild<QQuickItem*>(QStringLiteral("detailValue"))->property("text"),
              "1.9 · Latest 2.4");
    harness.saveScreenshot(QStringLiteral("account-pane-devices-open"));

    // Closing fades the list, then takes its room away.
    harness.click(harness.item(QStringLiteral("devicesHeaderArea")));
    // The order is the reverse of opening: the content is hidden at once, while the section still
    // counts as expanded until 0.15 has passed on the scheduler.
    EXPECT_FALSE(pane->isDevicesContentVisible());
    scheduler.advance(0.15);
    EXPECT_FALSE(pane->isDevicesExpanded());
    settleView(harness);
    EXPECT_EQ(harness.property("devicesExpansion", "height").toDouble(), 0);
}

TEST_F(AccountPaneViewTest, DevicesCardWaitsForTheFirstLoad) {
    // With neither a name nor an address, the title falls back to a fixed text and the address
    // line is hidden.
    seedSignedIn(ZelkoAccountUser{QStringLiteral("user-1"), std::nullopt, std::nullopt});
    // Held before the pane exists, so that its first refresh is the request that gets stuck.
    server.hold(devicesRoute);
    auto pane = makePane();
    QmlViewHarness harness;
    // Loaded through the harness directly: load() would wait for the device request to end, and it
    // is being held.
    harness.load(QStringLiteral("ZelkoAccountSettingsView"),
                 {{QStringLiteral("pane"), QVariant::fromValue<QObject*>(pane.get())}}, QSize(560, 240));
    scheduler.runPending();
    // Waits until the request has reached the server, so the loading row is checked while the
    // request is truly under way.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    harness.render();
    animations.step(400);
    EXPECT_TRUE(visible(harness, "devicesLoadingRow"));
    EXPECT_FALSE(visible(harness, "devicesSection"));
    EXPECT_FALSE(visible(harness, "accountEmail"));
    EXPECT_EQ(harness.property("accountTitle", "text"), "Connected with Apple");
    EXPECT_GE(harness.item(QStringLiteral("devicesLoadingRow"))->height(), 58);
    harness.saveScreenshot(QStringLiteral("account-pane-devices-loading"));

    server.release(devicesRoute);
    // Bindings follow the coordinator's state, so the rows have changed places by the time
    // settle() returns, without another frame.
    ASSERT_TRUE(settle());
    EXPECT_FALSE(visible(harness, "devicesLoadingRow"));
    EXPECT_TRUE(visible(harness, "devicesSection"));
    EXPECT_EQ(harness.property("deviceCountText", "text"), "0 Devices");
}

TEST_F(AccountPaneViewTest, DarkAppearance) {
    seedSignedIn();
    QJsonObject mac = deviceJson(QStringLiteral("row-1"), thisMac, QStringLiteral("Workstation"));
    mac.insert(QStringLiteral("appVersion"), QStringLiteral("2.4"));
    mac.insert(QStringLiteral("lastSeenAt"), QStringLiteral("2024-05-01T10:20:30Z"));
    QJsonObject other =
        deviceJson(QStringLiteral("row-2"), QStringLiteral("other"), QStringLiteral("Office Mac"));
    other.insert(QStringLiteral("legacyBridgeRequired"), true);
    server.devices = {mac, other};
    auto pane = makePane();
    QmlViewHarness harness(true);
    load(harness, *pane, QSize(600, 480));
    // Opened through the pane and not by clicks, as this test is about the dark picture. The delay
    // and the settling are needed all the same before the device cards can be reached.
    pane->toggleDevices();
    scheduler.advance(0.33);
    settleView(harness);
    pane->devicesList()->toggleDetails(QStringLiteral("row-1"));
    settleView(harness);
    EXPECT_TRUE(harness.item(QStringLiteral("deviceCard_row-1"))->isVisible());
    harness.saveScreenshot(QStringLiteral("account-pane-dark"));
}
