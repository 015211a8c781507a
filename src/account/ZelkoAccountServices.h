#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace zelko {

class HttpClient;
class Scheduler;
class SecureItemStore;
class SystemWakeMonitor;
class UserDefaults;
class WebAuthenticationSession;
class ZelkoAccountCoordinator;

// The account, made once by the composition root: secure items through the keychain layer, the
// sign-in session and wake monitor the platform gives, and the coordinator. Main thread.
class ZelkoAccountServices {
public:
    ZelkoAccountServices(HttpClient& http, UserDefaults& defaults, Scheduler& scheduler,
                         const SecureItemStore& secureItems, std::function<QString()> deviceId,
                         WebAuthenticationSession& webAuthentication, SystemWakeMonitor* wakeMonitor);
    ~ZelkoAccountServices();

    ZelkoAccountCoordinator& coordinator();

private:
    struct Members;
    std::unique_ptr<Members> m_members;
};

} // namespace zelko
