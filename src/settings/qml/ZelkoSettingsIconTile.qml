import QtQuick

// A tinted symbol on a soft square of the same tint.
Rectangle {
    id: tile

    property string symbol
    property color tint: settingsTokens.accent

    implicitWidth: 28
    implicitHeight: 28
    radius: 8
    color: Qt.rgba(tint.r, tint.g, tint.b, tint.a * 0.12)

    ZelkoSymbol {
        objectName: "tileSymbol"
        anchors.centerIn: parent
        name: tile.symbol
        color: tile.tint
        pointSize: 13.5
    }
}
