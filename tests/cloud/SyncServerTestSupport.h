/*
 * Gives cloud sync tests a ready signed-in world: a fake server, a real HTTP client, stores in
 * memory or a temporary directory, and a clock the test moves by hand. The fixture's constructor
 * seeds the same session on the server and in the secure items, then builds the account
 * coordinator and hands it to the sync provider. The active sync key lives outside the fixture in
 * ZelkoCloudCrypto, so the destructor must clear it again. Tests run a task through the error
 * helpers when they expect it to throw.
 */
#pragma once

#include "account/AccountTestSupport.h"
#include "common/FakeZelkoServer.h"

#include "account/SessionStore.h"
#include "account/ZelkoAccountCoordinator.h"
#include "cloud/ZelkoCloudCrypto.h"
#include "cloud/ZelkoCloudV1APIProvider.h"
#include "foundation/Scheduler.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/memory/MemoryWebAuthenticationSession.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zelko::test {

inline const QString userID = QStringLiteral("user-1");
inline const QString testDeviceId = QStringLiteral("5f0c8a8e-1111-4222-8333-444455556666");

// Both placeholders are filled in one call: cloudRoute("GET", "items") gives "GET
// /v1/cloud/items".
inline QString cloudRoute(const char* method, const char* path) {
    return QStringLiteral("%1 /v1/cloud/%2").arg(QLatin1String(method), QLatin1String(path));
}

// A key envelope of `epoch` whose bytes nobody opens.
inline ZelkoCloudKeyEnvelope envelopeOfEpoch(qint64 epoch) {
    return {1,
            QStringLiteral("hkdf-sha256"),
            QStringLiteral("aes-256-gcm"),
            epoch,
            QStringLiteral("c2FsdA=="),
            QStringLiteral("bm9uY2U="),
            QStringLiteral("d3JhcHBlZA=="),
            QStringLiteral("dGFn")};
}

// A signed-in account coordinator on a manual clock and the sync client, both talking to the
// fake Zelko server; the sync key of epoch 3 is active for the user.
class SyncServerFixture : public ::testing::Test {
protected:
    SyncServerFixture() {
        // The lambda reads the member at each call, so a test can change deviceId after
        // construction and the new value is used.
        environment.deviceId = [this] { return deviceId; };
        // These tokens must equal the ones stored below, or the server would not know the session
        // that the client presents.
        server.seedSession(QStringLiteral("a1"), QStringLiteral("r1"));
        SessionStore store(items);
        store.writeString(QStringLiteral("a1"), store.accessTokenKey);
        // The expiry is counted from the manual clock, not from real time, so it draws nearer only
        // when a test moves the scheduler.
        store.writeExpiry(scheduler.now() + 3600);
        store.writeString(QStringLiteral("r1"), store.refreshTokenKey);
        store.saveUser({userID, QStringLiteral("Ada"), QStringLiteral("ada@example.com")});
        account = std::make_unique<ZelkoAccountCoordinator>(ZelkoAccountCoordinator::Dependencies{
            http,
            items,
            defaults,
            scheduler,
            web,
            nullptr,
            environment,
            server.baseURL(),
            QUrl(QStringLiteral("https://zelko.example/api/apple-signin")),
            {}});
        provider = std::make_unique<ZelkoCloudV1APIProvider>(
            *account, http, ZelkoCloudV1APIProvider::cloudBaseURL(server.baseURL()),
            ZelkoCloudCursorStore::syncCursor(LocalMirrorStore(storage.path())));
        ZelkoCloudCrypto::setActiveContext(userID, 3, syncKey);
    }
    ~SyncServerFixture() override { ZelkoCloudCrypto::clearActiveContext(userID); }

    QString storedAccessToken() {
        return SessionStore(items).readString(SessionStore(items).accessTokenKey).value_or(QString());
    }

    // The error a task ends with (a failure of the test when it succeeds).
    template <typename T> std::exception_ptr failureOf(QCoro::Task<T> task) {
        try {
            run(std::move(task));
        } catch (...) {
            return std::current_exception();
        }
        ADD_FAILURE() << "expected a failure";
        return {};
    }
    // ADD_FAILURE is used because gtest's fatal checks can only stand in functions returning void.
    // An error of another standard type marks the test failed, and the value returned after that
    // only satisfies the signature.
    template <typename T> ZelkoCloudV1Error cloudError(QCoro::Task<T> task) {
        try {
            std::rethrow_exception(failureOf(std::move(task)));
        } catch (const ZelkoCloudV1Error& error) {
            return error;
        } catch (const std::exception& other) {
            ADD_FAILURE() << "another error: " << other.what();
        } catch (...) {
        }
        return ZelkoCloudV1Error::server(QStringLiteral("no error"));
    }

    const QByteArray syncKey = QByteArray(32, '\x07');
    QString deviceId = testDeviceId;
    ZelkoAccountEnvironment environment = testEnvironment();
    FakeZelkoServer server;
    NetworkHttpClient http;
    MemoryAccountSecureItems items;
    TestUserDefaults defaults;
    ManualScheduler scheduler;
    MemoryWebAuthenticationSession web;
    QTemporaryDir storage;
    // Declared after the objects passed to their constructors, so that these two are destroyed
    // before them; the provider goes first because it was given the coordinator.
    std::unique_ptr<ZelkoAccountCoordinator> account;
    std::unique_ptr<ZelkoCloudV1APIProvider> provider;
};

} // namespace zelko::test
