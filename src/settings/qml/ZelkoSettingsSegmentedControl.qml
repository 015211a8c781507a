import QtQuick

// A row of segments of which one is chosen. `options` holds {value, title}; the control owns no
// value: it shows `current` and reports a choice through `picked`. Each segment is reached with
// Tab and chosen with Space or Return; Left and Right move the choice.
Rectangle {
    id: control

    property var options: []
    property int current: -1
    property string accessibleName

    signal picked(int value)

    function pickAt(index) {
        if (enabled && index >= 0 && index < options.length && options[index].value !== current)
            picked(options[index].value)
    }
    function currentIndex() {
        for (let i = 0; i < options.length; ++i)
            if (options[i].value === current)
                return i
        return -1
    }

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: 28
    radius: 8
    color: settingsTokens.elevatedSurface
    border.width: 1
    border.color: settingsTokens.border
    opacity: enabled ? 1 : 0.46
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName

    Row {
        id: segments
        x: 2
        y: 2
        height: parent.height - 4

        Repeater {
            model: control.options

            Rectangle {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: modelData.value === control.current
                objectName: "segment_" + modelData.value
                width: (control.width - 4) / Math.max(1, control.options.length)
                height: segments.height
                radius: 6
                color: selected ? settingsTokens.accent : "transparent"

                activeFocusOnTab: control.enabled
                Keys.onSpacePressed: control.pickAt(index)
                Keys.onReturnPressed: control.pickAt(index)
                Keys.onEnterPressed: control.pickAt(index)
                Keys.onLeftPressed: control.pickAt(Math.max(0, control.currentIndex() - 1))
                Keys.onRightPressed: control.pickAt(Math.min(control.options.length - 1, control.currentIndex() + 1))
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.title
                Accessible.selected: selected
                Accessible.onPressAction: control.pickAt(index)

                Text {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    text: segment.modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    font.weight: segment.selected ? Font.DemiBold : Font.Medium
                    color: segment.selected ? "white" : settingsTokens.primary
                }

                ZelkoFocusRing {
                    cornerRadius: 6
                    outset: 1
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: control.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: control.pickAt(segment.index)
                }
            }
        }
    }
}
