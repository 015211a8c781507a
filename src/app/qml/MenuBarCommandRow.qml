import QtQuick
import QtQuick.Layouts
import Zelko.Native 1.0

// One command of the tray window: symbol, title, and the whole row takes clicks.
Rectangle {
    id: row

    property string title
    property string symbol
    property int itemSpacing: 10
    signal triggered()

    implicitHeight: content.implicitHeight + 12
    implicitWidth: content.implicitWidth + 16
    radius: 6
    color: hover.hovered ? Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b, 0.08)
                         : "transparent"

    HoverHandler { id: hover }
    TapHandler { onTapped: row.triggered() }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: row.itemSpacing
        SymbolPainter {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: row.symbol
            color: settingsTokens.primary
        }
        Text {
            objectName: "commandTitle"
            Layout.fillWidth: true
            text: row.title
            font.pixelSize: 13
            color: settingsTokens.primary
        }
    }
}
