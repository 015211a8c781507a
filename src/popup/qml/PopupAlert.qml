import QtQuick
import QtQuick.Window

// A failed popup action: its title, one sentence and an OK button.
Window {
    id: alert
    objectName: "popupAlert"
    property string message
    property string okText
    width: 360
    height: 150
    flags: Qt.Dialog | Qt.WindowStaysOnTopHint
    // Light or dark as the desktop is.
    SystemPalette { id: palette }
    color: palette.window

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Text {
            width: parent.width
            text: alert.title
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 14
            wrapMode: Text.Wrap
            color: palette.windowText
        }
        Text {
            width: parent.width
            text: alert.message
            textFormat: Text.PlainText
            font.pixelSize: 13
            wrapMode: Text.Wrap
            color: palette.windowText
        }
    }
    Rectangle {
        objectName: "alertOkButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: 80
        height: 28
        radius: 6
        color: okTap.pressed ? "#2a6fd6" : "#3a7ee6"
        Text {
            anchors.centerIn: parent
            text: alert.okText
            textFormat: Text.PlainText
            color: "white"
        }
        TapHandler {
            id: okTap
            onTapped: alert.close()
        }
    }
    Shortcut {
        sequences: [StandardKey.Cancel, "Return"]
        onActivated: alert.close()
    }
}
