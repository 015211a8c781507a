import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs

// The Recovery Key to keep: copy it, save it as a text file, confirm that it is kept. `keySheet`
// is the C++ ZelkoCloudRecoveryKeySheet; in the form that asks for the confirmation only Done
// (after ticking the box) or a saved file close it, so Escape does nothing there.
ZelkoCloudSheet {
    id: sheet

    required property QtObject keySheet
    // Called when the sheet is closed by Escape (the form without confirmation only).
    signal dismissed()

    objectName: "recoveryKeySheet"
    sheetWidth: 560
    symbol: "key.fill"
    title: keySheet.title
    subtitle: keySheet.subtitle
    escapeCloses: keySheet.closesOnEscape
    onEscapePressed: sheet.dismissed()

    Text {
        objectName: "recoveryKeyExplanation"
        width: parent.width
        text: sheet.keySheet.explanation
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: settingsTokens.secondary
    }

    Rectangle {
        objectName: "recoveryKeyBox"
        width: parent.width
        height: keyText.implicitHeight + 32
        radius: 10
        color: settingsTokens.elevatedSurface

        TextEdit {
            id: keyText
            objectName: "recoveryKeyText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            text: sheet.keySheet.recoveryKey
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            horizontalAlignment: TextEdit.AlignHCenter
            font.family: "monospace"
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: settingsTokens.primary
            selectionColor: settingsTokens.accent
            selectedTextColor: "white"
        }
    }

    Row {
        spacing: 10

        ZelkoSettingsActionButton {
            objectName: "copyKeyButton"
            width: implicitWidth
            kind: "secondary"
            text: sheet.keySheet.copied ? appText.tr("Copied", appText.revision)
                                        : appText.tr("Copy", appText.revision)
            symbol: sheet.keySheet.copied ? "checkmark" : "doc.on.doc"
            onClicked: sheet.keySheet.copy()
        }
        Item {
            width: saveButton.width
            height: saveButton.height

            ZelkoSettingsActionButton {
                id: saveButton
                objectName: "saveKeyButton"
                width: implicitWidth
                visible: !sheet.keySheet.isExporting
                enabled: !sheet.keySheet.isExporting
                kind: "secondary"
                text: appText.tr("Save as TXT", appText.revision)
                symbol: "arrow.down.doc"
                onClicked: {
                    if (sheet.keySheet.beginExport())
                        exportDialog.open()
                }
            }
            BusyIndicator {
                anchors.centerIn: parent
                visible: sheet.keySheet.isExporting
                running: visible
                padding: 0
                width: 16
                height: 16
            }
        }
    }

    ZelkoSettingsCheckBox {
        objectName: "confirmSavedCheckBox"
        visible: sheet.keySheet.requiresConfirmation
        width: parent.width
        text: appText.tr("I saved my Recovery Key somewhere safe.", appText.revision)
        checked: sheet.keySheet.confirmsSaved
        onToggled: (on) => sheet.keySheet.confirmsSaved = on
    }

    Item {
        width: parent.width
        height: doneButton.height

        ZelkoSettingsActionButton {
            id: doneButton
            objectName: "doneButton"
            anchors.right: parent.right
            width: implicitWidth
            kind: "primary"
            text: appText.tr("Done", appText.revision)
            enabled: sheet.keySheet.doneEnabled
            onClicked: sheet.keySheet.done()
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "txt"
        selectedFile: sheet.keySheet.proposedExportFile
        nameFilters: [appText.tr("Text files (*.txt)", appText.revision)]
        onAccepted: sheet.keySheet.finishExport(selectedFile)
        onRejected: sheet.keySheet.finishExport("")
    }
}
