#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zelko {
namespace PopupMenuLine {
Q_NAMESPACE
QML_ELEMENT

// What a line of the popup's menus is: the `type` of each line a menu window lists.
enum Type { Action, Separator, Submenu, Choice };
Q_ENUM_NS(Type)

} // namespace PopupMenuLine
} // namespace zelko
