import QtQuick
import QtQuick.Layouts

// One banner of the popup's header: a warning strip that says why something does not work, with
// its action and a button that checks again. It holds no state; `banner` is one entry of the
// banner list, whose buttons it runs by the banner's id.
Rectangle {
    id: strip
    property var banner
    property var viewState
    property var bannerList
    property PopupTheme theme

    readonly property color yellow: "#ffcc00"
    readonly property color orange: "#ff9500"

    objectName: "banner_" + banner.id
    implicitHeight: row.implicitHeight + 16
    radius: 12
    border.width: 1
    border.color: Qt.rgba(yellow.r, yellow.g, yellow.b, 0.26)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.rgba(strip.yellow.r, strip.yellow.g, strip.yellow.b, 0.16) }
        GradientStop { position: 1; color: Qt.rgba(strip.orange.r, strip.orange.g, strip.orange.b, 0.08) }
    }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.text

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
            Layout.alignment: Qt.AlignVCenter
            radius: 13
            color: Qt.rgba(strip.yellow.r, strip.yellow.g, strip.yellow.b, 0.18)
            PopupSymbol {
                anchors.centerIn: parent
                name: strip.banner.symbol
                pointSize: 12
                color: Qt.rgba(strip.yellow.r, strip.yellow.g, strip.yellow.b, 0.95)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                id: title
                objectName: "bannerTitle"
                Layout.fillWidth: true
                text: strip.viewState.text(strip.banner.title, strip.viewState.textRevision)
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: strip.theme.label
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
            Text {
                objectName: "bannerMessage"
                Layout.fillWidth: true
                visible: text.length > 0
                text: strip.banner.message.length > 0
                      ? strip.viewState.text(strip.banner.message, strip.viewState.textRevision) : ""
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: strip.theme.secondary
                // Never cut: a narrow popup makes the banner taller.
                wrapMode: Text.Wrap
            }
        }

        PopupButton {
            objectName: "bannerAction"
            visible: strip.banner.actionTitle.length > 0
            Layout.alignment: Qt.AlignVCenter
            theme: strip.theme
            text: visible ? strip.viewState.text(strip.banner.actionTitle, strip.viewState.textRevision) : ""
            highlighted: true
            onClicked: strip.bannerList.runAction(strip.banner.id)
        }
        PopupButton {
            id: refresh
            objectName: "bannerRefresh"
            visible: strip.banner.hasRefresh
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 30
            theme: strip.theme
            Accessible.name: strip.viewState.text(strip.banner.refreshHelp, strip.viewState.textRevision)
            onClicked: strip.bannerList.runRefresh(strip.banner.id)
            PopupSymbol {
                anchors.centerIn: parent
                name: "arrow.clockwise"
                pointSize: 11
                color: strip.theme.label
            }
            PopupTooltip {
                theme: strip.theme
                text: refresh.Accessible.name
                shown: refresh.hovered && !refresh.pressed
                alignment: PopupTooltip.Trailing
            }
        }
    }
}
