import QtQuick

// A small on/off switch. It owns no value: it shows `checked` and reports the user's flip
// through `switched`, and the pane stores it. Reached with Tab, flipped with Space or Return.
Item {
    id: control

    property bool checked: false
    // Spoken name; the switch shows no label of its own.
    property string accessibleName
    property string tooltip: ""

    signal switched(bool on)

    function flip() {
        if (enabled)
            switched(!checked)
    }

    implicitWidth: 32
    implicitHeight: 18
    opacity: enabled ? 1 : 0.46

    activeFocusOnTab: enabled
    Keys.onSpacePressed: flip()
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()
    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()

    Rectangle {
        objectName: "switchTrack"
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? settingsTokens.accent : settingsTokens.border
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            objectName: "switchKnob"
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: "white"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.12)
            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        }
    }

    ZelkoFocusRing {
        cornerRadius: control.height / 2
    }

    MouseArea {
        objectName: "switchMouseArea"
        anchors.fill: parent
        anchors.margins: -3
        enabled: control.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: control.flip()
    }
}
