import QtQuick

// The popup's own hover bubble: above or below its control, aligned to its leading edge, centre
// or trailing edge, 30 points away. It never takes the pointer. The bubble exists only while it
// is shown or fading out: every card carries several of these.
Item {
    id: tip
    property Item target: parent
    enum Alignment { Leading, Center, Trailing }

    property string text
    property bool shown: false
    property bool above: false
    property int alignment: PopupTooltip.Center
    property PopupTheme theme
    // A click on the control hides the bubble until the pointer leaves it.
    property bool hiddenByClick: false
    onShownChanged: if (!shown) hiddenByClick = false
    readonly property bool wanted: shown && text.length > 0 && !hiddenByClick
    // From the moment the bubble is wanted until it has faded out; set rather than bound, as the
    // bubble's own fading ends it.
    property bool bubbleShown: false
    onWantedChanged: if (wanted) bubbleShown = true

    anchors.fill: parent
    z: shown ? 100 : 0

    // Watches presses without taking them from the control.
    PointHandler {
        acceptedButtons: Qt.AllButtons
        onActiveChanged: if (active) tip.hiddenByClick = true
    }

    Loader {
        id: bubbleLoader
        active: tip.bubbleShown
        sourceComponent: Rectangle {
            id: bubble
            objectName: "tooltipBubble"
            // Starts transparent so that it fades in.
            property bool appeared: false
            Component.onCompleted: {
                appeared = true
                if (!tip.wanted)
                    tip.bubbleShown = false
            }
            visible: opacity > 0
            opacity: appeared && tip.wanted ? 1 : 0
            onOpacityChanged: if (opacity === 0 && !tip.wanted) tip.bubbleShown = false
            Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
            width: label.width + 16
            height: label.height + 10
            radius: 7
            color: tip.theme && tip.theme.dark ? Qt.rgba(0.17, 0.17, 0.19, 0.96) : Qt.rgba(0.97, 0.97, 0.98, 0.96)
            // An edge that shows on the light popup too.
            border.color: tip.theme && tip.theme.dark ? Qt.rgba(1, 1, 1, 0.28) : Qt.rgba(0, 0, 0, 0.14)
            x: tip.alignment === PopupTooltip.Leading ? 0
               : tip.alignment === PopupTooltip.Trailing ? tip.width - width
               : (tip.width - width) / 2
            // Its far edge 30 points from the control; a bubble of several lines keeps 6 points
            // of room instead, rather than covering its control.
            y: tip.above ? Math.min(-30, -height - 6) : Math.max(tip.height + 30 - height, tip.height + 6)
            z: 10

            Text {
                id: label
                anchors.centerIn: parent
                // A long text wraps rather than runs past the popup.
                width: Math.min(implicitWidth, 260)
                wrapMode: Text.Wrap
                text: tip.text
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.Medium
                color: tip.theme ? tip.theme.label : "black"
            }
        }
    }
}
