import QtQuick
import QtQuick.Controls
import QtQuick.Window

// The Cloud section's content. `pane` is the C++ ZelkoCloudSettingsView: it shows what the
// Cloud and account coordinators publish and calls them for every action; this file only lays
// it out.
Item {
    id: root

    required property QtObject pane

    function tintColor(name) {
        if (name === "orange")
            return settingsTokens.orange
        if (name === "accent")
            return settingsTokens.accent
        if (name === "green")
            return settingsTokens.green
        return settingsTokens.secondary
    }
    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }

    implicitHeight: stack.implicitHeight + 20

    Component.onCompleted: root.pane.handleAppear()
    Component.onDestruction: root.pane.handleDisappear()

    Connections {
        target: root.Window.window
        function onActiveChanged() {
            if (root.Window.window && root.Window.window.active)
                root.pane.applicationDidBecomeActive()
        }
    }

    Column {
        id: stack
        x: 10
        y: 10
        width: root.width - 20
        spacing: 14

        // Joining and leaving, with the status while this computer takes part.
        ZelkoSettingsCard {
            objectName: "participationCard"
            width: parent.width

            Column {
                width: parent.width
                spacing: 14

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Sync this computer", appText.revision)
                    subtitle: root.pane.participationSubtitle
                    symbol: root.pane.displayedParticipation ? "icloud.fill" : "icloud"
                    tint: root.pane.displayedParticipation ? settingsTokens.accent : settingsTokens.secondary

                    ZelkoSettingsSwitch {
                        objectName: "participationSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: root.pane.displayedParticipation
                        enabled: !root.pane.isUpdatingParticipation
                        accessibleName: appText.tr("Sync this computer", appText.revision)
                        onSwitched: (on) => root.pane.setParticipationSwitch(on)
                    }
                }

                Rectangle {
                    objectName: "statusPanel"
                    visible: root.pane.displayedParticipation
                    width: parent.width
                    height: statusColumn.height
                    radius: 10
                    color: settingsTokens.elevatedSurface

                    Column {
                        id: statusColumn
                        width: parent.width

                        Item {
                            objectName: "statusRow"
                            width: parent.width
                            height: Math.max(28, statusTexts.height, statusButton.height) + 18

                            Rectangle {
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                width: 28
                                height: 28
                                radius: 8
                                color: root.withAlpha(root.tintColor(root.pane.statusTint), 0.11)

                                ZelkoSymbol {
                                    objectName: "statusSymbol"
                                    anchors.centerIn: parent
                                    name: root.pane.statusSymbol
                                    color: root.tintColor(root.pane.statusTint)
                                    pointSize: 13
                                }
                            }
                            Column {
                                id: statusTexts
                                objectName: "statusTexts"
                                x: 48
                                width: statusButton.x - x - 10
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                // A screen reader hears whether joining worked and what went wrong.
                                Accessible.role: Accessible.StaticText
                                Accessible.name: root.pane.statusTitle
                                Accessible.description: root.pane.statusDetail

                                Text {
                                    objectName: "statusTitle"
                                    width: parent.width
                                    text: root.pane.statusTitle
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: settingsTokens.primary
                                }
                                Text {
                                    objectName: "statusDetail"
                                    width: parent.width
                                    text: root.pane.statusDetail
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    font.pixelSize: 11
                                    color: settingsTokens.secondary
                                }
                            }
                            ZelkoSettingsActionButton {
                                id: statusButton
                                objectName: "statusButton"
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                width: implicitWidth
                                text: root.pane.statusButtonTitle
                                kind: root.pane.statusButtonPrimary ? "primary" : "secondary"
                                enabled: root.pane.statusButtonEnabled
                                onClicked: root.pane.pressStatusButton()
                            }
                        }

                        ZelkoSettingsRowDivider {
                            visible: root.pane.canSyncNow
                        }

                        Row {
                            id: stats
                            objectName: "statisticsRow"
                            visible: root.pane.canSyncNow
                            width: parent.width
                            height: visible ? 52 : 0
                            readonly property real columnWidth: (width - 2) / 3

                            Repeater {
                                model: [
                                    { name: "devices", label: appText.tr("Devices", appText.revision), value: root.pane.deviceCountText },
                                    { name: "pending", label: appText.tr("Pending", appText.revision), value: root.pane.pendingCountText },
                                    { name: "lastSync", label: appText.tr("Last sync", appText.revision), value: root.pane.lastSyncText }
                                ]

                                Row {
                                    id: statCell
                                    required property var modelData
                                    required property int index
                                    height: stats.height

                                    Rectangle {
                                        visible: statCell.index > 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 1
                                        height: 28
                                        color: settingsTokens.divider
                                    }
                                    Column {
                                        width: stats.columnWidth
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 2
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: statCell.modelData.label + ": " + statCell.modelData.value

                                        Text {
                                            objectName: "statValue_" + statCell.modelData.name
                                            x: 11
                                            width: parent.width - 22
                                            horizontalAlignment: Text.AlignHCenter
                                            text: statCell.modelData.value
                                            textFormat: Text.PlainText
                                            maximumLineCount: 1
                                            fontSizeMode: Text.HorizontalFit
                                            minimumPixelSize: 10
                                            font.pixelSize: 12
                                            font.weight: Font.DemiBold
                                            color: settingsTokens.primary
                                        }
                                        Text {
                                            x: 11
                                            width: parent.width - 22
                                            horizontalAlignment: Text.AlignHCenter
                                            text: statCell.modelData.label
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font.pixelSize: 10
                                            font.weight: Font.Medium
                                            color: settingsTokens.secondary
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // While joining, or while the membership is checked.
        ZelkoSettingsCard {
            objectName: "progressCard"
            visible: root.pane.showsProgressCard
            width: parent.width

            Item {
                width: parent.width
                height: Math.max(72 - 24, progressTexts.height)
                Accessible.role: Accessible.StaticText
                Accessible.name: progressTitle.text + ". " + progressDetail.text

                BusyIndicator {
                    id: spinner
                    anchors.verticalCenter: parent.verticalCenter
                    running: root.pane.showsProgressCard
                    padding: 0
                    width: 24
                    height: 24
                }
                Column {
                    id: progressTexts
                    x: spinner.width + 12
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3

                    Text {
                        id: progressTitle
                        width: parent.width
                        text: appText.tr("Connecting to Zelko Cloud…", appText.revision)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: settingsTokens.primary
                    }
                    Text {
                        id: progressDetail
                        width: parent.width
                        text: appText.tr("Checking the cloud database and this computer's membership.", appText.revision)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: settingsTokens.secondary
                    }
                }
            }
        }

        // The cloud database cannot be opened with this computer's files: what to put in them.
        ZelkoSettingsCard {
            objectName: "databaseSetupCard"
            visible: root.pane.showsDatabaseSetup
            width: parent.width

            Column {
                width: parent.width
                spacing: 10

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Connect this computer to the cloud database", appText.revision)
                    symbol: "icloud.slash"
                    tint: settingsTokens.orange

                    ZelkoSettingsActionButton {
                        objectName: "setupCheckAgainButton"
                        visible: !root.pane.displayedParticipation
                        anchors.verticalCenter: parent.verticalCenter
                        width: implicitWidth
                        kind: "primary"
                        text: root.pane.statusButtonTitle
                        enabled: root.pane.statusButtonEnabled
                        onClicked: root.pane.pressStatusButton()
                    }
                }
                Text {
                    objectName: "setupExplanation"
                    width: parent.width
                    text: root.pane.databaseProblemText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
                Text {
                    width: parent.width
                    text: appText.tr("1. Add the service to ~/.pg_service.conf:", appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: settingsTokens.primary
                }
                ZelkoCloudCodeBlock {
                    objectName: "serviceFileExample"
                    width: parent.width
                    code: "[zelko-cloud]\nhost=db.example.net\ndbname=zelko\nuser=zelko\nsslmode=verify-full"
                }
                Text {
                    width: parent.width
                    text: appText.tr("2. Put the database password in ~/.pgpass, readable only by you (chmod 600 ~/.pgpass):",
                                     appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: settingsTokens.primary
                }
                ZelkoCloudCodeBlock {
                    objectName: "passwordFileExample"
                    width: parent.width
                    code: "db.example.net:5432:zelko:zelko:<password>"
                }
                Text {
                    width: parent.width
                    text: appText.tr("Every computer of the account needs the same password. Then choose Check Again.",
                                     appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
            }
        }

        // The sync mode.
        ZelkoSettingsCard {
            id: behaviorCard
            objectName: "syncBehaviorCard"
            visible: root.pane.displayedParticipation
            width: parent.width

            Column {
                width: parent.width
                spacing: 12

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Sync behavior", appText.revision)
                    subtitle: appText.tr("Choose how changes are shared with your other devices.", appText.revision)
                    symbol: "arrow.triangle.2.circlepath"
                }

                // Three options side by side when each fits whole, else one under the other.
                Item {
                    id: chooser
                    objectName: "modeChooser"
                    property real widestOption: 0
                    readonly property bool inRow: width >= 540 && 3 * widestOption + 20 <= width
                    readonly property real optionWidth: inRow ? (width - 20) / 3 : width
                    width: parent.width
                    height: inRow ? 48 : modes.count * 48 + (modes.count - 1) * 8
                    enabled: root.pane.isParticipating
                    opacity: enabled ? 1 : 0.55

                    Repeater {
                        id: modes
                        model: root.pane.syncModes

                        Rectangle {
                            id: option
                            required property var modelData
                            required property int index
                            readonly property bool selected: root.pane.selectedSyncMode === modelData.storedText
                            readonly property real neededWidth: 11 + 28 + 10
                                                                + Math.max(optionTitle.implicitWidth,
                                                                           optionSubtitle.implicitWidth * 0.8)
                                                                + 6 + 16 + 11
                            objectName: "syncMode_" + modelData.storedText
                            x: chooser.inRow ? index * (chooser.optionWidth + 10) : 0
                            y: chooser.inRow ? 0 : index * (48 + 8)
                            width: chooser.optionWidth
                            height: 48
                            radius: 10
                            color: selected ? root.withAlpha(settingsTokens.accent, 0.1) : settingsTokens.elevatedSurface
                            border.width: selected ? 1.25 : 0
                            border.color: root.withAlpha(settingsTokens.accent, 0.65)
                            onNeededWidthChanged: chooser.widestOption = Math.max(chooser.widestOption, neededWidth)
                            Component.onCompleted: chooser.widestOption = Math.max(chooser.widestOption, neededWidth)

                            activeFocusOnTab: chooser.enabled
                            Keys.onSpacePressed: root.pane.selectSyncMode(modelData.storedText)
                            Keys.onReturnPressed: root.pane.selectSyncMode(modelData.storedText)
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: modelData.title
                            Accessible.checkable: true
                            Accessible.checked: selected
                            Accessible.description: modelData.hint
                            Accessible.onPressAction: root.pane.selectSyncMode(modelData.storedText)

                            ZelkoFocusRing {}

                            ZelkoSettingsIconTile {
                                id: optionTile
                                x: 11
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: option.modelData.symbol
                                tint: option.selected ? settingsTokens.accent : settingsTokens.secondary
                            }
                            Column {
                                x: optionTile.x + optionTile.width + 10
                                width: mark.x - x - 6
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2

                                Text {
                                    id: optionTitle
                                    objectName: "syncModeTitle"
                                    width: parent.width
                                    text: option.modelData.title
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: settingsTokens.primary
                                }
                                Text {
                                    id: optionSubtitle
                                    objectName: "syncModeSubtitle"
                                    width: parent.width
                                    text: option.modelData.subtitle
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 8
                                    elide: Text.ElideRight
                                    font.pixelSize: 10
                                    color: settingsTokens.secondary
                                }
                            }
                            ZelkoSymbol {
                                id: mark
                                x: parent.width - 11 - width
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                name: option.selected ? "checkmark.circle.fill" : "circle"
                                color: option.selected ? settingsTokens.accent : root.withAlpha(settingsTokens.secondary, 0.55)
                                pointSize: 13
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.pane.selectSyncMode(option.modelData.storedText)
                            }
                        }
                    }
                }
            }
        }

        Loader {
            objectName: "fileLimitsLoader"
            active: root.pane.displayedParticipation
            visible: active
            width: parent.width
            sourceComponent: ZelkoCloudFileLimitsCard {
                limits: root.pane.fileLimits
            }
        }

        ZelkoCloudPhoneAppCard {
            visible: root.pane.displayedParticipation
            width: parent.width
            phone: root.pane.phoneCard
        }
    }

    // The sheets, each while its C++ side exists. A loader takes items only, so each sheet sits in
    // one; the sheet itself shows over the whole window.
    Loader {
        objectName: "recoveryKeySheetLoader"
        active: root.pane.recoveryKeySheet !== null
        sourceComponent: Item {
            ZelkoCloudRecoveryKeySheet {
                keySheet: root.pane.recoveryKeySheet
                toastCenter: root.pane.toastCenter
                onDismissed: root.pane.recoveryKeySheetDismissed()
            }
        }
    }
    Loader {
        objectName: "unlockSheetLoader"
        active: root.pane.unlockSheet !== null
        sourceComponent: Item {
            ZelkoCloudUnlockSheet {
                unlockSheet: root.pane.unlockSheet
                toastCenter: root.pane.toastCenter
            }
        }
    }
    Loader {
        objectName: "resetSheetLoader"
        active: root.pane.resetSheet !== null
        sourceComponent: Item {
            ZelkoCloudResetEncryptionSheet {
                resetSheet: root.pane.resetSheet
                toastCenter: root.pane.toastCenter
            }
        }
    }
    Loader {
        objectName: "removalSheetLoader"
        active: root.pane.showsRecoveryKeyRemoval
        sourceComponent: Item {
            ZelkoCloudSheet {
                objectName: "removalSheet"
                sheetWidth: 460
                symbol: "key.fill"
                tint: settingsTokens.orange
                title: appText.tr("Remove the Recovery Key from this computer?", appText.revision)
                toastCenter: root.pane.toastCenter
                onEscapePressed: root.pane.cancelRecoveryKeyRemoval()

                Text {
                    width: parent.width
                    text: appText.tr("Your encrypted sync key stays on this computer, so Zelko Cloud keeps working. You will need the Recovery Key from another safe location to connect a new device.",
                                     appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: settingsTokens.secondary
                }
                Item {
                    width: parent.width
                    height: removeButton.height

                    ZelkoSettingsActionButton {
                        objectName: "cancelRemovalButton"
                        width: implicitWidth
                        kind: "secondary"
                        text: appText.tr("Cancel", appText.revision)
                        onClicked: root.pane.cancelRecoveryKeyRemoval()
                    }
                    ZelkoSettingsActionButton {
                        id: removeButton
                        objectName: "confirmRemovalButton"
                        anchors.right: parent.right
                        width: implicitWidth
                        kind: "destructive"
                        text: appText.tr("Remove from This Computer", appText.revision)
                        onClicked: root.pane.confirmRecoveryKeyRemoval()
                    }
                }
            }
        }
    }
}
