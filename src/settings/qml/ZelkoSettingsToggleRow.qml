import QtQuick

// One on/off feature: a tile (accent while on, secondary while off), the title over a wrapping
// subtitle, an optional accessory (children) and the switch last. The row owns no value: it
// shows `checked` and reports a flip through `switched`.
Item {
    id: row

    property string title
    property string subtitle
    property string symbol
    property bool checked: false
    // Tile, texts and switch at the top of a row whose subtitle wraps, instead of centred.
    property bool topAligned: false
    default property alias accessory: accessoryRow.data
    readonly property alias toggle: toggleSwitch

    signal switched(bool on)

    width: parent ? parent.width : implicitWidth
    implicitWidth: 10 + 28 + 10 + Math.max(titleText.implicitWidth, 120) + 12
                   + (accessoryRow.width > 0 ? accessoryRow.width + 10 : 0) + toggleSwitch.width + 10
    implicitHeight: Math.max(tile.height, textColumn.height, accessoryRow.height, toggleSwitch.height) + 18

    ZelkoSettingsIconTile {
        id: tile
        objectName: "rowTile"
        x: 10
        y: row.topAligned ? 9 : (row.height - height) / 2
        symbol: row.symbol
        tint: row.checked ? settingsTokens.accent : settingsTokens.secondary
    }

    Column {
        id: textColumn
        x: tile.x + tile.width + 10
        width: accessoryRow.x - x - 12
        y: row.topAligned ? 9 : (row.height - height) / 2
        spacing: row.topAligned ? 3 : 2

        Text {
            id: titleText
            objectName: "rowTitle"
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: settingsTokens.primary
        }
        Text {
            objectName: "rowSubtitle"
            width: parent.width
            visible: row.subtitle !== ""
            text: row.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: settingsTokens.secondary
        }
    }

    Row {
        id: accessoryRow
        objectName: "rowAccessory"
        anchors.right: toggleSwitch.left
        anchors.rightMargin: width > 0 ? 10 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }

    ZelkoSettingsSwitch {
        id: toggleSwitch
        objectName: "rowSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: row.topAligned ? 10 : (row.height - height) / 2
        checked: row.checked
        accessibleName: row.title
        onSwitched: (on) => row.switched(on)
    }
}
