import QtQuick

// One setting with a switch on its own raised block: the title (with any marks given as
// children after it) over a wrapping subtitle, and the switch at the top right.
Rectangle {
    id: block

    property string title
    property string subtitle
    property bool checked: false
    default property alias titleAccessory: titleLine.data
    readonly property alias toggle: toggleSwitch

    signal switched(bool on)

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(texts.height, toggleSwitch.height) + 20
    height: implicitHeight
    radius: 10
    color: settingsTokens.elevatedSurface

    Column {
        id: texts
        x: 10
        y: 10
        width: toggleSwitch.x - x - 16
        spacing: 6
        opacity: block.enabled ? 1 : 0.55

        Row {
            id: titleLine
            width: parent.width
            spacing: 6

            Text {
                objectName: "blockTitle"
                width: Math.min(implicitWidth, titleLine.width - (titleLine.children.length > 1 ? 13 : 0))
                anchors.verticalCenter: parent.verticalCenter
                text: block.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: settingsTokens.primary
            }
        }
        Text {
            objectName: "blockSubtitle"
            width: parent.width
            visible: block.subtitle !== ""
            text: block.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: settingsTokens.secondary
        }
    }

    ZelkoSettingsSwitch {
        id: toggleSwitch
        objectName: block.objectName !== "" ? block.objectName + "Switch" : "blockSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 10
        checked: block.checked
        accessibleName: block.title
        onSwitched: (on) => block.switched(on)
    }
}
