#include "account/ZelkoAccountServices.h"

#include "account/SecureItemAccountItems.h"
#include "account/ZelkoAccountCoordinator.h"
#include "account/ZelkoServerEndpoints.h"
#include "foundation/AppLocaleState.h"
#include "platform/linux/BrowserWebAuthenticationSession.h"
#include "platform/linux/DBusUrlHandoff.h"
#include "platform/linux/DesktopUrlOpener.h"
#include "platform/linux/LogindWakeMonitor.h"

namespace zelko {

struct ZelkoAccountServices::Members {
    Members(HttpClient& http, UserDefaults& defaults, Scheduler& scheduler,
            const SecureItemStore& secureItems, std::function<QString()> deviceId)
        : items(secureItems), web(opener, handoff, scheduler),
          coordinator(ZelkoAccountCoordinator::Dependencies{
              http,
              items,
              defaults,
              scheduler,
              web,
              &wake,
              ZelkoAccountEnvironment::system(std::move(deviceId), [] { return currentAppLanguageCode(); }),
              serverBaseURL(),
              signInPageURL(),
              {}}) {}

    SecureItemAccountItems items;
    DesktopUrlOpener opener;
    DBusUrlHandoff handoff;
    BrowserWebAuthenticationSession web;
    LogindWakeMonitor wake;
    ZelkoAccountCoordinator coordinator;
};

ZelkoAccountServices::ZelkoAccountServices(HttpClient& http, UserDefaults& defaults, Scheduler& scheduler,
                                           const SecureItemStore& secureItems,
                                           std::function<QString()> deviceId)
    : m_members(std::make_unique<Members>(http, defaults, scheduler, secureItems, std::move(deviceId))) {}

ZelkoAccountServices::~ZelkoAccountServices() = default;

ZelkoAccountCoordinator& ZelkoAccountServices::coordinator() {
    return m_members->coordinator;
}

bool ZelkoAccountServices::registerUrlHandoff() {
    return m_members->handoff.registerOnBus();
}

} // namespace zelko

namespace zelko {

UrlHandoff& ZelkoAccountServices::urlHandoff() {
    return m_members->handoff;
}

} // namespace zelko
