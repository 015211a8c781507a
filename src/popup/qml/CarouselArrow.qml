import QtQuick
import QtQuick.Layouts

// An arrow at one end of the carousel: brighter while hovered, faint while it cannot scroll.
Rectangle {
    id: arrow
    property PopupTheme theme
    property string symbol
    signal clicked()

    Layout.preferredWidth: 18
    Layout.fillHeight: true
    radius: 6
    color: theme.alpha(theme.primary, area.pressed ? 0.12 : area.containsMouse && enabled ? 0.06 : 0)
    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    Accessible.ignored: true

    PopupSymbol {
        anchors.centerIn: parent
        name: arrow.symbol
        pointSize: 10
        color: arrow.theme.alpha(arrow.theme.primary,
                                 !arrow.enabled ? 0.18 : area.containsMouse ? 0.85 : 0.55)
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: arrow.clicked()
    }
}
