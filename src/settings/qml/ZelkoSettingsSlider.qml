import QtQuick

// A horizontal slider over `from`…`to` in steps of `stepSize`. It owns no value: it shows
// `value` (held at its nearer end when outside the range) and reports each position the user
// drags or steps to through `moved`; the pane rounds and stores it. Reached with Tab; the arrow
// keys, Page Up/Down, Home and End step it.
Item {
    id: control

    property real from: 0
    property real to: 1
    property real stepSize: 1
    property real value: 0
    property string accessibleName

    signal moved(real value)

    readonly property real position: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    function snapped(v) {
        const bounded = Math.max(from, Math.min(to, v))
        return stepSize > 0 ? from + Math.round((bounded - from) / stepSize) * stepSize : bounded
    }
    function moveTo(v) {
        if (!enabled)
            return
        const next = snapped(v)
        if (next !== value)
            moved(next)
    }
    function valueAt(x) {
        const usable = track.width - knob.width
        return from + Math.max(0, Math.min(1, (x - knob.width / 2) / usable)) * (to - from)
    }

    implicitWidth: 200
    implicitHeight: 20
    opacity: enabled ? 1 : 0.46

    activeFocusOnTab: enabled
    Keys.onLeftPressed: moveTo(value - stepSize)
    Keys.onDownPressed: moveTo(value - stepSize)
    Keys.onRightPressed: moveTo(value + stepSize)
    Keys.onUpPressed: moveTo(value + stepSize)
    Keys.onPressed: (event) => {
        const page = Math.max(stepSize, (to - from) / 10)
        if (event.key === Qt.Key_PageUp)
            moveTo(value + page)
        else if (event.key === Qt.Key_PageDown)
            moveTo(value - page)
        else if (event.key === Qt.Key_Home)
            moveTo(from)
        else if (event.key === Qt.Key_End)
            moveTo(to)
        else
            return
        event.accepted = true
    }
    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.onIncreaseAction: moveTo(value + stepSize)
    Accessible.onDecreaseAction: moveTo(value - stepSize)

    Item {
        id: track
        anchors.fill: parent

        Rectangle {
            objectName: "sliderGroove"
            x: knob.width / 2
            width: parent.width - knob.width
            height: 4
            radius: 2
            anchors.verticalCenter: parent.verticalCenter
            color: settingsTokens.border

            Rectangle {
                objectName: "sliderFill"
                width: parent.width * control.position
                height: parent.height
                radius: 2
                color: settingsTokens.accent
            }
        }

        Rectangle {
            id: knob
            objectName: "sliderKnob"
            width: 18
            height: 18
            radius: 9
            anchors.verticalCenter: parent.verticalCenter
            x: (track.width - width) * control.position
            color: "white"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.18)

            ZelkoFocusRing {
                cornerRadius: 9
                visible: control.activeFocus
            }
        }
    }

    MouseArea {
        objectName: "sliderMouseArea"
        anchors.fill: parent
        anchors.topMargin: -4
        anchors.bottomMargin: -4
        enabled: control.enabled
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: (mouse) => {
            control.forceActiveFocus(Qt.MouseFocusReason)
            control.moveTo(control.valueAt(mouse.x))
        }
        onPositionChanged: (mouse) => {
            if (pressed)
                control.moveTo(control.valueAt(mouse.x))
        }
    }
}
