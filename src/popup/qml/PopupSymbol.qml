import QtQuick
import Zelko.Native 1.0

// A symbol of the catalogue in one colour, at a point size.
SymbolPainter {
    property real pointSize: 11

    implicitWidth: Math.round(pointSize * 1.25)
    implicitHeight: implicitWidth
}
