import QtQuick
import QtQuick.Layouts

// One option of the multi-paste panel: icon, title and detail; accent-filled while selected.
Rectangle {
    id: row
    property PopupTheme theme
    property string symbol
    property string title
    property string detail
    property bool selected: false
    readonly property bool hovered: area.containsMouse
    signal activated()

    implicitHeight: label.implicitHeight + 18
    radius: 8
    color: selected ? theme.alpha(theme.accent, 0.14) : theme.alpha(theme.primary, hovered ? 0.08 : 0.05)
    border.color: selected ? theme.alpha(theme.accent, 0.28) : theme.alpha(theme.primary, hovered ? 0.1 : 0.08)

    RowLayout {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 9
        Rectangle {
            implicitWidth: 24
            implicitHeight: 24
            radius: 6
            color: row.theme.alpha(row.theme.primary, 0.05)
            PopupSymbol {
                anchors.centerIn: parent
                name: row.symbol
                pointSize: 11
                color: row.theme.alpha(row.theme.primary, 0.82)
            }
        }
        Text {
            text: row.title
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: row.theme.label
        }
        Item { Layout.fillWidth: true }
        Text {
            Layout.maximumWidth: row.width * 0.5
            text: row.detail
            font.pixelSize: 10
            font.bold: true
            color: row.theme.alpha(row.theme.primary, 0.5)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.activated()
    }
}
