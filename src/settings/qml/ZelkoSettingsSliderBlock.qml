import QtQuick

// A whole-number setting on its own raised block: the title (with any marks given as children
// after it) and the value tag on one line, the slider, and the texts of its two ends. Only the
// slider follows `sliderEnabled`; the title and the tag stay readable.
Rectangle {
    id: block

    property string title
    property int titlePixelSize: 13
    property int titleWeight: Font.DemiBold
    property string valueText
    property string minimumText
    property string maximumText
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property bool sliderEnabled: true
    property bool raised: true
    default property alias titleAccessory: titleLine.data
    readonly property alias slider: slider

    signal moved(real value)

    width: parent ? parent.width : implicitWidth
    implicitHeight: column.height + (raised ? 20 : 0)
    height: implicitHeight
    radius: 10
    color: raised ? settingsTokens.elevatedSurface : "transparent"

    Column {
        id: column
        x: block.raised ? 10 : 0
        y: block.raised ? 10 : 0
        width: block.width - 2 * x
        spacing: block.titlePixelSize >= 13 ? 10 : 8

        Item {
            width: parent.width
            height: Math.max(titleLine.height, tag.height)
            opacity: block.enabled ? 1 : 0.55

            Row {
                id: titleLine
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - tag.width - 12
                spacing: 6

                Text {
                    objectName: "blockTitle"
                    width: Math.min(implicitWidth, titleLine.width - (titleLine.children.length > 1 ? 13 : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    text: block.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: block.titlePixelSize
                    font.weight: block.titleWeight
                    color: settingsTokens.primary
                }
            }
            ZelkoSettingsValueTag {
                id: tag
                objectName: block.objectName !== "" ? block.objectName + "Value" : "blockValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: block.valueText
            }
        }

        ZelkoSettingsSlider {
            id: slider
            objectName: block.objectName !== "" ? block.objectName + "Slider" : "blockSlider"
            width: parent.width
            enabled: block.sliderEnabled
            accessibleName: block.title
            onMoved: (value) => block.moved(value)
        }

        Item {
            width: parent.width
            height: minimum.height
            opacity: block.enabled ? 1 : 0.55

            Text {
                id: minimum
                objectName: "rangeMinimum"
                text: block.minimumText
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: settingsTokens.secondary
            }
            Text {
                objectName: "rangeMaximum"
                anchors.right: parent.right
                text: block.maximumText
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: settingsTokens.secondary
            }
        }
    }
}
