#include "settings/SettingsQmlTypes.h"

#include "settings/SettingsSection.h"
#include "settings/SettingsToastCenter.h"
#include "settings/ZelkoSymbolItem.h"

#include <QQmlEngine>

namespace zelko {

void registerSettingsQmlTypes() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    constexpr const char* uri = "Zelko.Native";
    qmlRegisterType<ZelkoSymbolItem>(uri, 1, 0, "SymbolPainter");
    qmlRegisterUncreatableType<SettingsToastCenter>(uri, 1, 0, "SettingsToastCenter",
                                                    QStringLiteral("made by the settings window"));
    qmlRegisterSingletonType<SettingsSectionCatalog>(
        uri, 1, 0, "SettingsSections",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SettingsSectionCatalog; });
}

} // namespace zelko
