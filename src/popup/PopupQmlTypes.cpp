#include "popup/PopupQmlTypes.h"

#include "popup/EntryCardColors.h"
#include "popup/HighlightedTextItem.h"
#include "popup/HistoryPopupImageProvider.h"
#include "popup/HorizontalCarouselScroller.h"
#include "ui/UiQmlTypes.h"

#include <QQmlEngine>

// The types of the popup's own views, which they name without an import.
void qml_register_types_Zelko_Popup();

namespace zelko {

void registerPopupQmlTypes() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerUiQmlTypes();
    qml_register_types_Zelko_Popup();
    qmlRegisterType<HighlightedTextItem>("Zelko.Native", 1, 0, "HighlightedText");
    qmlRegisterType<EntryCardColors>("Zelko.Native", 1, 0, "EntryCardColors");
    qmlRegisterType<HorizontalCarouselScroller>("Zelko.Native", 1, 0, "HorizontalCarouselScroller");
}

void addPopupImageProvider(QQmlEngine& engine) {
    engine.addImageProvider(QStringLiteral("zelkoentry"), new HistoryPopupImageProvider);
}

} // namespace zelko
