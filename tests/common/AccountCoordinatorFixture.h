#pragma once

#include "account/AccountTestSupport.h"
#include "account/SecureItemAccountItems.h"
#include "account/ZelkoAccountCoordinator.h"
#include "foundation/Scheduler.h"
#include "history/LocalMirrorStore.h"
#include "history/SecureItemStore.h"
#include "platform/linux/NetworkHttpClient.h"
#include "platform/memory/MemoryKeychain.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/MemoryWebAuthenticationSession.h"

#include <QUrl>

namespace zelko::test {

// An account coordinator over memory platform pieces, for views that only read its state. It
// talks to no server unless a test starts a load (the address is a closed loopback port).
struct AccountCoordinatorFixture {
    ManualScheduler scheduler;
    MemoryUserDefaults defaults;
    MemoryKeychain keychain;
    SecureItemStore secureItems{keychain, LocalMirrorStore(std::nullopt)};
    SecureItemAccountItems items{secureItems};
    NetworkHttpClient http;
    MemoryWebAuthenticationSession web;
    ZelkoAccountCoordinator coordinator{
        ZelkoAccountCoordinator::Dependencies{http,
                                              items,
                                              defaults,
                                              scheduler,
                                              web,
                                              nullptr,
                                              testEnvironment(),
                                              QUrl(QStringLiteral("http://127.0.0.1:9")),
                                              QUrl(QStringLiteral("http://127.0.0.1:9/sign-in")),
                                              {}}};

    // A stored session for `user`, as after a sign-in.
    void signIn(const ZelkoAccountUser& user) {
        items.write(QStringLiteral("zelko.account.refreshToken"), QByteArrayLiteral("refresh-token"));
        coordinator.setUser(user);
    }
};

} // namespace zelko::test
