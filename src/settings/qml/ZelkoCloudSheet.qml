import QtQuick
import QtQuick.Controls

// A modal sheet over the settings window, centred, as tall as its content: a header (tile, title
// over subtitle), the toast centre's message when there is one, then the children. It shows
// while it exists and never closes itself: Escape, when `escapeCloses`, asks through
// `escapePressed`, and the pane closes it by dropping its state. The message shows inside the
// sheet, under the header, so that it neither hides behind the sheet nor covers the title or a
// field.
Popup {
    id: sheet

    property string symbol
    property color tint: settingsTokens.accent
    property string title
    property string subtitle
    property real sheetWidth: 520
    property bool escapeCloses: true
    property QtObject toastCenter: null
    default property alias content: body.data

    signal escapePressed()

    // Shown for as long as it exists. A pane made with a sheet to show is put in its window only
    // after it was built: the sheet opens once it has a place.
    function openWhenPlaced() {
        if (parent && !visible)
            open()
    }
    Component.onCompleted: openWhenPlaced()
    onParentChanged: openWhenPlaced()

    parent: Overlay.overlay
    modal: true
    focus: true
    // Outside clicks and Escape never close it behind the pane's back.
    closePolicy: Popup.NoAutoClose
    width: Math.min(sheetWidth, parent ? parent.width - 32 : sheetWidth)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.max(12, Math.round((parent.height - height) / 2)) : 0
    padding: 24

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, settingsTokens.dark ? 0.45 : 0.25)
    }

    background: Rectangle {
        objectName: "sheetBackground"
        radius: 14
        color: settingsTokens.dark ? "#22242b" : "#f7f8fb"
        border.width: 1
        border.color: settingsTokens.border
    }

    Shortcut {
        sequence: "Escape"
        enabled: sheet.opened && sheet.escapeCloses
        onActivated: sheet.escapePressed()
    }

    contentItem: Column {
        spacing: 18

        Row {
            objectName: "sheetHeader"
            width: parent.width
            spacing: 12

            ZelkoSettingsIconTile {
                anchors.verticalCenter: parent.verticalCenter
                symbol: sheet.symbol
                tint: sheet.tint
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                spacing: 3

                Text {
                    objectName: "sheetTitle"
                    width: parent.width
                    text: sheet.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 19
                    font.weight: Font.DemiBold
                    color: settingsTokens.primary
                }
                Text {
                    objectName: "sheetSubtitle"
                    visible: sheet.subtitle !== ""
                    width: parent.width
                    text: sheet.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
            }
        }

        SettingsToastView {
            objectName: "sheetToast"
            readonly property bool showing: sheet.toastCenter !== null && sheet.toastCenter.hasMessage
            visible: showing
            width: parent.width
            title: showing ? appText.tr(sheet.toastCenter.titleKey, appText.revision) : ""
            text: showing ? sheet.toastCenter.text : ""
            symbol: showing ? sheet.toastCenter.symbol : ""
            tint: settingsTokens.toastTint(showing ? sheet.toastCenter.style : "info", settingsTokens.dark)
            onDismissRequested: sheet.toastCenter.dismiss()
        }

        Column {
            id: body
            objectName: "sheetBody"
            width: parent.width
            spacing: 18
        }
    }
}
