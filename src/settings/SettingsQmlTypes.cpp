#include "settings/SettingsQmlTypes.h"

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
}

} // namespace zelko
