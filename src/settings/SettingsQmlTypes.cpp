/*
 * Makes the settings classes known to QML under one module name, once per process, together with
 * the shared UI types.
 */
#include "settings/SettingsQmlTypes.h"

#include "settings/AppIconItem.h"
#include "settings/AppRuleFilterEditor.h"
#include "settings/FlowLayout.h"
#include "settings/SettingsToastCenter.h"
#include "settings/ZelkoCloudPhoneAppCard.h"
#include "ui/SettingsSection.h"
#include "ui/UiQmlTypes.h"

#include <QQmlEngine>

namespace zelko {

void registerSettingsQmlTypes() {
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations below, so a nested call would return at once.
    registered = true;
    registerUiQmlTypes();
    constexpr const char* uri = "Zelko.Native";
    qmlRegisterType<FlowLayout>(uri, 1, 0, "FlowLayout");
    qmlRegisterType<AppIconItem>(uri, 1, 0, "AppIcon");
    // QML can name this type and use its properties, but creating one there fails with the text
    // given.
    qmlRegisterUncreatableType<AppRuleFilterEditor>(uri, 1, 0, "AppRuleFilterEditorModel",
                                                    QStringLiteral("made by the pane that hosts it"));
    qmlRegisterType<PhoneAppQRCodeItem>(uri, 1, 0, "PhoneAppQRCode");
    qmlRegisterUncreatableType<SettingsToastCenter>(uri, 1, 0, "SettingsToastCenter",
                                                    QStringLiteral("made by the settings window"));
    // The engine runs this factory when the singleton is first used and owns the result, so each
    // engine gets its own catalog and nothing here deletes it.
    qmlRegisterSingletonType<SettingsSectionCatalog>(
        uri, 1, 0, "SettingsSections",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SettingsSectionCatalog; });
}

} // namespace zelko
