/*
 * Makes the symbol item creatable in QML as SymbolPainter, with a static flag stopping repeat
 * registration.
 */
#include "ui/UiQmlTypes.h"

#include "ui/ZelkoSymbolItem.h"

#include <QQmlEngine>

namespace zelko {

void registerUiQmlTypes() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<ZelkoSymbolItem>("Zelko.Native", 1, 0, "SymbolPainter");
}

} // namespace zelko
