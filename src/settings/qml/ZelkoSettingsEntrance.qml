import QtQuick

// A card's entrance: it fades in from a little lower once `shown`, after its own delay. Give the
// content `width: parent.width`.
Item {
    id: entrance

    property bool shown: false
    property real offset: 10
    property int delay: 0
    property int duration: 360
    default property alias content: holder.data

    width: parent ? parent.width : implicitWidth
    height: holder.childrenRect.height
    opacity: shown ? 1 : 0
    transform: Translate {
        y: entrance.shown ? 0 : entrance.offset
        Behavior on y { SequentialAnimation {
            PauseAnimation { duration: entrance.delay }
            NumberAnimation { duration: entrance.duration; easing.type: Easing.OutCubic } } }
    }
    Behavior on opacity { SequentialAnimation {
        PauseAnimation { duration: entrance.delay }
        NumberAnimation { duration: entrance.duration; easing.type: Easing.OutCubic } } }

    Item {
        id: holder
        width: parent.width
    }
}
