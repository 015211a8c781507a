import QtQuick
import QtQuick.Controls

// The sheet that asks which popup's saved size or position every popup should use. Open while
// the configuration holds a prompt; a row selects, OK (or Return) applies, Escape closes it
// without writing anything.
Popup {
    id: sheet

    required property var configuration
    readonly property var cfg: configuration
    readonly property int prompt: cfg.sharedSourcePrompt
    readonly property bool wanted: prompt >= 0
    readonly property bool isSize: prompt === 0
    readonly property int selected: isSize ? cfg.sizeCopySource : cfg.positionCopySource
    readonly property int revision: cfg.revision + appText.revision
    // The last prompt shown, so its texts stay while the sheet fades out.
    property bool shownAsSize: true

    onWantedChanged: {
        if (wanted) {
            shownAsSize = cfg.sharedSourcePrompt === 0
            open()
        } else {
            close()
        }
    }
    onClosed: if (cfg.sharedSourcePrompt >= 0) cfg.dismissPrompt()
    onOpened: content.forceActiveFocus()

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    // Wide enough for the longer languages' row texts on one or two lines.
    width: 340
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 3) : 0
    padding: 16

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, settingsTokens.dark ? 0.35 : 0.18)
    }

    background: Rectangle {
        radius: 12
        color: settingsTokens.dark ? Qt.rgba(0.14, 0.15, 0.17, 1) : "white"
        border.width: 1
        border.color: settingsTokens.border
    }

    contentItem: Column {
        id: content
        objectName: "promptContent"
        spacing: 12
        focus: true
        Keys.onReturnPressed: sheet.cfg.confirmPrompt()
        Keys.onEnterPressed: sheet.cfg.confirmPrompt()

        Text {
            objectName: "promptTitle"
            width: parent.width
            text: sheet.shownAsSize ? appText.tr("Use One Popup Size", appText.revision)
                                    : appText.tr("Use One Position", appText.revision)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: settingsTokens.primary
        }
        Text {
            width: parent.width
            text: sheet.shownAsSize ? appText.tr("Choose which saved size every popup should use.", appText.revision)
                                    : appText.tr("Choose which saved position every popup should use.", appText.revision)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: settingsTokens.secondary
        }

        Column {
            width: parent.width
            spacing: 7

            Repeater {
                model: sheet.cfg.modeOrder

                Rectangle {
                    id: row
                    required property int modelData
                    readonly property bool chosen: sheet.selected === modelData
                    objectName: "promptRow_" + modelData
                    width: parent.width
                    height: Math.max(30, rowText.implicitHeight + 10)
                    radius: 8
                    color: settingsTokens.elevatedSurface
                    border.width: chosen ? 1 : 0
                    border.color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b,
                                          chosen ? 0.22 : 0)
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: rowText.text
                    Accessible.checked: chosen
                    Accessible.onPressAction: sheet.cfg.selectPromptSource(row.modelData)

                    Text {
                        id: rowText
                        objectName: "promptRowText"
                        x: 11
                        width: parent.width - 22 - (check.visible ? check.width + 8 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.cfg.rowTitle(row.modelData, sheet.shownAsSize ? 0 : 1, sheet.revision)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: settingsTokens.primary
                    }
                    ZelkoSymbol {
                        id: check
                        anchors.right: parent.right
                        anchors.rightMargin: 11
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.chosen
                        name: "checkmark"
                        pointSize: 10
                        color: settingsTokens.primary
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: sheet.cfg.selectPromptSource(row.modelData)
                    }
                }
            }
        }

        Rectangle {
            objectName: "promptOkButton"
            width: parent.width
            height: 30
            radius: 8
            color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.92)
            Accessible.role: Accessible.Button
            Accessible.name: okText.text
            Accessible.onPressAction: sheet.cfg.confirmPrompt()
            Text {
                id: okText
                anchors.centerIn: parent
                text: appText.tr("OK", appText.revision)
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: sheet.cfg.confirmPrompt()
            }
        }
    }
}
