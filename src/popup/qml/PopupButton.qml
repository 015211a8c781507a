import QtQuick

// A push button in the popup's own colours, light or dark: plain, highlighted (the action Return
// takes) or warning (one that destroys something).
Rectangle {
    id: button
    property PopupTheme theme
    property string text
    property bool highlighted: false
    property bool warns: false
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    signal clicked()

    implicitWidth: Math.max(72, label.implicitWidth + 24)
    implicitHeight: 28
    radius: 7
    opacity: enabled ? 1 : 0.45
    color: highlighted ? (area.pressed ? Qt.darker(theme.accent, 1.15) : theme.accent)
                       : theme.alpha(theme.primary, area.pressed ? 0.14 : area.containsMouse ? 0.1 : 0.06)
    border.color: highlighted ? "transparent" : theme.alpha(theme.primary, 0.12)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 12)
        elide: Text.ElideRight
        text: button.text
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.Medium
        color: button.highlighted ? "white" : button.warns ? button.theme.red : button.theme.label
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
