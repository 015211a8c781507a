import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The About section. `pane` is the C++ AboutSettingsView; this file lays out the identity card,
// the Software Update card and the support card, and forwards the buttons to it.
Flickable {
    id: root

    required property QtObject pane
    readonly property QtObject updater: pane.updater
    readonly property color tint: pane.statusTint === "blue" ? "#0a84ff"
                                : pane.statusTint === "orange" ? "#ff9f0a" : "#30d158"
    property bool appeared: false

    implicitHeight: stack.implicitHeight + 20
    contentWidth: width
    contentHeight: stack.implicitHeight + 20
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Component.onCompleted: {
        root.appeared = true
        root.pane.handleAppear()
    }

    component VersionRow: RowLayout {
        property string label
        property string version
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.topMargin: 9
        Layout.bottomMargin: 9
        Text { text: appText.tr(label, appText.revision); font.pixelSize: 11; color: settingsTokens.secondary }
        Item { Layout.fillWidth: true }
        Text {
            text: version
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.family: "monospace"
            color: settingsTokens.primary
        }
    }

    Column {
        id: stack
        x: 10
        y: 10
        width: root.width - 20
        spacing: 16

        // Identity: icon, name, tagline, version and distribution.
        ZelkoSettingsCard {
            objectName: "identityCard"
            width: parent.width
            opacity: root.appeared ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 360 } }
            RowLayout {
                width: parent.width
                spacing: 16
                Image {
                    source: "qrc:/icons/hicolor/48x48/apps/app.zelko.Zelko.png"
                    sourceSize: Qt.size(58, 58)
                    Layout.preferredWidth: 58
                    Layout.preferredHeight: 58
                    smooth: true
                }
                ColumnLayout {
                    spacing: 4
                    Text { text: "Zelko"; font.pixelSize: 19; font.weight: Font.DemiBold; color: settingsTokens.primary }
                    Text {
                        text: appText.tr("Your clipboard, thoughtfully organized.", appText.revision)
                        font.pixelSize: 12
                        color: settingsTokens.secondary
                    }
                    Text {
                        objectName: "versionLabel"
                        Layout.topMargin: 3
                        text: appText.tr("VERSION %1", appText.revision).arg(root.updater.currentVersion)
                              + "  •  " + root.pane.distribution
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.bold: true
                        color: settingsTokens.accent
                    }
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                ZelkoSettingsIconTile { symbol: "checkmark.shield.fill"; tint: "#30d158" }
            }
        }

        // Software Update: the state of the checks, the versions, the changelog and the buttons.
        ZelkoSettingsCard {
            objectName: "softwareUpdateCard"
            width: parent.width
            opacity: root.appeared ? 1 : 0
            Behavior on opacity { SequentialAnimation { PauseAnimation { duration: 80 } NumberAnimation { duration: 380 } } }
            ColumnLayout {
                width: parent.width
                spacing: 12
                ZelkoSettingsCardHeader {
                    title: appText.tr("Software Update", appText.revision)
                    subtitle: root.updater.statusMessage
                    symbol: "arrow.triangle.2.circlepath"
                    tint: root.tint
                    Row {
                        spacing: 8
                        BusyIndicator {
                            visible: root.updater.isChecking
                            running: visible
                            width: 16
                            height: 16
                        }
                        Rectangle {
                            objectName: "statusBadge"
                            width: badge.implicitWidth + 16
                            height: badge.implicitHeight + 8
                            radius: height / 2
                            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.14)
                            scale: root.updater.updateAvailable ? 1.04 : 1
                            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
                            Text {
                                id: badge
                                anchors.centerIn: parent
                                text: root.pane.badgeText
                                font.pixelSize: 10
                                font.bold: true
                                color: root.tint
                            }
                        }
                    }
                }
                Text {
                    objectName: "packageManagerNote"
                    visible: root.pane.packageManagerNote.length > 0
                    Layout.fillWidth: true
                    text: root.pane.packageManagerNote
                    wrapMode: Text.WordWrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: versions.implicitHeight
                    radius: 10
                    color: settingsTokens.elevatedSurface
                    ColumnLayout {
                        id: versions
                        width: parent.width
                        spacing: 0
                        VersionRow { label: "Installed"; version: root.updater.currentVersion }
                        Rectangle {
                            visible: root.pane.showsAvailableRow
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Qt.rgba(settingsTokens.secondary.r, settingsTokens.secondary.g, settingsTokens.secondary.b, 0.2)
                        }
                        VersionRow {
                            objectName: "availableRow"
                            visible: root.pane.showsAvailableRow
                            label: "Available"
                            version: root.updater.latestVersion
                        }
                    }
                }
                Rectangle {
                    objectName: "changelog"
                    visible: root.pane.showsChangelog
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    implicitHeight: changelogColumn.implicitHeight
                    radius: 12
                    color: settingsTokens.elevatedSurface
                    clip: true
                    ColumnLayout {
                        id: changelogColumn
                        width: parent.width
                        spacing: root.pane.isChangelogExpanded ? 10 : 0
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: changelogHeader.implicitHeight + 20
                            RowLayout {
                                id: changelogHeader
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 12
                                spacing: 10
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 3
                                    Text {
                                        text: appText.tr("Changelog", appText.revision)
                                        font.pixelSize: 12
                                        font.weight: Font.DemiBold
                                        color: settingsTokens.primary
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: root.pane.isChangelogExpanded
                                              ? appText.tr("Hide update details", appText.revision)
                                              : root.pane.changelogSummary
                                        textFormat: Text.PlainText
                                        wrapMode: Text.WordWrap
                                        maximumLineCount: root.pane.isChangelogExpanded ? 1 : 2
                                        elide: Text.ElideRight
                                        font.pixelSize: 12
                                        color: settingsTokens.secondary
                                    }
                                }
                                ZelkoSymbol {
                                    name: root.pane.isChangelogExpanded ? "chevron.up" : "chevron.down"
                                    color: settingsTokens.secondary
                                    pointSize: 11
                                }
                            }
                            TapHandler { onTapped: root.pane.toggleChangelog() }
                        }
                        ColumnLayout {
                            visible: root.pane.isChangelogExpanded
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 12
                            Layout.bottomMargin: 12
                            spacing: 8
                            Text {
                                visible: root.pane.hasChangelogLink
                                Layout.alignment: Qt.AlignRight
                                text: appText.tr("Open Full Changelog", appText.revision)
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: settingsTokens.accent
                                TapHandler { onTapped: root.pane.openFullChangelog() }
                            }
                            Flickable {
                                Layout.fillWidth: true
                                Layout.preferredHeight: Math.min(120, Math.max(96, body.implicitHeight))
                                contentHeight: body.implicitHeight
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                TextEdit {
                                    id: body
                                    width: parent.width
                                    readOnly: true
                                    selectByMouse: true
                                    textFormat: TextEdit.PlainText
                                    wrapMode: TextEdit.Wrap
                                    text: root.pane.changelogBody
                                    font.pixelSize: 12
                                    color: settingsTokens.secondary
                                }
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ZelkoSettingsActionButton {
                        objectName: "checkButton"
                        visible: root.pane.showsCheckButton
                        text: root.pane.checkButtonTitle
                        kind: "primary"
                        fillsWidth: true
                        enabled: root.pane.buttonsEnabled
                        opacity: enabled ? 1 : 0.75
                        onClicked: root.pane.checkForUpdates()
                    }
                    ZelkoSettingsActionButton {
                        objectName: "updateNowButton"
                        visible: root.pane.showsUpdateNowButton
                        text: appText.tr("Update Now", appText.revision)
                        kind: "primary"
                        fillsWidth: true
                        enabled: root.pane.buttonsEnabled
                        opacity: enabled ? 1 : 0.75
                        onClicked: root.pane.updateNow()
                    }
                }
            }
        }

        // Support: the address, a feedback mail and a copy of the address.
        ZelkoSettingsCard {
            objectName: "supportCard"
            width: parent.width
            opacity: root.appeared ? 1 : 0
            Behavior on opacity { SequentialAnimation { PauseAnimation { duration: 60 } NumberAnimation { duration: 360 } } }
            ColumnLayout {
                width: parent.width
                spacing: 14
                ZelkoSettingsCardHeader {
                    title: appText.tr("Support", appText.revision)
                    subtitle: appText.tr("Send feedback, report issues, or ask for help.", appText.revision)
                    symbol: "lifepreserver.fill"
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: addressRow.implicitHeight + 18
                    radius: 10
                    color: settingsTokens.elevatedSurface
                    RowLayout {
                        id: addressRow
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        spacing: 8
                        ZelkoSettingsIconTile { symbol: "envelope.fill"; tint: settingsTokens.secondary }
                        TextEdit {
                            readOnly: true
                            selectByMouse: true
                            text: root.pane.supportEmail
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: settingsTokens.primary
                        }
                        Item { Layout.fillWidth: true }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ZelkoSettingsActionButton {
                        objectName: "sendFeedbackButton"
                        text: appText.tr("Send Feedback", appText.revision)
                        symbol: "paperplane"
                        kind: "primary"
                        fillsWidth: true
                        onClicked: root.pane.sendFeedback()
                    }
                    ZelkoSettingsActionButton {
                        objectName: "copyEmailButton"
                        text: appText.tr("Copy Email", appText.revision)
                        symbol: "doc.on.doc"
                        kind: "secondary"
                        fillsWidth: true
                        onClicked: root.pane.copyAddress()
                    }
                }
                Text {
                    visible: root.pane.supportStatusMessage.length > 0
                    text: root.pane.supportStatusMessage
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: settingsTokens.secondary
                }
            }
        }
    }
}
