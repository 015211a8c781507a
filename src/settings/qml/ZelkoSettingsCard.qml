import QtQuick
import QtQuick.Layouts

// A group box card: an optional title over the content, on the surface colour. Children are laid
// out in a column; give them `width: parent.width` to fill the card.
Rectangle {
    id: card

    property bool padded: true
    property string title: ""
    readonly property real inset: padded ? 12 : 0
    default property alias content: column.data

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * inset
    implicitHeight: column.implicitHeight + 2 * inset
    radius: 12
    color: settingsTokens.surface

    Column {
        id: column
        objectName: "cardColumn"
        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        spacing: 10

        Text {
            objectName: "cardTitle"
            visible: card.title !== ""
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: settingsTokens.primary
        }
    }
}
