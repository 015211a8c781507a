#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace zelko {

class DBusUrlHandoff;
class HttpClient;
class Scheduler;
class SecureItemStore;
class UrlHandoff;
class UserDefaults;
class ZelkoAccountCoordinator;

// The account on the desktop, made once by the composition root: secure items through the
// keychain layer, the browser sign-in with its callback handed over on the session bus, wake
// from sleep through logind, and the coordinator. Main thread.
class ZelkoAccountServices {
public:
    ZelkoAccountServices(HttpClient& http, UserDefaults& defaults, Scheduler& scheduler,
                         const SecureItemStore& secureItems, std::function<QString()> deviceId);
    ~ZelkoAccountServices();

    ZelkoAccountCoordinator& coordinator();
    // Takes the bus name so that a second launch with a "zelko:" URL reaches this process;
    // false when another instance owns it.
    bool registerUrlHandoff();
    // Where a second launch's URL or reopen arrives.
    UrlHandoff& urlHandoff();

private:
    struct Members;
    std::unique_ptr<Members> m_members;
};

} // namespace zelko
