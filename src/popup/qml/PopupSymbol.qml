import QtQuick
import Zelko.Native 1.0

// A symbol of the catalogue in one colour, at a point size.
Item {
    id: symbol
    property string name
    property color color: "black"
    property real pointSize: 11
    property bool mirrored: false

    implicitWidth: Math.round(pointSize * 1.25)
    implicitHeight: implicitWidth

    SymbolPainter {
        anchors.fill: parent
        name: symbol.name
        color: symbol.color
        transform: Scale {
            origin.x: symbol.width / 2
            xScale: symbol.mirrored ? -1 : 1
        }
    }
}
