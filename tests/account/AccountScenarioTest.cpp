#include "AccountTestSupport.h"
#include "common/FakeZelkoServer.h"

#include "account/ZelkoAccountCoordinator.h"
#include "foundation/Scheduler.h"
#include "platform/linux/BrowserWebAuthenticationSession.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/memory/MemoryUrlHandoff.h"
#include "platform/memory/MemoryUrlOpener.h"
#include "platform/memory/MemoryWakeMonitor.h"

#include <QLoggingCategory>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace zelko;
using namespace zelko::test;

// The whole account life against the loopback server: the browser opens the sign-in page,
// a second launch hands the callback over, the session survives a restart, devices are listed,
// pushes are registered, and a refresh that finishes after sign-out changes nothing.
TEST(AccountScenario, SignInRestartDevicesPushAndSignOut) {
    FakeZelkoServer server;
    NetworkHttpClient http;
    MemoryAccountSecureItems items;
    TestUserDefaults defaults;
    ManualScheduler scheduler;
    MemoryUrlOpener browser;
    MemoryUrlHandoff secondLaunch;
    BrowserWebAuthenticationSession web(browser, secondLaunch, scheduler);
    MemoryWakeMonitor wake;
    const auto make = [&] {
        return std::make_unique<ZelkoAccountCoordinator>(ZelkoAccountCoordinator::Dependencies{
            http,
            items,
            defaults,
            scheduler,
            web,
            &wake,
            testEnvironment(),
            server.baseURL(),
            QUrl(QStringLiteral("https://zelko.example/api/apple-signin")),
            {}});
    };
    server.devices = QJsonArray{
        QJsonObject{{"id", "1"}, {"deviceId", "5f0c8a8e-1111-4222-8333-444455556666"}, {"active", true}},
        QJsonObject{{"id", "2"}, {"deviceId", "phone"}, {"deviceName", "Phone"}, {"active", true}},
        QJsonObject{{"id", "3"}, {"deviceId", "old"}, {"active", false}}};
    defaults.setString(ZelkoAccountCoordinator::deviceTokenDefaultsKey, QStringLiteral("00ff"));

    // Sign in through the browser and a forwarded callback.
    auto coordinator = make();
    coordinator->beginSignInWithApple();
    ASSERT_EQ(browser.opened.size(), 1);
    const auto state = QUrlQuery(browser.opened[0]).queryItemValue(QStringLiteral("state"));
    secondLaunch.deliver(QStringLiteral("zelko://auth/apple?state=%1&id_token=tok&code=abc").arg(state));
    scheduler.runPending();
    ASSERT_TRUE(waitUntil([&] { return !coordinator->isLoading(); }));
    ASSERT_TRUE(coordinator->isSignedIn());
    EXPECT_EQ(coordinator->user()->displayName, QStringLiteral("Ada"));

    // The push registration scheduled by the sign-in fails and is shown as the push issue.
    server.enqueueError(QStringLiteral("POST /v1/me/push-subscription"), 500, QStringLiteral("oops"));
    scheduler.runPending();
    ASSERT_TRUE(waitUntil([&] { return coordinator->pushRegistrationIssue().has_value(); }));
    EXPECT_TRUE(coordinator->pushRegistrationIssue()->startsWith(
        QStringLiteral("Zelko couldn't register this computer for Cloud push notifications: ")));
    EXPECT_TRUE(coordinator->isSignedIn());

    // Restart: the session comes back from secure storage.
    coordinator = make();
    ASSERT_TRUE(coordinator->isSignedIn());
    run(coordinator->refreshAccount(AccountRefresh::whenDue));
    EXPECT_TRUE(coordinator->hasLoadedRemoteAccount());
    scheduler.runPending();
    ASSERT_TRUE(waitUntil([&] { return server.pushSubscription.has_value(); }));
    ASSERT_TRUE(waitUntil([&] { return !coordinator->pushRegistrationIssue().has_value(); }));

    // Devices: the active ones, then one removed at the server.
    run(coordinator->refreshDevices(AccountRefresh::now));
    ASSERT_EQ(coordinator->devices().size(), 2);
    EXPECT_EQ(coordinator->deviceLimit(), 3);
    server.devices.removeAt(1);
    run(coordinator->refreshDevices(AccountRefresh::now));
    EXPECT_EQ(coordinator->devices().size(), 1);

    // A refresh that is still on its way when the user signs out.
    scheduler.advance(3600);
    server.hold(QStringLiteral("POST /v1/auth/refresh"));
    auto lateRefresh = coordinator->refreshAccount(AccountRefresh::now);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    auto signOut = coordinator->signOut(); // waits behind the same refresh for its token
    server.release(QStringLiteral("POST /v1/auth/refresh"));
    run(std::move(lateRefresh));
    run(std::move(signOut));
    EXPECT_FALSE(coordinator->user());
    EXPECT_FALSE(coordinator->isSignedIn());
    EXPECT_TRUE(items.items.isEmpty());
    EXPECT_FALSE(server.pushSubscription.has_value());
    const auto routes = server.routes();
    EXPECT_LT(routes.lastIndexOf(QStringLiteral("DELETE /v1/me/push-subscription")),
              routes.lastIndexOf(QStringLiteral("POST /v1/auth/logout")));
    EXPECT_FALSE(coordinator->statusMessage()); // the late load's failure is not shown

    // A new launch stays signed out.
    EXPECT_FALSE(make()->user());
}

