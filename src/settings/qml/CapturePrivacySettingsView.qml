import QtQuick
import QtQuick.Controls

// The "Privacy & Exclusions" card: what Zelko never saves.
Column {
    id: card

    required property var privacy

    width: parent ? parent.width : implicitWidth
    spacing: 12

    ZelkoSettingsCardHeader {
        width: parent.width
        title: appText.tr("Privacy & Exclusions", appText.revision)
        subtitle: appText.tr("Choose what Zelko never saves.", appText.revision)
        symbol: "lock.shield"
    }

    ZelkoSettingsRowGroup {
        width: parent.width

        ZelkoSettingsToggleRow {
            objectName: "concealedRow"
            title: appText.tr("Passwords and sensitive copies", appText.revision)
            subtitle: appText.tr("Skip copies that apps mark as concealed, like passwords and one-time codes.", appText.revision)
            symbol: "key.fill"
            checked: card.privacy.ignoresConcealedCopies
            onSwitched: (on) => card.privacy.ignoresConcealedCopies = on
        }
        ZelkoSettingsRowDivider {}
        ZelkoSettingsToggleRow {
            objectName: "passwordManagersRow"
            title: appText.tr("Password managers", appText.revision)
            subtitle: appText.tr("Skip copies from KeePassXC, Bitwarden, 1Password, Seahorse and similar apps.", appText.revision)
            symbol: "lock.rectangle.stack"
            checked: card.privacy.ignoresPasswordManagerApps
            onSwitched: (on) => card.privacy.ignoresPasswordManagerApps = on
        }
    }

    ZelkoSettingsRowGroup {
        width: parent.width

        ZelkoSettingsToggleRow {
            objectName: "largeItemsRow"
            title: appText.tr("Large items", appText.revision)
            subtitle: appText.tr("Skip text and files bigger than this size.", appText.revision)
            symbol: "scalemass"
            checked: card.privacy.limitsSize
            onSwitched: (on) => card.privacy.limitsSize = on

            Row {
                visible: card.privacy.limitsSize
                spacing: 4

                TextField {
                    id: sizeField
                    objectName: "sizeLimitField"
                    width: 56
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: TextInput.AlignHCenter
                    text: card.privacy.maxSizeText
                    font.pixelSize: 11
                    color: settingsTokens.primary
                    Accessible.name: appText.tr("Maximum size in MB", appText.revision)
                    background: Rectangle {
                        radius: 6
                        color: settingsTokens.surface
                        border.width: sizeField.activeFocus ? 2 : 1
                        border.color: sizeField.activeFocus ? settingsTokens.accent : settingsTokens.border
                    }
                    onEditingFinished: {
                        card.privacy.setMaxSizeText(text)
                        text = Qt.binding(() => card.privacy.maxSizeText)
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: appText.tr("MB", appText.revision)
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: settingsTokens.secondary
                }
            }
        }
        ZelkoSettingsRowDivider {}
        Item {
            objectName: "extensionsRow"
            width: parent.width
            height: extensionsColumn.height + 18

            ZelkoSettingsIconTile {
                x: 10
                y: 9
                symbol: "doc.badge.ellipsis"
                tint: card.privacy.excludedExtensions.length > 0 ? settingsTokens.accent : settingsTokens.secondary
            }
            Column {
                id: extensionsColumn
                x: 48
                y: 9
                width: parent.width - 58
                spacing: 8

                Column {
                    width: parent.width
                    spacing: 2
                    Text {
                        text: appText.tr("File extensions", appText.revision)
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: settingsTokens.primary
                    }
                    Text {
                        width: parent.width
                        text: appText.tr("Files with these extensions are not saved.", appText.revision)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: settingsTokens.secondary
                    }
                }
                ExclusionTokenField {
                    objectName: "extensionsField"
                    width: parent.width
                    tokens: card.privacy.excludedExtensions
                    prompt: appText.tr("Add an extension, like zip", appText.revision)
                    commit: function(draft) { if (card.privacy) card.privacy.commitDraft(0, draft) }
                    remove: function(token) { card.privacy.removeToken(0, token) }
                }
            }
        }
        ZelkoSettingsRowDivider {}
        Item {
            objectName: "namesRow"
            width: parent.width
            height: namesColumn.height + 18

            ZelkoSettingsIconTile {
                x: 10
                y: 9
                symbol: "textformat.abc"
                tint: card.privacy.excludedNamePatterns.length > 0 ? settingsTokens.accent : settingsTokens.secondary
            }
            Column {
                id: namesColumn
                x: 48
                y: 9
                width: parent.width - 58
                spacing: 8

                Column {
                    width: parent.width
                    spacing: 2
                    Text {
                        text: appText.tr("File names", appText.revision)
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: settingsTokens.primary
                    }
                    Text {
                        width: parent.width
                        text: appText.tr("Names that contain these words are not saved. Use * and ? as wildcards.", appText.revision)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: settingsTokens.secondary
                    }
                }
                ExclusionTokenField {
                    objectName: "namesField"
                    width: parent.width
                    tokens: card.privacy.excludedNamePatterns
                    prompt: appText.tr("Add a name, like invoice*", appText.revision)
                    commit: function(draft) { if (card.privacy) card.privacy.commitDraft(1, draft) }
                    remove: function(token) { card.privacy.removeToken(1, token) }
                }
            }
        }
    }
}
