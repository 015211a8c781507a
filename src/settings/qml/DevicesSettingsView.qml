import QtQuick
import QtQuick.Controls

// The devices linked to the account. `list` is the C++ DevicesSettingsView (a list model with
// the header, loading and empty state); this file only lays it out.
Item {
    id: root

    required property QtObject list

    implicitWidth: 360
    implicitHeight: stack.implicitHeight + 20

    Component.onCompleted: root.list.handleAppear()

    Column {
        id: stack
        x: 10
        y: 10
        width: root.width - 20
        spacing: 16

        Text {
            objectName: "devicesTitle"
            visible: root.list.showsTitle
            text: appText.tr("Devices", appText.revision)
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: settingsTokens.primary
            opacity: root.list.appeared ? 1 : 0
            transform: Translate {
                y: root.list.appeared ? 0 : 8
                Behavior on y { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
            }
            Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
        }

        Rectangle {
            id: listArea
            objectName: "devicesListArea"
            width: parent.width
            implicitHeight: area.implicitHeight + 2 * inset
            readonly property real inset: root.list.wrapsInGroupBox ? 12 : 0
            radius: 12
            color: root.list.wrapsInGroupBox ? settingsTokens.surface : "transparent"
            opacity: root.list.appeared ? 1 : 0
            transform: Translate {
                y: root.list.appeared ? 0 : 10
                Behavior on y {
                    SequentialAnimation {
                        PauseAnimation { duration: 30 }
                        NumberAnimation { duration: 380; easing.type: Easing.OutCubic }
                    }
                }
            }
            Behavior on opacity {
                SequentialAnimation {
                    PauseAnimation { duration: 30 }
                    NumberAnimation { duration: 380; easing.type: Easing.OutCubic }
                }
            }

            Column {
                id: area
                x: listArea.inset
                y: listArea.inset
                width: listArea.width - 2 * listArea.inset
                spacing: 12

                Item {
                    width: parent.width
                    implicitHeight: Math.max(headerText.implicitHeight, 16)

                    Text {
                        id: headerText
                        objectName: "activeDevicesHeader"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.list.headerText
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: settingsTokens.primary
                    }

                    BusyIndicator {
                        objectName: "devicesProgress"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        padding: 0
                        visible: root.list.showsProgress
                        running: visible
                    }
                }

                Column {
                    objectName: "deviceCards"
                    visible: root.list.showsCards
                    width: parent.width
                    spacing: 8

                    Repeater {
                        objectName: "deviceRepeater"
                        model: root.list
                        delegate: DeviceCard {
                            width: parent ? parent.width : 0
                            list: root.list
                        }
                    }
                }

                Text {
                    objectName: "devicesEmptyText"
                    visible: root.list.showsEmptyText
                    width: parent.width
                    text: root.list.emptyText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: settingsTokens.secondary
                }
            }
        }
    }

    component DeviceCard: Item {
        id: card

        required property QtObject list
        required property int index
        required property string rowId
        required property string deviceId
        required property string deviceName
        required property string symbolName
        required property bool isThisMac
        required property bool needsUpdate
        required property string lastSeenText
        required property string versionText
        required property string createdText
        required property bool isExpanded
        required property bool isHovered

        objectName: "deviceCard_" + rowId
        implicitHeight: content.implicitHeight + 24
        height: implicitHeight
        Behavior on height { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }

        // A soft drop shadow: rings one point apart, fading outwards; stronger and lower while
        // hovered.
        Item {
            id: shadow
            readonly property int rings: card.isHovered ? 7 : 4
            readonly property real offset: card.isHovered ? 8 : 4
            readonly property real strength: card.isHovered ? 0.12 : 0.06
            anchors.fill: parent

            Repeater {
                model: shadow.rings
                Rectangle {
                    required property int index
                    readonly property real grow: index + 1
                    x: -grow
                    y: shadow.offset - grow
                    width: card.width + 2 * grow
                    height: card.height + 2 * grow
                    radius: 12 + grow
                    color: "black"
                    opacity: 1.5 * shadow.strength / shadow.rings
                }
            }
        }

        Rectangle {
            // Opaque ground, so the shadow never shows through a tinted card.
            anchors.fill: parent
            radius: 12
            color: settingsTokens.surface
        }

        Rectangle {
            objectName: "deviceCardBackground"
            anchors.fill: parent
            radius: 12
            color: {
                const tint = card.isThisMac ? settingsTokens.accent : settingsTokens.elevatedSurface
                const alpha = card.isThisMac ? (card.isHovered ? 0.16 : 0.12) : (card.isHovered ? 1.0 : 0.86)
                return Qt.rgba(tint.r, tint.g, tint.b, tint.a * alpha)
            }
            Behavior on color { ColorAnimation { duration: 240; easing.type: Easing.OutCubic } }
        }

        HoverHandler {
            onHoveredChanged: card.list.updateHover(card.rowId, hovered)
        }

        Column {
            id: content
            x: 12
            y: 12
            width: card.width - 24
            spacing: 0
            clip: true

            Item {
                id: topLine
                objectName: "deviceDetailsButton"
                width: parent.width
                implicitHeight: Math.max(28, nameColumn.implicitHeight)

                activeFocusOnTab: true
                Keys.onSpacePressed: card.list.toggleDetails(card.rowId)
                Keys.onReturnPressed: card.list.toggleDetails(card.rowId)
                Keys.onEnterPressed: card.list.toggleDetails(card.rowId)
                Accessible.role: Accessible.Button
                Accessible.name: card.deviceName
                Accessible.onPressAction: card.list.toggleDetails(card.rowId)

                ZelkoFocusRing {
                    cornerRadius: 7
                    outset: 0
                }

                ZelkoSettingsIconTile {
                    id: tile
                    objectName: "deviceIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: card.symbolName
                    tint: card.isThisMac ? settingsTokens.accent : settingsTokens.secondary
                }

                Column {
                    id: nameColumn
                    anchors.left: tile.right
                    anchors.leftMargin: 12
                    anchors.right: chevron.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Row {
                        spacing: 8
                        width: parent.width

                        Text {
                            objectName: "deviceName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 8 : 0)
                                            - (updateText.visible ? updateText.width + 8 : 0))
                            text: card.deviceName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: settingsTokens.primary
                        }

                        Rectangle {
                            id: badge
                            objectName: "thisMacBadge"
                            visible: card.isThisMac
                            anchors.verticalCenter: parent.verticalCenter
                            width: badgeText.implicitWidth + 16
                            height: badgeText.implicitHeight + 8
                            radius: height / 2
                            color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g,
                                           settingsTokens.accent.b, 0.18)

                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                text: appText.tr("This computer", appText.revision)
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                font.weight: Font.Bold
                                color: settingsTokens.primary
                            }
                        }

                        Text {
                            id: updateText
                            objectName: "updateRequired"
                            visible: card.needsUpdate
                            anchors.verticalCenter: parent.verticalCenter
                            text: appText.tr("Update Required", appText.revision)
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.Bold
                            color: settingsTokens.orange
                        }
                    }

                    Text {
                        objectName: "lastSeen"
                        width: parent.width
                        text: card.lastSeenText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        color: settingsTokens.secondary
                    }
                }

                ZelkoSymbol {
                    id: chevron
                    objectName: "deviceChevron"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.isExpanded ? "chevron.up" : "chevron.down"
                    color: settingsTokens.secondary
                    pointSize: 11
                }

                MouseArea {
                    id: detailsArea
                    objectName: "deviceDetailsArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.list.toggleDetails(card.rowId)
                }

                ToolTip {
                    objectName: "deviceDetailsTooltip"
                    parent: topLine
                    x: (topLine.width - width) / 2
                    y: topLine.height + 6
                    delay: 600
                    visible: detailsArea.containsMouse
                    text: card.isExpanded ? appText.tr("Hide device details", appText.revision)
                                          : appText.tr("Show device details", appText.revision)
                }
            }

            Item {
                objectName: "deviceDetails"
                width: parent.width
                visible: card.isExpanded
                implicitHeight: visible ? details.implicitHeight + 25 : 0
                opacity: card.isExpanded ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }

                Rectangle {
                    y: 12
                    width: parent.width
                    height: 1
                    color: settingsTokens.divider
                }

                Column {
                    id: details
                    y: 25
                    width: parent.width
                    spacing: 8

                    DetailItem {
                        objectName: "detailDeviceId"
                        label: appText.tr("Device ID", appText.revision)
                        value: card.deviceId
                    }
                    DetailItem {
                        objectName: "detailVersion"
                        label: appText.tr("Zelko Version", appText.revision)
                        value: card.versionText
                    }
                    DetailItem {
                        objectName: "detailCreated"
                        label: appText.tr("Created", appText.revision)
                        value: card.createdText
                    }
                }
            }
        }
    }

    component DetailItem: Column {
        property string label
        property string value

        width: parent ? parent.width : 0
        spacing: 2

        Text {
            width: parent.width
            text: parent.label
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: settingsTokens.secondary
        }
        Text {
            objectName: "detailValue"
            width: parent.width
            text: parent.value
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.pixelSize: 13
            color: settingsTokens.primary
        }
    }
}
