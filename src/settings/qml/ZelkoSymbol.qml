import QtQuick
import Zelko.Native 1.0

// A symbol by its macOS symbol name, drawn by our own painter.
Item {
    id: symbol

    property string name
    property color color: settingsTokens.primary
    property real pointSize: 13

    implicitWidth: Math.round(pointSize * 1.2)
    implicitHeight: implicitWidth

    SymbolPainter {
        objectName: "symbolPainter"
        anchors.fill: parent
        name: symbol.name
        color: symbol.color
    }
}
