/*
 * Reads Qt's screens and cursor afresh on each call and converts them through a ScreenSpace built
 * from the primary screen's geometry, so a result holds only for the screen layout of that moment.
 */
#include "platform/linux/X11ScreenList.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace zelko {

ScreenSpace X11ScreenList::currentScreenSpace() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen the space is built from a null rectangle.
    return ScreenSpace(primary ? QRectF(primary->geometry()) : QRectF());
}

QList<ScreenDescription> X11ScreenList::screens() const {
    const ScreenSpace space = currentScreenSpace();
    const QScreen* primary = QGuiApplication::primaryScreen();
    QList<ScreenDescription> result;
    for (const QScreen* screen : QGuiApplication::screens()) {
        ScreenDescription description;
        description.name = screen->name();
        description.frame = space.fromQt(QRectF(screen->geometry()));
        description.visibleFrame = space.fromQt(QRectF(screen->availableGeometry()));
        if (screen->refreshRate() > 0)
            description.refreshRate = screen->refreshRate();
        description.isPrimary = screen == primary;
        // The primary screen goes to the front wherever Qt lists it; the others keep Qt's order.
        if (description.isPrimary)
            result.prepend(description);
        else
            result.append(description);
    }
    return result;
}

QPointF X11ScreenList::pointerLocation() const {
    return currentScreenSpace().fromQt(QPointF(QCursor::pos()));
}

} // namespace zelko
