import QtQuick
import QtQuick.Controls

// Revoking the Recovery Key and making a new one, after RESET was typed. `resetSheet` is the C++
// ZelkoCloudResetEncryptionSheet; the header, the status area and the button follow the
// coordinator while the replacement runs. Nothing closes it while it runs.
ZelkoCloudSheet {
    id: sheet

    required property QtObject resetSheet

    objectName: "resetSheet"
    sheetWidth: 550
    symbol: "arrow.triangle.2.circlepath.circle.fill"
    tint: settingsTokens.orange
    title: resetSheet.title
    subtitle: resetSheet.subtitle
    escapeCloses: !resetSheet.isResetting
    onEscapePressed: sheet.resetSheet.cancel()
    onOpened: confirmationField.forceActiveFocus()

    Column {
        width: parent.width
        spacing: 8

        Repeater {
            model: [
                appText.tr("All encrypted clipboard items are permanently deleted from Zelko Cloud.", appText.revision),
                appText.tr("Your local clipboard history stays on this computer and is not uploaded again.",
                           appText.revision),
                appText.tr("Other devices must enter the new Recovery Key before they can sync again.", appText.revision)
            ]

            Row {
                required property string modelData
                width: parent.width
                spacing: 8

                ZelkoSymbol {
                    name: "checkmark.circle"
                    color: settingsTokens.orange
                    pointSize: 11
                }
                Text {
                    width: parent.width - 22
                    text: parent.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: settingsTokens.secondary
                }
            }
        }
    }

    Column {
        width: parent.width
        spacing: 8

        Text {
            width: parent.width
            text: appText.tr("Type RESET to confirm.", appText.revision)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: settingsTokens.primary
        }
        TextField {
            id: confirmationField
            objectName: "resetConfirmationField"
            width: parent.width
            text: sheet.resetSheet.confirmation
            onTextEdited: sheet.resetSheet.confirmation = text
            placeholderText: "RESET"
            leftPadding: 9
            rightPadding: 9
            font.pixelSize: 13
            color: settingsTokens.primary
            placeholderTextColor: settingsTokens.secondary
            selectionColor: settingsTokens.accent
            selectedTextColor: "white"
            background: Rectangle {
                implicitHeight: 30
                radius: 7
                color: settingsTokens.elevatedSurface
                border.width: confirmationField.activeFocus ? 2 : 1
                border.color: confirmationField.activeFocus ? settingsTokens.accent : settingsTokens.border
            }
            Keys.onReturnPressed: sheet.resetSheet.reset()
            Keys.onEnterPressed: sheet.resetSheet.reset()
        }
    }

    // The verification, progress or error panel.
    Rectangle {
        id: statusArea
        objectName: "resetStatusArea"
        readonly property string area: sheet.resetSheet.statusArea
        visible: area !== "none"
        width: parent.width
        height: statusContent.implicitHeight + 24
        radius: 10
        color: Qt.rgba(settingsTokens.orange.r, settingsTokens.orange.g, settingsTokens.orange.b,
                       area === "progress" ? 0 : 0.1)
        border.width: area === "progress" ? 0 : 1
        border.color: Qt.rgba(settingsTokens.orange.r, settingsTokens.orange.g, settingsTokens.orange.b, 0.24)

        Row {
            id: statusContent
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 9

            ZelkoSymbol {
                visible: statusArea.area !== "progress"
                name: statusArea.area === "verification" ? "person.badge.key.fill"
                                                            : "exclamationmark.triangle.fill"
                color: settingsTokens.orange
                pointSize: 13
            }
            BusyIndicator {
                visible: statusArea.area === "progress"
                running: visible
                padding: 0
                width: 16
                height: 16
            }
            Column {
                width: parent.width - 26
                spacing: 2

                Text {
                    objectName: "resetStatusTitle"
                    visible: text !== ""
                    width: parent.width
                    text: {
                        if (statusArea.area === "verification")
                            return appText.tr("Apple verification required", appText.revision)
                        if (statusArea.area === "progress")
                            return appText.tr("Revoking the old key and creating the new one…", appText.revision)
                        return sheet.resetSheet.errorText
                    }
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: statusArea.area === "verification" ? 12 : 11
                    font.weight: statusArea.area === "verification" ? Font.DemiBold : Font.Medium
                    color: statusArea.area === "progress" ? settingsTokens.secondary : settingsTokens.primary
                }
                Text {
                    visible: statusArea.area === "verification"
                    width: parent.width
                    text: appText.tr("Your account session needs a quick verification. Finish signing in with Apple, then return to Zelko. Your Recovery Key has not been changed yet.",
                                     appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
            }
        }
    }

    Item {
        width: parent.width
        height: resetButton.height

        ZelkoSettingsActionButton {
            objectName: "cancelResetButton"
            width: implicitWidth
            kind: "secondary"
            text: appText.tr("Cancel", appText.revision)
            enabled: !sheet.resetSheet.isResetting
            onClicked: sheet.resetSheet.cancel()
        }
        ZelkoSettingsActionButton {
            id: resetButton
            objectName: "resetButton"
            anchors.right: parent.right
            width: implicitWidth
            kind: "warning"
            text: sheet.resetSheet.resetButtonTitle
            enabled: sheet.resetSheet.resetEnabled
            onClicked: sheet.resetSheet.reset()
        }
    }
}
