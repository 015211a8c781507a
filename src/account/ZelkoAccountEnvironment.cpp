#include "account/ZelkoAccountEnvironment.h"

#include "foundation/AppLocaleState.h"
#include "platform/AppIdentity.h"
#include "platform/linux/PrettyHostName.h"

#include <QSysInfo>

namespace zelko {

namespace {

QString orUnknown(const QString& text) {
    return text.isEmpty() ? QStringLiteral("unknown") : text;
}

} // namespace

ZelkoAccountEnvironment ZelkoAccountEnvironment::system(std::function<QString()> deviceId,
                                                        std::function<QString()> languageCode) {
    ZelkoAccountEnvironment environment;
    environment.deviceId = std::move(deviceId);
    // The name people gave this computer (hostnamed's pretty name), else its host name.
    environment.deviceName = [] {
        const auto name = prettyHostName();
        return name.isEmpty() ? appLocalizedString(QStringLiteral("Computer")) : name;
    };
    environment.osVersion = [] { return QSysInfo::prettyProductName(); };
    environment.appVersion = [] { return orUnknown(AppIdentity::current().version); };
    environment.appBuild = [] { return orUnknown(AppIdentity::current().build); };
    environment.bundleId = [] { return AppIdentity::current().identifier; };
    if (languageCode)
        environment.languageCode = std::move(languageCode);
    else
        environment.languageCode = [] { return QStringLiteral("en"); };
    return environment;
}

} // namespace zelko
