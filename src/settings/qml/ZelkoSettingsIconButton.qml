import QtQuick
import QtQuick.Controls

// A square symbol button, 30 by 30, coloured by `kind`; grows a little and deepens its fill
// under the pointer. Shows `tooltip` (else `accessibleName`) as hover help.
Item {
    id: button

    property string symbol
    property string accessibleName
    property string kind: "secondary"
    property string tooltip: ""
    readonly property bool hovered: hover.hovered
    readonly property string helpText: tooltip !== "" ? tooltip : accessibleName
    readonly property var colors: settingsTokens.iconButtonColors(kind, hovered, settingsTokens.dark)

    signal clicked()

    implicitWidth: 30
    implicitHeight: 30
    readonly property real stateScale: settingsTokens.iconButtonScale(hovered, enabled)
    opacity: settingsTokens.iconButtonOpacity(enabled)
    scale: stateScale
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    activeFocusOnTab: enabled
    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()

    Rectangle {
        objectName: "iconButtonBackground"
        anchors.fill: parent
        radius: 9
        color: button.colors.fill
        border.width: 1
        border.color: button.colors.outline
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
    }

    ZelkoSymbol {
        objectName: "iconButtonSymbol"
        anchors.centerIn: parent
        name: button.symbol
        color: button.colors.label
        pointSize: 11.5
    }

    ZelkoFocusRing {
        cornerRadius: 9
    }

    // Hover is tracked while disabled too, so the fill follows the pointer either way.
    HoverHandler {
        id: hover
        enabled: true
    }

    MouseArea {
        objectName: "iconButtonMouseArea"
        anchors.fill: parent
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    ToolTip {
        objectName: "iconButtonTooltip"
        visible: button.hovered && button.helpText !== ""
        delay: 600
        text: button.helpText
    }
}
