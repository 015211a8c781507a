#include "app/AppServices.h"

#include "app/AppLanguageController.h"
#include "foundation/Log.h"
#include "foundation/Scheduler.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/linux/XdgStoragePaths.h"
#include "platform/memory/MemoryUserDefaults.h"
#include "platform/memory/TemporaryStoragePaths.h"

namespace zelko {

namespace {

AppServices* sharedServices = nullptr;

// Tests run in English with a fixed region, whatever the machine's language.
AppLanguageEnvironment memoryLanguageEnvironment() {
    AppLanguageEnvironment environment;
    environment.currentLocale = AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")};
    environment.preferredLanguages = {QStringLiteral("en-US")};
    environment.launchLocalization = QStringLiteral("en");
    return environment;
}

} // namespace

// Declared in the order of construction; destroyed in reverse, so the scheduler outlives the
// settings store that posts to it.
struct AppServices::Members {
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<StoragePaths> storagePaths;
    std::unique_ptr<UserDefaults> userDefaults;
    std::unique_ptr<AppLanguageController> languageController;
};

AppServices::AppServices(Platform platform) : m_platform(platform), m_members(std::make_unique<Members>()) {
    Q_ASSERT_X(!sharedServices, "AppServices", "one composition root per process");
    auto& m = *m_members;
    AppLanguageEnvironment languageEnvironment;
    if (platform == Platform::Linux) {
        m.scheduler = std::make_unique<QtScheduler>();
        m.storagePaths = std::make_unique<XdgStoragePaths>();
        m.userDefaults = std::make_unique<JsonFileUserDefaults>(
            m.storagePaths->configDirectory() + QLatin1Char('/') + JsonFileUserDefaults::fileName(),
            *m.scheduler);
        languageEnvironment = AppLanguageEnvironment::system(m.userDefaults.get());
    } else {
        m.scheduler = std::make_unique<ManualScheduler>();
        m.storagePaths = std::make_unique<TemporaryStoragePaths>();
        m.userDefaults = std::make_unique<MemoryUserDefaults>();
        languageEnvironment = memoryLanguageEnvironment();
    }
    // The launch language is fixed here, before anything looks up a text.
    AppLocaleState::setUpShared(resolveLaunchLocale(languageEnvironment));
    m.languageController = std::make_unique<AppLanguageController>(*m.userDefaults, languageEnvironment);
    AppLanguageController::setShared(m.languageController.get());
    sharedServices = this;
}

AppServices::~AppServices() {
    shutdown();
    if (sharedServices == this)
        sharedServices = nullptr;
}

AppServices& AppServices::shared() {
    Q_ASSERT_X(sharedServices, "AppServices::shared", "the composition root does not exist");
    return *sharedServices;
}

bool AppServices::hasShared() {
    return sharedServices != nullptr;
}

Scheduler& AppServices::scheduler() const {
    return *m_members->scheduler;
}

StoragePaths& AppServices::storagePaths() const {
    return *m_members->storagePaths;
}

UserDefaults& AppServices::userDefaults() const {
    return *m_members->userDefaults;
}

AppLanguageController& AppServices::languageController() const {
    return *m_members->languageController;
}

void AppServices::startServices() {
    if (m_started)
        return;
    m_started = true;
    installAppLanguageObserver();
}

void AppServices::shutdown() {
    m_members->userDefaults->synchronize();
}

} // namespace zelko
