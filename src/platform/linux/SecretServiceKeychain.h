#pragma once

#include "platform/Keychain.h"

#include <memory>
#include <mutex>

namespace zelko {

class SecretServiceUnlock;

// Generic-password items in the Secret Service (GNOME Keyring, KWallet), through libsecret. Item
// calls are synchronous with a bounded wait, never unlock a collection and never let the service
// show a prompt (only `requestUnlock` does): a locked item or collection answers
// `interactionNotAllowed`, a bus error or a time-out `notAvailable`; after a time-out, calls
// answer `notAvailable` at once for 30 s. A service that goes away and comes back (a restart, a new owner of
// the name) is reconnected at the next call. Items carry the attributes "service" and "account" and are found
// by those alone; there are no access groups.
class SecretServiceKeychain final : public Keychain {
public:
    // The most one operation may wait for the service.
    explicit SecretServiceKeychain(int timeoutMilliseconds = 5000);
    ~SecretServiceKeychain() override;

    KeychainCopyResult copyMatching(const KeychainQuery& query) override;
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data) override;
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       KeychainAccessibility accessibility) override;
    KeychainStatus remove(const KeychainQuery& query) override;
    // Calls the service's Unlock on the default collection and runs the prompt it hands back.
    void requestUnlock(std::function<void()> answered) override;

    // Whether a Secret Service runs on the session bus, or can be started there.
    static bool isAvailableOnSessionBus();

private:
    struct Impl;
    std::mutex m_mutex;
    std::unique_ptr<Impl> m_impl;
    // Made on the first request, on the main thread.
    std::unique_ptr<SecretServiceUnlock> m_unlock;
};

} // namespace zelko
