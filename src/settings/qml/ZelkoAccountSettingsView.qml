import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The account pane. `pane` is the C++ ZelkoAccountSettingsView; this file only lays it out and
// forwards the buttons to it.
Flickable {
    id: root

    required property QtObject pane

    implicitHeight: stack.implicitHeight + 20
    contentWidth: width
    contentHeight: stack.implicitHeight + 20
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Component.onCompleted: root.pane.handleAppear()
    Component.onDestruction: root.pane.handleDisappear()

    Column {
        id: stack
        x: 10
        y: 10
        width: root.width - 20
        spacing: 16

        // Signed out: one card that starts Sign in with Apple.
        ZelkoSettingsCard {
            objectName: "signInCard"
            visible: !root.pane.isSignedIn
            width: parent.width

            Column {
                width: parent.width
                spacing: 14

                Row {
                    spacing: 6

                    ZelkoSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "person.crop.circle.badge.plus"
                        color: settingsTokens.primary
                        pointSize: 14
                    }
                    Text {
                        objectName: "signInTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: appText.tr("Use Zelko across your computers", appText.revision)
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: settingsTokens.primary
                    }
                }

                Text {
                    objectName: "signInDetail"
                    width: parent.width
                    text: appText.tr("Sign in with Apple to use Cloud sync and manage your devices.", appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }

                Row {
                    spacing: 10

                    ZelkoSettingsActionButton {
                        objectName: "continueWithAppleButton"
                        text: appText.tr("Continue with Apple", appText.revision)
                        symbol: "apple.logo"
                        kind: "primary"
                        minimumWidth: 190
                        width: implicitWidth
                        enabled: !root.pane.isLoading
                        onClicked: root.pane.continueWithApple()
                    }
                }

                // While the browser shows the sign-in page: say so, and let it be called off.
                Row {
                    objectName: "waitingForBrowserRow"
                    visible: root.pane.isWaitingForBrowser
                    spacing: 10

                    BusyIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        running: parent.visible
                        padding: 0
                        width: 16
                        height: 16
                    }
                    Text {
                        objectName: "waitingForBrowserText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: appText.tr("Waiting for you to sign in in your web browser…", appText.revision)
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: settingsTokens.secondary
                    }
                    ZelkoSettingsActionButton {
                        objectName: "cancelSignInButton"
                        anchors.verticalCenter: parent.verticalCenter
                        text: appText.tr("Cancel", appText.revision)
                        kind: "secondary"
                        width: implicitWidth
                        onClicked: root.pane.cancelSignIn()
                    }
                }
            }
        }

        // Signed in: who, with Refresh and Sign Out.
        ZelkoSettingsCard {
            objectName: "accountCard"
            visible: root.pane.isSignedIn
            width: parent.width

            RowLayout {
                width: parent.width
                spacing: 12

                ZelkoSettingsIconTile {
                    symbol: "person.crop.circle.fill.badge.checkmark"
                    tint: settingsTokens.accent
                }

                Column {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        objectName: "accountTitle"
                        width: parent.width
                        text: root.pane.titleText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: settingsTokens.primary
                    }
                    Text {
                        objectName: "accountEmail"
                        visible: root.pane.hasEmail
                        width: parent.width
                        text: root.pane.emailText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        color: settingsTokens.secondary
                    }
                }

                BusyIndicator {
                    objectName: "accountProgress"
                    visible: root.pane.isLoading
                    running: visible
                    padding: 0
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }

                ZelkoSettingsActionButton {
                    objectName: "refreshButton"
                    text: appText.tr("Refresh", appText.revision)
                    symbol: "arrow.clockwise"
                    kind: "secondary"
                    onClicked: root.pane.refreshPressed()
                }

                ZelkoSettingsActionButton {
                    objectName: "signOutButton"
                    text: appText.tr("Sign Out", appText.revision)
                    symbol: "rectangle.portrait.and.arrow.right"
                    kind: "destructive"
                    onClicked: root.pane.signOutPressed()
                }
            }
        }

        // Signed in: the devices, first loading, then a section that opens and closes.
        ZelkoSettingsCard {
            id: devicesCard
            objectName: "devicesCard"
            visible: root.pane.isSignedIn
            width: parent.width

            RowLayout {
                objectName: "devicesLoadingRow"
                visible: root.pane.showsDevicesLoadingRow
                width: parent.width
                height: Math.max(58, implicitHeight)
                spacing: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: appText.tr("Loading devices…", appText.revision)

                Item { Layout.fillWidth: true }
                BusyIndicator {
                    running: parent.visible
                    padding: 0
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }
                Text {
                    text: appText.tr("Loading devices…", appText.revision)
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: settingsTokens.secondary
                }
                Item { Layout.fillWidth: true }
            }

            Column {
                objectName: "devicesSection"
                visible: !root.pane.showsDevicesLoadingRow
                width: parent.width
                spacing: 0

                Item {
                    id: devicesHeader
                    objectName: "devicesHeader"
                    width: parent.width
                    implicitHeight: headerRow.implicitHeight

                    activeFocusOnTab: true
                    Keys.onSpacePressed: root.pane.toggleDevices()
                    Keys.onReturnPressed: root.pane.toggleDevices()
                    Keys.onEnterPressed: root.pane.toggleDevices()
                    Accessible.role: Accessible.Button
                    Accessible.name: appText.tr("Devices", appText.revision)
                    Accessible.onPressAction: root.pane.toggleDevices()

                    ZelkoFocusRing {
                        cornerRadius: 9
                    }

                    RowLayout {
                        id: headerRow
                        width: parent.width
                        spacing: 11

                        ZelkoSettingsIconTile {
                            symbol: "desktopcomputer"
                            tint: settingsTokens.accent
                        }
                        Text {
                            text: appText.tr("Devices", appText.revision)
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: settingsTokens.primary
                        }
                        Item { Layout.fillWidth: true }
                        BusyIndicator {
                            objectName: "devicesLoadingProgress"
                            visible: root.pane.isLoadingDevices
                            running: visible
                            padding: 0
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                        }
                        Rectangle {
                            objectName: "deviceCountBadge"
                            implicitWidth: countText.implicitWidth + 16
                            implicitHeight: countText.implicitHeight + 8
                            radius: height / 2
                            color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g,
                                           settingsTokens.accent.b, 0.12)

                            Text {
                                id: countText
                                objectName: "deviceCountText"
                                anchors.centerIn: parent
                                text: root.pane.deviceCountText
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                font.weight: Font.DemiBold
                                color: settingsTokens.accent
                            }
                        }
                        Item {
                            implicitWidth: 16
                            implicitHeight: 16

                            ZelkoSymbol {
                                objectName: "devicesChevron"
                                anchors.centerIn: parent
                                name: root.pane.isDevicesExpanded ? "chevron.up" : "chevron.down"
                                color: settingsTokens.secondary
                                pointSize: 10
                            }
                        }
                    }

                    MouseArea {
                        objectName: "devicesHeaderArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.pane.toggleDevices()
                    }
                }

                // The divider and the list; the room opens before the list fades in and closes
                // after it faded out.
                Item {
                    id: expansion
                    objectName: "devicesExpansion"
                    x: -10
                    width: parent.width + 20
                    height: root.pane.isDevicesExpanded ? expansionContent.implicitHeight : 0
                    clip: true
                    Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

                    Column {
                        id: expansionContent
                        width: parent.width
                        topPadding: 14

                        Rectangle {
                            x: 10
                            width: expansion.width - 20
                            height: 1
                            color: settingsTokens.divider
                        }

                        Item {
                            width: parent.width
                            height: 10
                        }

                        Loader {
                            id: devicesLoader
                            objectName: "devicesListLoader"
                            width: parent.width
                            active: root.pane.isDevicesExpanded && root.pane.devicesList !== null
                            opacity: root.pane.isDevicesContentVisible ? 1 : 0
                            enabled: root.pane.isDevicesContentVisible
                            Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
                            sourceComponent: DevicesSettingsView {
                                list: root.pane.devicesList
                            }
                        }
                    }
                }
            }
        }
    }
}
