import QtQuick
import QtQuick.Layouts

// A card's heading: icon tile, title over a wrapping subtitle, and trailing views (children) at
// the far end.
Item {
    id: header

    property string title
    property string subtitle
    property string symbol
    property color tint: settingsTokens.accent
    default property alias trailing: trailingRow.data

    Layout.fillWidth: true
    implicitWidth: 28 + 11 + Math.max(titleText.implicitWidth, subtitleText.implicitWidth)
                   + (trailingRow.width > 0 ? 10 + trailingRow.width : 0)
    implicitHeight: Math.max(tile.height, textColumn.height, trailingRow.height)

    ZelkoSettingsIconTile {
        id: tile
        objectName: "headerTile"
        anchors.verticalCenter: parent.verticalCenter
        symbol: header.symbol
        tint: header.tint
    }

    Column {
        id: textColumn
        x: tile.width + 11
        width: header.width - x - (trailingRow.width > 0 ? trailingRow.width + 10 : 0)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            id: titleText
            objectName: "headerTitle"
            width: parent.width
            text: header.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: settingsTokens.primary
        }

        Text {
            id: subtitleText
            objectName: "headerSubtitle"
            width: parent.width
            visible: header.subtitle !== ""
            text: header.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: settingsTokens.secondary
        }
    }

    Row {
        id: trailingRow
        objectName: "headerTrailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
