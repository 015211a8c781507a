import QtQuick
import QtQuick.Controls

// Typing the Recovery Key to open the account's sync key on this computer. `unlockSheet` is the
// C++ ZelkoCloudUnlockSheet. The field hides what is typed unless "Show Recovery Key" is ticked;
// a failed unlock keeps the key in the field and its reason shows in the sheet.
ZelkoCloudSheet {
    id: sheet

    required property QtObject unlockSheet

    objectName: "unlockSheet"
    sheetWidth: 520
    symbol: "lock.open.fill"
    title: appText.tr("Enter your Recovery Key", appText.revision)
    subtitle: unlockSheet.subtitle
    onEscapePressed: sheet.unlockSheet.cancel()
    onOpened: keyField.forceActiveFocus()

    Text {
        width: parent.width
        text: appText.tr("The key is processed only on this computer and is never sent to Zelko.",
                         appText.revision)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: settingsTokens.secondary
    }

    Column {
        width: parent.width
        spacing: 10

        TextField {
            id: keyField
            objectName: "recoveryKeyField"
            width: parent.width
            text: sheet.unlockSheet.recoveryKey
            onTextEdited: sheet.unlockSheet.recoveryKey = text
            echoMode: sheet.unlockSheet.showsRecoveryKey ? TextInput.Normal : TextInput.Password
            placeholderText: "XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX"
            leftPadding: 9
            rightPadding: 9
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            font.family: "monospace"
            font.pixelSize: 13
            color: settingsTokens.primary
            placeholderTextColor: settingsTokens.secondary
            selectionColor: settingsTokens.accent
            selectedTextColor: "white"
            Accessible.name: appText.tr("Recovery Key", appText.revision)
            background: Rectangle {
                implicitHeight: 30
                radius: 7
                color: settingsTokens.elevatedSurface
                border.width: keyField.activeFocus ? 2 : 1
                border.color: keyField.activeFocus ? settingsTokens.accent : settingsTokens.border
            }
            Keys.onReturnPressed: sheet.unlockSheet.unlock()
            Keys.onEnterPressed: sheet.unlockSheet.unlock()
        }

        ZelkoSettingsCheckBox {
            objectName: "showKeyCheckBox"
            width: parent.width
            text: appText.tr("Show Recovery Key", appText.revision)
            checked: sheet.unlockSheet.showsRecoveryKey
            onToggled: (on) => sheet.unlockSheet.showsRecoveryKey = on
        }
    }

    Item {
        width: parent.width
        height: unlockButton.height

        ZelkoSettingsActionButton {
            objectName: "cancelUnlockButton"
            width: implicitWidth
            kind: "secondary"
            text: appText.tr("Cancel", appText.revision)
            onClicked: sheet.unlockSheet.cancel()
        }
        ZelkoSettingsActionButton {
            id: unlockButton
            objectName: "unlockButton"
            anchors.right: parent.right
            width: implicitWidth
            kind: "primary"
            text: sheet.unlockSheet.isUnlocking ? appText.tr("Verifying Key…", appText.revision)
                                                : appText.tr("Unlock", appText.revision)
            enabled: sheet.unlockSheet.unlockEnabled
            onClicked: sheet.unlockSheet.unlock()
        }
    }
}
