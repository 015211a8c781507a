import QtQuick
import QtQuick.Layouts

// The toast card: a tinted badge, the title over the message, and a close button. 360 wide, as
// tall as the message needs.
Item {
    id: card

    property string title
    property string text
    property string symbol
    property color tint: settingsTokens.accent

    signal dismissRequested()

    width: 360
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 24

    Accessible.role: Accessible.AlertMessage
    Accessible.name: title + ". " + text

    // A soft shadow, 7 down, fading out over about 16.
    Repeater {
        model: 8
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * 2
            x: -spread
            y: 7 - spread
            width: card.width + 2 * spread
            height: card.height + 2 * spread
            radius: 16 + spread
            color: Qt.rgba(0, 0, 0, 0.2 / 8 * (1 - index / 8))
        }
    }

    Rectangle {
        objectName: "toastBackground"
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: settingsTokens.toastGradientTop(settingsTokens.dark) }
            GradientStop { position: 1; color: settingsTokens.toastGradientBottom(settingsTokens.dark) }
        }
        border.width: 1
        border.color: settingsTokens.toastOutline(settingsTokens.dark)
    }

    RowLayout {
        id: content
        x: 14
        y: 12
        width: card.width - 28
        spacing: 12

        Rectangle {
            objectName: "toastBadge"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignVCenter
            radius: 9
            color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.14)

            ZelkoSymbol {
                objectName: "toastSymbol"
                anchors.centerIn: parent
                name: card.symbol
                color: card.tint
                pointSize: 14
            }
        }

        ColumnLayout {
            objectName: "toastTextColumn"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                objectName: "toastTitle"
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.bold: true
                color: card.tint
            }

            Text {
                objectName: "toastText"
                Layout.fillWidth: true
                text: card.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.Medium
                color: settingsTokens.primary
            }
        }

        ZelkoSettingsIconButton {
            objectName: "toastCloseButton"
            Layout.alignment: Qt.AlignVCenter
            symbol: "xmark"
            accessibleName: appText.tr("Dismiss message", appText.revision)
            tooltip: appText.tr("Dismiss", appText.revision)
            kind: "secondary"
            onClicked: card.dismissRequested()
        }
    }
}
