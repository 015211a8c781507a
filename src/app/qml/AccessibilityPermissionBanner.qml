import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelko.Native 1.0

// The warning strip of the history popup while pasting into other programs cannot work. It holds
// no state and checks nothing: both actions belong to the view that shows it.
Rectangle {
    id: banner

    signal grant()
    signal refresh()

    readonly property color yellow: "#ffcc00"
    readonly property color orange: "#ff9500"

    implicitHeight: row.implicitHeight + 16
    radius: 12
    border.width: 1
    border.color: Qt.rgba(yellow.r, yellow.g, yellow.b, 0.26)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.rgba(banner.yellow.r, banner.yellow.g, banner.yellow.b, 0.16) }
        GradientStop { position: 1; color: Qt.rgba(banner.orange.r, banner.orange.g, banner.orange.b, 0.08) }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        Rectangle {
            Layout.preferredWidth: 26
            Layout.preferredHeight: 26
            radius: 13
            color: Qt.rgba(banner.yellow.r, banner.yellow.g, banner.yellow.b, 0.18)
            SymbolPainter {
                anchors.centerIn: parent
                width: 14
                height: 14
                name: "hand.raised.fill"
                color: Qt.rgba(banner.yellow.r, banner.yellow.g, banner.yellow.b, 0.95)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "bannerTitle"
                Layout.fillWidth: true
                text: appText.tr("Accessibility Access Required", appText.revision)
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: settingsTokens.primary
                wrapMode: Text.WordWrap
                maximumLineCount: 3
            }
            Text {
                objectName: "bannerDetail"
                Layout.fillWidth: true
                text: appText.tr("Zelko pastes into other apps in an X11 session; Field Sense also needs the desktop's accessibility bus.", appText.revision)
                font.pixelSize: 10
                color: settingsTokens.secondary
                wrapMode: Text.WordWrap
            }
        }

        Button {
            objectName: "grantButton"
            text: appText.tr("Grant", appText.revision)
            highlighted: true
            onClicked: banner.grant()
        }
        Button {
            objectName: "refreshButton"
            implicitWidth: 30
            ToolTip.visible: hovered
            ToolTip.text: appText.tr("Refresh Accessibility permission", appText.revision)
            onClicked: banner.refresh()
            SymbolPainter {
                anchors.centerIn: parent
                width: 13
                height: 13
                name: "arrow.clockwise"
                color: settingsTokens.primary
            }
        }
    }
}
