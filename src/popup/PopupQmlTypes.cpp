#include "popup/PopupQmlTypes.h"

#include "popup/EntryCardColors.h"
#include "popup/HighlightedTextItem.h"
#include "popup/HistoryPopupImageProvider.h"
#include "popup/HorizontalCarouselScroller.h"
#include "ui/UiQmlTypes.h"

#include <QQmlEngine>

namespace zelko {

void registerPopupQmlTypes() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerUiQmlTypes();
    qmlRegisterType<HighlightedTextItem>("Zelko.Native", 1, 0, "HighlightedText");
    qmlRegisterType<EntryCardColors>("Zelko.Native", 1, 0, "EntryCardColors");
    qmlRegisterType<HorizontalCarouselScroller>("Zelko.Native", 1, 0, "HorizontalCarouselScroller");
}

void addPopupImageProvider(QQmlEngine& engine) {
    engine.addImageProvider(QStringLiteral("zelkoentry"), new HistoryPopupImageProvider);
}

} // namespace zelko
