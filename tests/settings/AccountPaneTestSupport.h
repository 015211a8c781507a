/*
 * Builds a real account coordinator over in-memory stores, a manual clock and a fake server, so
 * account pane tests can start signed out or signed in. The fixture's constructor makes a
 * coordinator over empty storage; seedSignedIn() fills the server and the secure store and then
 * replaces it. Tests drive the pane next and call settle() to wait until the coordinator reports
 * no loading. The route strings are the keys under which requests are counted or held on the
 * server.
 */
#pragma once

#include "account/AccountTestSupport.h"
#include "common/FakeZelkoServer.h"

#include "account/SessionStore.h"
#include "account/ZelkoAccountCoordinator.h"
#include "foundation/Scheduler.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/memory/MemoryWebAuthenticationSession.h"

#include <QJsonObject>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace zelko::test {

inline const QString meRoute = QStringLiteral("GET /v1/me");
inline const QString devicesRoute = QStringLiteral("GET /v1/licenses/devices");
inline const QString logoutRoute = QStringLiteral("POST /v1/auth/logout");

// A real account coordinator on a manual clock, talking to the fake account server.
class AccountPaneFixture : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so make() can already ask the server for its
    // base URL.
    AccountPaneFixture() { coordinator = make(); }

    std::unique_ptr<ZelkoAccountCoordinator> make() {
        return std::make_unique<ZelkoAccountCoordinator>(ZelkoAccountCoordinator::Dependencies{
            http,
            items,
            defaults,
            scheduler,
            web,
            nullptr,
            testEnvironment(),
            server.baseURL(),
            QUrl(QStringLiteral("https://zelko.example/api/apple-signin")),
            {}});
    }

    // Signed in as a previous run left it, with `user` stored.
    void seedSignedIn(const ZelkoAccountUser& user = {QStringLiteral("user-1"), QStringLiteral("Ada"),
                                                      QStringLiteral("ada@example.com")}) {
        // The server must know the same token pair that is stored below, or the seeded session
        // would not match.
        server.seedSession(QStringLiteral("a1"), QStringLiteral("r1"));
        server.user = user.toJson();
        SessionStore store(items);
        store.writeString(QStringLiteral("a1"), store.accessTokenKey);
        store.writeExpiry(scheduler.now() + 3600);
        store.writeString(QStringLiteral("r1"), store.refreshTokenKey);
        store.saveUser(user);
        // Replaces the coordinator built over the empty store. Seed before creating a pane,
        // because a pane is given the coordinator that exists at that moment.
        coordinator = make();
    }

    // Completes a web sign-in that the coordinator started.
    void answerSignIn() {
        // The state is copied from the URL the coordinator opened, so the callback answers that
        // very attempt.
        const QUrlQuery started(web.startedURLs.last());
        const QString url = QStringLiteral("zelko://auth/apple?state=%1&id_token=it&code=c")
                                .arg(started.queryItemValue(QStringLiteral("state")));
        ASSERT_TRUE(web.deliverCallback(url));
        ASSERT_TRUE(waitUntil([&] { return !coordinator->isLoading(); }));
    }

    // Waits until the coordinator has no account or device request running.
    bool settle() {
        return waitUntil([&] { return !coordinator->isLoading() && !coordinator->isLoadingDevices(); });
    }

    FakeZelkoServer server;
    NetworkHttpClient http;
    MemoryAccountSecureItems items;
    TestUserDefaults defaults;
    ManualScheduler scheduler;
    MemoryWebAuthenticationSession web;
    // Declared last, so it is destroyed first, while the fakes it was built with still exist.
    std::unique_ptr<ZelkoAccountCoordinator> coordinator;
};

inline QJsonObject deviceJson(const QString& id, const QString& deviceId, const QString& name) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("deviceId"), deviceId},
            {QStringLiteral("deviceName"), name},
            {QStringLiteral("active"), true}};
}

} // namespace zelko::test