namespace {

QStringList capturedLog;

void captureLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    capturedLog.append(message);
}

QString defaultsText(const UserDefaults& defaults) {
    QString text;
    for (const auto& key : defaults.keys()) {
        const auto value = defaults.value(key);
        text += key + QLatin1Char('=');
        if (const auto* string = std::get_if<QString>(&*value))
            text += *string;
        else if (const auto* data = std::get_if<QByteArray>(&*value))
            text += QString::fromLatin1(*data);
        else if (const auto* array = std::get_if<QJsonArray>(&*value))
            text += QString::fromUtf8(QJsonDocument(*array).toJson());
        else if (const auto* object = std::get_if<QJsonObject>(&*value))
            text += QString::fromUtf8(QJsonDocument(*object).toJson());
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

// Sign-in, token refreshes with rotation, the loads and failures, with every log line of the
// program on:
// no token, identity token or authorization code shows up in the log or in the settings.
TEST(AccountScenario, SecretsNeverReachTheLogOrTheSettings) {
    FakeZelkoServer server;
    server.rotateRefreshTokens = true;
    NetworkHttpClient http;
    MemoryAccountSecureItems items;
    TestUserDefaults defaults;
    ManualScheduler scheduler;
    MemoryUrlOpener browser;
    MemoryUrlHandoff secondLaunch;
    BrowserWebAuthenticationSession web(browser, secondLaunch, scheduler);
    ZelkoAccountCoordinator coordinator(
        ZelkoAccountCoordinator::Dependencies{http,
                                              items,
                                              defaults,
                                              scheduler,
                                              web,
                                              nullptr,
                                              testEnvironment(),
                                              server.baseURL(),
                                              QUrl(QStringLiteral("https://zelko.example/api/apple-signin")),
                                              {}});

    QLoggingCategory::setFilterRules(QStringLiteral("zelko.*=true"));
    capturedLog.clear();
    const auto previous = qInstallMessageHandler(captureLog);
    coordinator.beginSignInWithApple();
    ASSERT_EQ(browser.opened.size(), 1);
    const auto state = QUrlQuery(browser.opened[0]).queryItemValue(QStringLiteral("state"));
    secondLaunch.deliver(
        QStringLiteral("zelko://auth/apple?state=%1&id_token=identity-7f3a9c&code=authcode-91c2e4")
            .arg(state));
    scheduler.runPending();
    const bool signedIn = waitUntil([&] { return !coordinator.isLoading(); }) && coordinator.isSignedIn();
    scheduler.advance(7200); // the access token has expired: the next load refreshes and rotates
    run(coordinator.refreshAccount(AccountRefresh::now));
    server.rotateOnNextResponse(QStringLiteral("rotated-5d1e88"), QByteArrayLiteral("3600"));
    run(coordinator.refreshDevices(AccountRefresh::now));
    // Failures are what gets logged: a rejected token (refreshed and resent) and a failed push
    // registration.
    server.expireAccessTokens();
    run(coordinator.refreshDevices(AccountRefresh::now));
    server.enqueueError(QStringLiteral("POST /v1/me/push-subscription"), 500, QStringLiteral("oops"));
    run(coordinator.registerPushSubscription());
    scheduler.runPending();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(signedIn);
    ASSERT_GE(server.refreshTokens.size() + server.accessTokens.size(), 2);
    EXPECT_FALSE(capturedLog.isEmpty()); // the log was on

    QStringList secrets{QStringLiteral("identity-7f3a9c"), QStringLiteral("authcode-91c2e4"),
                        QStringLiteral("rotated-5d1e88"), server.lastIssuedAccessToken,
                        server.lastIssuedRefreshToken};
    for (const auto& token : server.accessTokens)
        secrets.append(token);
    for (const auto& token : server.refreshTokens)
        secrets.append(token);
    const QString log = capturedLog.join(QLatin1Char('\n'));
    const QString settings = defaultsText(defaults);
    for (const auto& secret : secrets) {
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(settings.contains(secret)) << secret.toStdString();
    }
}
