import QtQuick

// Shows the toast centre's current message at the top right of its parent, above everything
// else. Without a message it shows nothing and takes no clicks.
Item {
    id: overlay

    property QtObject toastCenter
    property real topPadding: 50
    readonly property bool showing: toastCenter !== null && toastCenter.hasMessage
    // The style of the message shown, kept while the card leaves.
    property string shownStyle: "info"
    property string shownTitleKey

    anchors.fill: parent
    z: 100

    function takeMessage() {
        if (!showing)
            return
        shownStyle = toastCenter.style
        shownTitleKey = toastCenter.titleKey
        toast.text = toastCenter.text
        toast.symbol = toastCenter.symbol
    }

    Component.onCompleted: takeMessage()
    onToastCenterChanged: takeMessage()

    Connections {
        target: overlay.toastCenter
        function onMessageChanged() { overlay.takeMessage() }
    }

    SettingsToastView {
        id: toast
        objectName: "toast"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: overlay.showing ? overlay.topPadding : -height - 24
        opacity: overlay.showing ? 1 : 0
        visible: opacity > 0
        title: appText.tr(overlay.shownTitleKey, appText.revision)
        tint: settingsTokens.toastTint(overlay.shownStyle, settingsTokens.dark)
        onDismissRequested: overlay.toastCenter.dismiss()

        Behavior on y {
            NumberAnimation {
                duration: overlay.showing ? 320 : 180
                easing.type: overlay.showing ? Easing.OutBack : Easing.OutCubic
                easing.overshoot: 0.6
            }
        }
        Behavior on opacity {
            NumberAnimation { duration: overlay.showing ? 200 : 180; easing.type: Easing.OutCubic }
        }
    }
}
