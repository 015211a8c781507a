import QtQuick

// A value shown on a soft accent capsule, beside a slider's title.
Rectangle {
    id: tag

    property string text

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.16)

    Text {
        id: label
        objectName: "valueTagText"
        anchors.centerIn: parent
        text: tag.text
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: settingsTokens.primary
    }
}
