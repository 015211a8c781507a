#include "account/ZelkoAccountServices.h"

#include "account/SecureItemAccountItems.h"
#include "account/ZelkoAccountCoordinator.h"
#include "account/ZelkoServerEndpoints.h"
#include "foundation/AppLocaleState.h"

namespace zelko {

struct ZelkoAccountServices::Members {
    Members(HttpClient& http, UserDefaults& defaults, Scheduler& scheduler,
            const SecureItemStore& secureItems, std::function<QString()> deviceId,
            WebAuthenticationSession& web, SystemWakeMonitor* wake)
        : items(secureItems), coordinator(ZelkoAccountCoordinator::Dependencies{
                                  .http = http,
                                  .items = items,
                                  .defaults = defaults,
                                  .scheduler = scheduler,
                                  .webAuthentication = web,
                                  .wakeMonitor = wake,
                                  .environment = ZelkoAccountEnvironment::system(
                                      std::move(deviceId), [] { return currentAppLanguageCode(); }),
                                  .serverBaseURL = serverBaseURL(),
                                  .signInPageURL = signInPageURL(),
                                  .randomBytes = {}, // the system's
                              }) {}

    SecureItemAccountItems items;
    ZelkoAccountCoordinator coordinator;
};

ZelkoAccountServices::ZelkoAccountServices(HttpClient& http, UserDefaults& defaults, Scheduler& scheduler,
                                           const SecureItemStore& secureItems,
                                           std::function<QString()> deviceId,
                                           WebAuthenticationSession& webAuthentication,
                                           SystemWakeMonitor* wakeMonitor)
    : m_members(std::make_unique<Members>(http, defaults, scheduler, secureItems, std::move(deviceId),
                                          webAuthentication, wakeMonitor)) {}

ZelkoAccountServices::~ZelkoAccountServices() = default;

ZelkoAccountCoordinator& ZelkoAccountServices::coordinator() {
    return m_members->coordinator;
}

} // namespace zelko
