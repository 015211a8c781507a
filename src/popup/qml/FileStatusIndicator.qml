import QtQuick
import Zelko.Popup

// Where the file of a file entry is: downloading, here, or waiting to be downloaded.
Rectangle {
    id: indicator
    property var info: ({})
    property PopupTheme theme
    signal downloadRequested()

    objectName: "fileStatus_" + (info.statusName || "")
    width: 24
    height: 24
    radius: 6
    color: theme.alpha(theme.primary, 0.05)

    // Built only while a download runs: every card carries a hidden indicator, and the module of
    // controls it comes from is loaded only then.
    Loader {
        anchors.fill: parent
        anchors.margins: 3
        active: indicator.visible && indicator.info.status === FileIndicatorInfo.Downloading
        source: "DownloadSpinner.qml"
    }
    PopupSymbol {
        anchors.centerIn: parent
        visible: indicator.info.status !== FileIndicatorInfo.Downloading
        name: indicator.info.symbol || ""
        pointSize: 11
        color: indicator.info.status === FileIndicatorInfo.Available ? indicator.theme.green
               : indicator.info.error ? indicator.theme.red : indicator.theme.accent
    }
    HoverHandler { id: hover }
    TapHandler {
        enabled: indicator.info.clickable === true
        onTapped: indicator.downloadRequested()
    }
    PopupTooltip {
        theme: indicator.theme
        // A download failure is shown as it came, as plain text.
        text: indicator.info.tooltip || ""
        shown: hover.hovered
    }
}
