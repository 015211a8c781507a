import QtQuick

// One key of a shortcut, as printed on the keyboard.
Rectangle {
    property alias text: label.text
    property bool dark: brand.dark

    implicitWidth: Math.max(32, label.implicitWidth + 16)
    implicitHeight: 30
    radius: 8
    color: dark ? Qt.rgba(1, 1, 1, 0.075) : "white"
    border.width: 1
    border.color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b,
                          dark ? 0.09 : 0.1)

    Text {
        id: label
        anchors.centerIn: parent
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b, 0.84)
    }
}
