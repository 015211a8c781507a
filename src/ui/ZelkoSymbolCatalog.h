#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace zelko {

// One catalogue of the symbols the views name (their names follow the macOS symbol set the
// design was drawn with) and the freedesktop icon that stands for each. Icons come from the
// desktop's icon theme, else from Adwaita's symbolic icons built into the program, and are
// recoloured to the view's tint. Main thread only (icon themes are not thread-safe).
namespace symbol_catalog {

// The freedesktop icon name of a symbol; none for a name the catalogue does not know.
std::optional<QString> iconName(const QString& symbol);
// Every symbol name the catalogue knows, sorted.
QStringList symbolNames();
// Every freedesktop icon the catalogue uses, sorted, without repeats.
QStringList iconNames();
// The icon of a symbol: from the desktop's theme, else the built-in copy; null when unknown.
QIcon icon(const QString& symbol);
// The symbol in one colour, as a mask of the icon; unknown symbols draw a small neutral dot.
void paint(QPainter& painter, const QString& symbol, const QRectF& box, const QColor& color);

} // namespace symbol_catalog

} // namespace zelko
