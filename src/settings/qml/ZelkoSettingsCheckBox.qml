import QtQuick

// A checkbox with its label, drawn in the settings colours so that it reads in both appearances.
// It owns no value: it shows `checked` and reports the user's flip through `toggled`.
Item {
    id: control

    property bool checked: false
    property string text

    signal toggled(bool on)

    function flip() {
        if (enabled)
            toggled(!checked)
    }

    implicitWidth: box.width + 8 + label.implicitWidth
    implicitHeight: Math.max(box.height, label.implicitHeight)
    opacity: enabled ? 1 : 0.46

    activeFocusOnTab: enabled
    Keys.onSpacePressed: flip()
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()

    Rectangle {
        id: box
        objectName: "checkBoxBox"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 4
        color: control.checked ? settingsTokens.accent : settingsTokens.elevatedSurface
        border.width: control.checked ? 0 : 1
        border.color: settingsTokens.border

        ZelkoSymbol {
            anchors.centerIn: parent
            visible: control.checked
            name: "checkmark"
            color: "white"
            pointSize: 9
        }
    }

    Text {
        id: label
        objectName: "checkBoxLabel"
        x: box.width + 8
        width: control.width - x
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: settingsTokens.primary
    }

    ZelkoFocusRing {
        cornerRadius: 4
    }

    MouseArea {
        anchors.fill: parent
        enabled: control.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: control.flip()
    }
}
