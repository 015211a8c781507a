import QtQuick
import QtQuick.Layouts

// The settings button: an optional symbol and a title, 32 high, coloured by `kind` ("primary",
// "success", "secondary", "destructive", "warning"). In a layout `fillsWidth` makes it take the
// width offered; elsewhere bind `width` yourself.
Item {
    id: button

    property string text
    property string symbol
    property string kind: "secondary"
    property bool fillsWidth: false
    property real minimumWidth: 0
    readonly property bool pressed: mouse.pressed
    readonly property var colors: settingsTokens.actionButtonColors(kind, settingsTokens.dark)

    signal clicked()

    // Reached with Tab, pressed with Space or Return.
    activeFocusOnTab: enabled
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    implicitWidth: Math.max(label.implicitWidth + 24, minimumWidth)
    implicitHeight: 32
    height: 32
    Layout.fillWidth: fillsWidth
    Layout.minimumWidth: implicitWidth
    Layout.preferredHeight: 32
    // What the state asks for; opacity and scale ease towards them.
    readonly property real stateOpacity: settingsTokens.actionButtonOpacity(enabled, pressed)
    readonly property real stateScale: settingsTokens.actionButtonScale(pressed)
    opacity: stateOpacity
    scale: stateScale
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    Rectangle {
        objectName: "buttonBackground"
        anchors.fill: parent
        radius: 10
        color: button.colors.fill
        border.width: 1
        border.color: button.colors.outline
    }

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 6

        Item {
            visible: button.symbol !== ""
            width: 13
            height: parent.height
            ZelkoSymbol {
                anchors.centerIn: parent
                name: button.symbol
                color: button.colors.label
                pointSize: 11.5
            }
        }

        Text {
            objectName: "buttonTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: button.colors.label
        }
    }

    ZelkoFocusRing {}

    MouseArea {
        id: mouse
        objectName: "buttonMouseArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
