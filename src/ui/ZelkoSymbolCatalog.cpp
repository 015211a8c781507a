/*
 * Turns a symbol name into a tinted picture in steps: table() gives the icon name, loadIcon()
 * finds that icon in the desktop's theme or the built-in resources, icon() caches it, and paint()
 * uses its shape as a mask filled with the caller's colour. The table is fixed once built, while
 * the icon cache grows as symbols are asked for and is keyed by theme as well. Both are
 * function-local statics, and the cache has no lock of its own. A null icon is the signal for
 * "nothing to show" all the way through, and paint() answers it with a dot.
 */
#include "ui/ZelkoSymbolCatalog.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zelko::symbol_catalog {

namespace {

// Built on the first call and handed out by reference, so iterators taken from separate calls
// belong to the same hash and can be compared. Several symbols may share an icon, as
// desktopcomputer and laptopcomputer do. When a symbol is listed more than once the last entry
// wins; key.fill and iphone.gen3 are each listed twice with equal values, so change both entries
// together.
const QHash<QString, QString>& table() {
    static const QHash<QString, QString> map{
        // Settings
        {QStringLiteral("person.crop.circle"), QStringLiteral("avatar-default-symbolic")},
        {QStringLiteral("person.crop.circle.badge.plus"), QStringLiteral("contact-new-symbolic")},
        {QStringLiteral("person.crop.circle.fill.badge.checkmark"),
         QStringLiteral("emblem-default-symbolic")},
        {QStringLiteral("apple.logo"), QStringLiteral("dialog-password-symbolic")},
        {QStringLiteral("arrow.clockwise"), QStringLiteral("view-refresh-symbolic")},
        {QStringLiteral("rectangle.portrait.and.arrow.right"), QStringLiteral("system-log-out-symbolic")},
        {QStringLiteral("desktopcomputer"), QStringLiteral("computer-symbolic")},
        {QStringLiteral("laptopcomputer"), QStringLiteral("computer-symbolic")},
        {QStringLiteral("iphone"), QStringLiteral("phone-symbolic")},
        {QStringLiteral("chevron.up"), QStringLiteral("pan-up-symbolic")},
        {QStringLiteral("chevron.down"), QStringLiteral("pan-down-symbolic")},
        {QStringLiteral("chevron.left"), QStringLiteral("pan-start-symbolic")},
        {QStringLiteral("chevron.right"), QStringLiteral("pan-end-symbolic")},
        {QStringLiteral("gearshape"), QStringLiteral("emblem-system-symbolic")},
        {QStringLiteral("slider.horizontal.3"), QStringLiteral("preferences-other-symbolic")},
        {QStringLiteral("checklist"), QStringLiteral("checkbox-checked-symbolic")},
        {QStringLiteral("text.viewfinder"), QStringLiteral("edit-select-all-symbolic")},
        {QStringLiteral("doc.on.clipboard"), QStringLiteral("edit-paste-symbolic")},
        // Adwaita's window-restore draws a small square in the middle of its box.
        {QStringLiteral("rectangle.on.rectangle"), QStringLiteral("view-paged-symbolic")},
        {QStringLiteral("cloud"), QStringLiteral("weather-overcast-symbolic")},
        {QStringLiteral("externaldrive.badge.timemachine"), QStringLiteral("document-open-recent-symbolic")},
        {QStringLiteral("info.circle"), QStringLiteral("help-about-symbolic")},
        {QStringLiteral("info.circle.fill"), QStringLiteral("dialog-information-symbolic")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("emblem-ok-symbolic")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("dialog-warning-symbolic")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("dialog-warning-symbolic")},
        {QStringLiteral("xmark"), QStringLiteral("window-close-symbolic")},
        {QStringLiteral("checkmark"), QStringLiteral("object-select-symbolic")},
        {QStringLiteral("plus"), QStringLiteral("list-add-symbolic")},
        {QStringLiteral("trash"), QStringLiteral("user-trash-symbolic")},
        // Cloud pane and Recovery Key sheets
        {QStringLiteral("pause.circle"), QStringLiteral("media-playback-pause-symbolic")},
        {QStringLiteral("plus.circle"), QStringLiteral("list-add-symbolic")},
        {QStringLiteral("arrow.down.circle"), QStringLiteral("go-down-symbolic")},
        {QStringLiteral("circle"), QStringLiteral("radio-symbolic")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("object-select-symbolic")},
        {QStringLiteral("key.fill"), QStringLiteral("dialog-password-symbolic")},
        {QStringLiteral("lock.open.fill"), QStringLiteral("changes-allow-symbolic")},
        {QStringLiteral("person.badge.key.fill"), QStringLiteral("dialog-password-symbolic")},
        {QStringLiteral("arrow.triangle.2.circlepath.circle.fill"),
         QStringLiteral("emblem-synchronizing-symbolic")},
        {QStringLiteral("arrow.down.doc"), QStringLiteral("document-save-symbolic")},
        {QStringLiteral("doc.badge.arrow.up"), QStringLiteral("document-send-symbolic")},
        {QStringLiteral("iphone.gen3"), QStringLiteral("phone-symbolic")},
        {QStringLiteral("arrow.up.right"), QStringLiteral("web-browser-symbolic")},
        // Popup: kinds
        {QStringLiteral("link"), QStringLiteral("insert-link-symbolic")},
        {QStringLiteral("curlybraces"), QStringLiteral("utilities-terminal-symbolic")},
        {QStringLiteral("number"), QStringLiteral("input-dialpad-symbolic")},
        {QStringLiteral("text.justify.left"), QStringLiteral("format-justify-left-symbolic")},
        {QStringLiteral("doc"), QStringLiteral("x-office-document-symbolic")},
        // Popup: header, list, cards
        {QStringLiteral("star"), QStringLiteral("non-starred-symbolic")},
        {QStringLiteral("star.fill"), QStringLiteral("starred-symbolic")},
        {QStringLiteral("star.slash"), QStringLiteral("non-starred-symbolic")},
        {QStringLiteral("shippingbox.fill"), QStringLiteral("package-x-generic-symbolic")},
        {QStringLiteral("pin"), QStringLiteral("view-pin-symbolic")},
        {QStringLiteral("pin.slash"), QStringLiteral("view-pin-symbolic")},
        {QStringLiteral("pin.circle.fill"), QStringLiteral("view-pin-symbolic")},
        {QStringLiteral("timer"), QStringLiteral("alarm-symbolic")},
        {QStringLiteral("arrowshape.turn.up.right"), QStringLiteral("mail-forward-symbolic")},
        {QStringLiteral("globe"), QStringLiteral("web-browser-symbolic")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("system-search-symbolic")},
        {QStringLiteral("folder"), QStringLiteral("folder-symbolic")},
        {QStringLiteral("doc.on.doc"), QStringLiteral("edit-copy-symbolic")},
        {QStringLiteral("textformat.alt"), QStringLiteral("text-x-generic-symbolic")},
        {QStringLiteral("icloud.and.arrow.down"), QStringLiteral("folder-download-symbolic")},
        {QStringLiteral("square.grid.2x2"), QStringLiteral("view-grid-symbolic")},
        // Popup: footer, resize handle, multi-paste
        {QStringLiteral("arrow.triangle.2.circlepath"), QStringLiteral("emblem-synchronizing-symbolic")},
        {QStringLiteral("icloud.slash"), QStringLiteral("network-offline-symbolic")},
        {QStringLiteral("icloud.fill"), QStringLiteral("weather-overcast-symbolic")},
        {QStringLiteral("icloud"), QStringLiteral("weather-overcast-symbolic")},
        {QStringLiteral("arrow.clockwise.icloud"), QStringLiteral("view-refresh-symbolic")},
        {QStringLiteral("arrow.up.left.and.arrow.down.right"), QStringLiteral("view-fullscreen-symbolic")},
        {QStringLiteral("rectangle.stack.badge.play"), QStringLiteral("view-paged-symbolic")},
        {QStringLiteral("text.insert"), QStringLiteral("insert-text-symbolic")},
        {QStringLiteral("list.bullet.clipboard"), QStringLiteral("view-list-symbolic")},
        {QStringLiteral("arrow.right.doc.on.clipboard"), QStringLiteral("edit-paste-symbolic")},
        // Tray window
        {QStringLiteral("list.bullet.rectangle"), QStringLiteral("view-list-bullet-symbolic")},
        {QStringLiteral("list.bullet.rectangle.fill"), QStringLiteral("view-list-bullet-symbolic")},
        {QStringLiteral("xmark.circle"), QStringLiteral("process-stop-symbolic")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("document-open-recent-symbolic")},
        {QStringLiteral("power"), QStringLiteral("system-shutdown-symbolic")},
        // Permission banner, featured update
        {QStringLiteral("hand.raised.fill"), QStringLiteral("action-unavailable-symbolic")},
        {QStringLiteral("lock.shield"), QStringLiteral("security-high-symbolic")},
        // Settings: shared controls and the General pane
        {QStringLiteral("app.badge.checkmark"), QStringLiteral("view-app-grid-symbolic")},
        {QStringLiteral("macwindow.badge.plus"), QStringLiteral("application-x-executable-symbolic")},
        // Paste helpers' panes
        {QStringLiteral("text.cursor"), QStringLiteral("insert-text-symbolic")},
        {QStringLiteral("macwindow"), QStringLiteral("view-paged-symbolic")},
        {QStringLiteral("minus"), QStringLiteral("list-remove-symbolic")},
        {QStringLiteral("menubar.rectangle"), QStringLiteral("video-display-symbolic")},
        {QStringLiteral("command"), QStringLiteral("input-keyboard-symbolic")},
        {QStringLiteral("keyboard.badge.ellipsis"), QStringLiteral("input-keyboard-symbolic")},
        {QStringLiteral("record.circle"), QStringLiteral("media-record-symbolic")},
        {QStringLiteral("arrow.counterclockwise"), QStringLiteral("edit-undo-symbolic")},
        {QStringLiteral("key.fill"), QStringLiteral("dialog-password-symbolic")},
        {QStringLiteral("lock.rectangle.stack"), QStringLiteral("channel-secure-symbolic")},
        {QStringLiteral("scalemass"), QStringLiteral("drive-harddisk-symbolic")},
        {QStringLiteral("doc.badge.ellipsis"), QStringLiteral("folder-documents-symbolic")},
        {QStringLiteral("textformat.abc"), QStringLiteral("font-x-generic-symbolic")},
        {QStringLiteral("line.3.horizontal.decrease.circle"),
         QStringLiteral("view-sort-descending-symbolic")},
        {QStringLiteral("line.3.horizontal"), QStringLiteral("open-menu-symbolic")},
        // Settings: the Customization and Flush Data panes
        {QStringLiteral("rectangle.stack"), QStringLiteral("view-continuous-symbolic")},
        {QStringLiteral("calendar"), QStringLiteral("x-office-calendar-symbolic")},
        {QStringLiteral("app.dashed"), QStringLiteral("application-x-executable-symbolic")},
        {QStringLiteral("rectangle.3.group"), QStringLiteral("preferences-desktop-apps-symbolic")},
        {QStringLiteral("location.viewfinder"), QStringLiteral("find-location-symbolic")},
        // Update panel, featured update, About section
        {QStringLiteral("arrow.right"), QStringLiteral("go-next-symbolic")},
        {QStringLiteral("arrow.down"), QStringLiteral("go-down-symbolic")},
        {QStringLiteral("arrow.down.circle.fill"), QStringLiteral("software-update-available-symbolic")},
        {QStringLiteral("gearshape.2.fill"), QStringLiteral("emblem-system-symbolic")},
        {QStringLiteral("arrow.clockwise.circle.fill"), QStringLiteral("view-refresh-symbolic")},
        {QStringLiteral("sparkles"), QStringLiteral("starred-symbolic")},
        {QStringLiteral("wand.and.stars"), QStringLiteral("applications-engineering-symbolic")},
        {QStringLiteral("ladybug.fill"), QStringLiteral("tools-check-spelling-symbolic")},
        {QStringLiteral("list.bullet"), QStringLiteral("view-list-bullet-symbolic")},
        {QStringLiteral("iphone.gen3"), QStringLiteral("phone-symbolic")},
        {QStringLiteral("cloud.fill"), QStringLiteral("weather-overcast-symbolic")},
        {QStringLiteral("lock.fill"), QStringLiteral("changes-prevent-symbolic")},
        {QStringLiteral("checkmark.shield.fill"), QStringLiteral("security-high-symbolic")},
        {QStringLiteral("envelope.fill"), QStringLiteral("mail-unread-symbolic")},
        {QStringLiteral("paperplane"), QStringLiteral("mail-send-symbolic")},
        {QStringLiteral("lifepreserver.fill"), QStringLiteral("help-about-symbolic")},
    };
    return map;
}

// Whether the desktop chose an icon theme. Without one Qt looks in "hicolor", which only holds
// programs' own icons: asking it for a name walks every size of every context, for the name and
// then each shorter form of it, and half a second went by for the catalogue under Xvfb.
bool desktopHasIconTheme() {
    // An empty name and "hicolor" both count as no theme; a name such as "Adwaita" counts as one.
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

// Does the costly search without caching, so go through icon() instead of calling this directly.
// The resource file carries the icon name, not the symbol name: "chevron.up" ends up at
// :/zelko/symbols/pan-up-symbolic.svg. A new table entry therefore needs a built-in file of that
// icon name to show up on desktops whose theme lacks it.
QIcon loadIcon(const QString& name) {
    // The built-in copy when the desktop's theme has none (or there is no theme, as under Xvfb).
    const QString builtIn = QStringLiteral(":/zelko/symbols/%1.svg").arg(name);
    // The order of the two tests counts: the cheap one on the theme's name must come first, so
    // that hasThemeIcon() is not asked when there is no real theme to search.
    if (desktopHasIconTheme() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name, QIcon(builtIn));
    // The file is checked first so that a missing copy gives a plain null QIcon, which is what
    // paint() tests before it draws the dot.
    return QFile::exists(builtIn) ? QIcon(builtIn) : QIcon();
}

} // namespace

// The match is exact and case-sensitive: "chevron.up" gives "pan-up-symbolic", while "Chevron.Up"
// gives nothing. A found name says only that the table has an entry, not that an icon can be
// loaded for it.
std::optional<QString> iconName(const QString& symbol) {
    const auto it = table().constFind(symbol);
    return it == table().cend() ? std::nullopt : std::optional<QString>(*it);
}

QStringList symbolNames() {
    // A hash keeps its keys in no useful order, so the sort is what makes the list the same from
    // run to run. Keys are unique, so no repeats need removing here.
    QStringList names = table().keys();
    names.sort();
    return names;
}

QStringList iconNames() {
    // Unlike the keys, the values do repeat: "pin", "pin.slash" and "pin.circle.fill" all give
    // "view-pin-symbolic", which is kept once.
    QStringList names = table().values();
    names.sort();
    names.removeDuplicates();
    return names;
}

// Returns a null icon in two cases: the symbol is not in the table, or its icon is in neither the
// theme nor the resources.
QIcon icon(const QString& symbol) {
    // By theme too: a desktop can switch its theme while Zelko runs.
    static QHash<std::pair<QString, QString>, QIcon> cache;
    const auto name = iconName(symbol);
    // Leaves before the cache is touched, so unknown names do not fill it.
    if (!name)
        return {};
    // The second half is the icon name, not the symbol, so symbols that share an icon also share
    // one entry. After a theme switch the first half differs and the icon is loaded anew; entries
    // of the earlier theme stay and serve again if the desktop switches back.
    const std::pair<QString, QString> key{QIcon::themeName(), *name};
    auto it = cache.find(key);
    // A failed load is stored as well: a null icon is found here next time, and the search is not
    // repeated for that theme.
    if (it == cache.end())
        it = cache.insert(key, loadIcon(*name));
    return *it;
}

// Leaves the painter's pen, brush and hints as they were, since each drawing branch has its own
// save and restore.
void paint(QPainter& painter, const QString& symbol, const QRectF& box, const QColor& color) {
    const QIcon themed = icon(symbol);
    const qreal side = std::min(box.width(), box.height());
    // The largest square centred in the box, so a wide or tall box does not stretch the symbol. A
    // box of 30 by 20 at the origin gives a side of 20 and a square from x 5 to 25 and y 0 to 20.
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // Also reached by a symbol the table knows but whose icon could not be loaded, so a dot does
    // not prove that the name is unknown.
    if (themed.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // The two factors are radii: a side of 20 gives 2.4, a dot 4.8 across. It takes the
        // caller's colour.
        painter.drawEllipse(square.center(), side * 0.12, side * 0.12);
        painter.restore();
        return;
    }
    // The icon as a mask in the tint: symbolic icons are one shape in one colour.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so the mask has at least as many pixels as the square covers: a side of 15 at
    // ratio 1.5 is 22.5, giving 23. The minimum of 1 avoids asking for an empty pixmap when the
    // side is 0. Only the device's ratio is counted, not a scale set on the painter.
    // ZelkoSymbolItem paints into a plain QImage with a box already in device pixels, where the
    // ratio is 1.
    const int pixels = std::max(1, int(std::ceil(side * ratio)));
    // The tinting below works on the alpha channel, so the picture is brought into a format that
    // has one and that QPainter can draw on.
    QImage mask =
        themed.pixmap(QSize(pixels, pixels)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The size asked for is not guaranteed: an icon with only small bitmaps can give fewer pixels,
    // and a high-density screen can give more. Keeping the aspect ratio turns a 32 by 16 picture
    // into 20 by 10 when 20 pixels are wanted.
    if (mask.size() != QSize(pixels, pixels))
        mask = mask.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter tint(&mask);
    // SourceIn replaces the icon's own colour with the tint and keeps its shape, multiplying the
    // two alphas: a tint of alpha 0.55 over an edge pixel of alpha 0.5 gives 0.275. It has to be
    // set before the fill, as the default mode would cover the whole square with colour.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(mask.rect(), color);
    // Painting on the mask is finished before the mask is read as the source of the next drawing.
    tint.end();
    painter.save();
    // The mask's size is a whole number while the square's may not be, as with 23 pixels for 22.5,
    // so a slight rescale is common and is smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing into a target rectangle fits the entire mask to the square, whatever its pixel size
    // or pixel ratio.
    painter.drawImage(square, mask);
    painter.restore();
}

} // namespace zelko::symbol_catalog
