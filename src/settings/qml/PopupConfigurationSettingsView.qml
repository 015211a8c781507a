import QtQuick
import QtQuick.Controls

// The Popup Size and Popup Position cards of the Customization section, with their copy
// popovers and the prompt that picks the one size or position every popup shares. All state
// and rules are the configuration's; this file only lays them out.
Column {
    id: root

    required property var configuration
    property bool appeared: false
    readonly property var cfg: configuration
    readonly property int revision: cfg.revision + appText.revision
    readonly property color accent: settingsTokens.accent

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }

    width: parent ? parent.width : 560
    spacing: 16

    Component.onCompleted: root.cfg.appear()

    // A row with a tile, a title over a subtitle and the switch; tinted while on.
    component SwitchRow: Rectangle {
        id: switchRow
        property string title
        property string subtitle
        property string symbol
        property bool checked
        signal switched(bool on)
        width: parent.width
        height: Math.max(tile.height, texts.height) + 18
        radius: 10
        color: checked ? root.withAlpha(root.accent, 0.055) : settingsTokens.elevatedSurface

        ZelkoSettingsIconTile {
            id: tile
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            symbol: switchRow.symbol
            tint: switchRow.checked ? root.accent : settingsTokens.secondary
        }
        Column {
            id: texts
            x: tile.x + tile.width + 10
            width: toggle.x - x - 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: switchRow.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: settingsTokens.primary
            }
            Text {
                objectName: "switchRowSubtitle"
                width: parent.width
                text: switchRow.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: settingsTokens.secondary
            }
        }
        ZelkoSettingsSwitch {
            id: toggle
            objectName: "switch"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            checked: switchRow.checked
            accessibleName: switchRow.title
            onSwitched: (on) => switchRow.switched(on)
        }
    }

    component ModeTitle: Text {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: settingsTokens.primary
    }

    component SizeLabel: Text {
        width: Math.max(96, implicitWidth)
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.Medium
        font.family: "monospace"
        color: settingsTokens.secondary
    }

    component InfoLine: Row {
        property alias text: infoText.text
        width: parent.width
        spacing: 6
        ZelkoSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "info.circle"
            pointSize: 10.5
            color: settingsTokens.secondary
            opacity: 0.8
        }
        Text {
            id: infoText
            width: parent.width - 20
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: settingsTokens.secondary
            opacity: 0.8
        }
    }

    // The one-line confirmation at a card's foot; slides in from above and fades.
    component FeedbackLine: Item {
        id: feedback
        property string text
        readonly property bool shown: text !== ""
        property string lastText
        onTextChanged: if (text !== "") lastText = text
        width: parent.width
        height: shown ? line.height : 0
        visible: height > 0 || opacity > 0
        opacity: shown ? 1 : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        Row {
            id: line
            spacing: 6
            y: feedback.shown ? 0 : -height
            Behavior on y { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            ZelkoSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.circle.fill"
                pointSize: 10.5
                color: root.accent
            }
            Text {
                objectName: "feedbackText"
                anchors.verticalCenter: parent.verticalCenter
                width: feedback.width - 20
                text: feedback.shown ? feedback.text : feedback.lastText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                font.weight: Font.Medium
                color: root.accent
            }
        }
    }

    // The header chip that opens a copy popover.
    component CopyChip: Rectangle {
        id: chip
        property string title
        property string symbol
        property string accessibleName
        signal clicked()
        width: chipRow.width + 18
        height: 26
        radius: 7
        color: chipMouse.containsMouse ? Qt.darker(settingsTokens.elevatedSurface, settingsTokens.dark ? 0.85 : 1.03)
                                       : settingsTokens.elevatedSurface
        border.width: 1
        border.color: settingsTokens.border
        activeFocusOnTab: true
        Keys.onSpacePressed: chip.clicked()
        Keys.onReturnPressed: chip.clicked()
        Keys.onEnterPressed: chip.clicked()
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.onPressAction: chip.clicked()
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 5
            ZelkoSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: chip.symbol
                pointSize: 11.5
                color: settingsTokens.primary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.title
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: settingsTokens.primary
            }
        }
        ZelkoFocusRing {
            cornerRadius: 7
        }
        MouseArea {
            id: chipMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: chip.clicked()
        }
    }

    // A position menu: the current title and a chevron on a small field; the menu marks it.
    component PositionMenu: Rectangle {
        id: menuButton
        property int current
        signal chosen(int position)
        width: 138
        height: 24
        radius: 6
        color: settingsTokens.elevatedSurface
        border.width: 1
        border.color: settingsTokens.border
        activeFocusOnTab: true
        Keys.onSpacePressed: menu.open()
        Keys.onReturnPressed: menu.open()
        Accessible.role: Accessible.ComboBox
        Accessible.name: appText.tr("Popup position", appText.revision)
        Accessible.description: currentTitle.text
        Accessible.onPressAction: menu.open()
        Text {
            id: currentTitle
            objectName: "positionMenuTitle"
            x: 9
            width: parent.width - 9 - 22
            anchors.verticalCenter: parent.verticalCenter
            text: root.cfg.positionTitle(menuButton.current, root.revision)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            font.pixelSize: 12
            font.weight: Font.Medium
            color: settingsTokens.primary
        }
        // The up-and-down chevrons of a pop-up menu.
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: -3
            ZelkoSymbol {
                name: "chevron.up"
                pointSize: 7
                color: settingsTokens.secondary
            }
            ZelkoSymbol {
                name: "chevron.down"
                pointSize: 7
                color: settingsTokens.secondary
            }
        }
        ZelkoFocusRing {
            cornerRadius: 6
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: menu.open()
        }
        Menu {
            id: menu
            objectName: "positionMenu"
            y: menuButton.height + 2
            Repeater {
                model: root.cfg.positions
                MenuItem {
                    required property int modelData
                    objectName: "positionItem_" + modelData
                    text: root.cfg.positionTitle(modelData, root.revision)
                    checkable: true
                    checked: modelData === menuButton.current
                    onTriggered: menuButton.chosen(modelData)
                }
            }
        }
    }

    // The rounded panel behind a popup list or its "All Popups" row.
    component ListPanel: Rectangle {
        default property alias rows: panelColumn.data
        width: parent.width
        height: panelColumn.height
        radius: 10
        color: settingsTokens.elevatedSurface
        Column {
            id: panelColumn
            width: parent.width
        }
    }

    component Divider: Rectangle {
        x: 44
        width: parent.width - 44
        height: 1
        color: settingsTokens.divider
    }

    ZelkoSettingsEntrance {
        shown: root.appeared
        offset: 12
        delay: 60
        duration: 380

        ZelkoSettingsCard {
            id: sizeCard
            objectName: "popupSizeCard"
            width: parent.width

            Column {
                width: parent.width
                spacing: 14

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Popup Size", appText.revision)
                    subtitle: appText.tr("Keep sizes independent or apply completed resizes everywhere.", appText.revision)
                    symbol: "arrow.up.left.and.arrow.down.right"

                    CopyChip {
                        id: sizeCopyChip
                        objectName: "sizeCopyButton"
                        title: appText.tr("Copy Size", appText.revision)
                        symbol: "rectangle.on.rectangle"
                        accessibleName: appText.tr("Copy a saved popup size", appText.revision)
                        onClicked: root.cfg.openSizeCopy()

                        PopupCopyPopover {
                            objectName: "sizeCopyPopover"
                            configuration: root.cfg
                            kind: "size"
                        }
                    }
                }

                SwitchRow {
                    objectName: "resizeAppliesToAllRow"
                    title: appText.tr("Apply resizes to all popups", appText.revision)
                    subtitle: root.cfg.resizeAppliesToAll
                              ? appText.tr("A completed resize updates every popup.", appText.revision)
                              : appText.tr("Only the popup being resized is updated.", appText.revision)
                    symbol: "arrow.up.left.and.arrow.down.right"
                    checked: root.cfg.resizeAppliesToAll
                    onSwitched: (on) => root.cfg.switchResizeAppliesToAll(on)
                }

                ListPanel {
                    objectName: "sizeList"
                    visible: !root.cfg.resizeAppliesToAll

                    Repeater {
                        model: root.cfg.modeOrder

                        Column {
                            id: sizeRow
                            required property int modelData
                            required property int index
                            objectName: "sizeRow_" + modelData
                            width: parent.width

                            Item {
                                width: parent.width
                                height: 30 + 18
                                ZelkoSettingsIconTile {
                                    id: sizeTile
                                    x: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: root.cfg.modeSymbol(sizeRow.modelData)
                                    tint: settingsTokens.secondary
                                }
                                ModeTitle {
                                    x: sizeTile.x + sizeTile.width + 10
                                    width: sizeText.x - x - 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: root.cfg.modeTitle(sizeRow.modelData, root.revision)
                                }
                                SizeLabel {
                                    id: sizeText
                                    objectName: "sizeText"
                                    anchors.right: resetButton.left
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: root.cfg.sizeText(sizeRow.modelData, root.revision)
                                }
                                ZelkoSettingsIconButton {
                                    id: resetButton
                                    objectName: "resetSizeButton"
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: "arrow.counterclockwise"
                                    kind: "secondary"
                                    accessibleName: root.cfg.resetSizeLabel(sizeRow.modelData, root.revision)
                                    tooltip: appText.tr("Reset to Default", appText.revision)
                                    onClicked: root.cfg.resetSizeOf(sizeRow.modelData)
                                }
                            }
                            Divider {
                                visible: sizeRow.index < root.cfg.modeOrder.length - 1
                            }
                        }
                    }
                }

                ListPanel {
                    objectName: "sharedSizeRow"
                    visible: root.cfg.resizeAppliesToAll

                    Item {
                        width: parent.width
                        height: Math.max(30, sharedSizeTexts.height) + 16
                        ZelkoSettingsIconTile {
                            id: sharedSizeTile
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "rectangle.3.group"
                            tint: root.accent
                        }
                        Column {
                            id: sharedSizeTexts
                            x: sharedSizeTile.x + sharedSizeTile.width + 10
                            width: sharedSizeText.x - x - 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            ModeTitle {
                                width: parent.width
                                text: appText.tr("All Popups", appText.revision)
                            }
                            Text {
                                width: parent.width
                                text: appText.tr("Clipboard History reference", appText.revision)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 11
                                color: settingsTokens.secondary
                            }
                        }
                        SizeLabel {
                            id: sharedSizeText
                            objectName: "sharedSizeText"
                            anchors.right: resetAllButton.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.cfg.sizeText(root.cfg.modeOrder[0], root.revision)
                        }
                        ZelkoSettingsIconButton {
                            id: resetAllButton
                            objectName: "resetAllSizesButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "arrow.counterclockwise"
                            kind: "secondary"
                            accessibleName: appText.tr("Reset all popup sizes to the Clipboard History default", appText.revision)
                            tooltip: appText.tr("Reset All to Default", appText.revision)
                            onClicked: root.cfg.resetAll()
                        }
                    }
                }

                InfoLine {
                    text: root.cfg.resizeAppliesToAll
                          ? appText.tr("Reset uses the Clipboard History default. Each popup keeps its minimum.", appText.revision)
                          : appText.tr("Each popup keeps its minimum usable size.", appText.revision)
                }

                FeedbackLine {
                    objectName: "sizeFeedback"
                    text: root.cfg.sizeFeedback
                }
            }
        }
    }

    ZelkoSettingsEntrance {
        shown: root.appeared
        offset: 12
        delay: 90
        duration: 380

        ZelkoSettingsCard {
            objectName: "popupPositionCard"
            width: parent.width

            Column {
                width: parent.width
                spacing: 14

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Popup Position", appText.revision)
                    subtitle: appText.tr("Choose where popups open on the display under the pointer.", appText.revision)
                    symbol: "location.viewfinder"

                    CopyChip {
                        objectName: "positionCopyButton"
                        title: root.cfg.usesSharedPosition ? appText.tr("Set Shared", appText.revision)
                                                           : appText.tr("Copy Position", appText.revision)
                        symbol: "location.viewfinder"
                        accessibleName: root.cfg.usesSharedPosition
                                        ? appText.tr("Choose the saved position used by all popups", appText.revision)
                                        : appText.tr("Copy a saved popup position", appText.revision)
                        onClicked: root.cfg.openPositionCopy()

                        PopupCopyPopover {
                            objectName: "positionCopyPopover"
                            configuration: root.cfg
                            kind: "position"
                        }
                    }
                }

                SwitchRow {
                    objectName: "usesSharedPositionRow"
                    title: appText.tr("Use one position for all popups", appText.revision)
                    subtitle: root.cfg.usesSharedPosition
                              ? appText.tr("One opening position is used everywhere.", appText.revision)
                              : appText.tr("Choose an opening position for each popup.", appText.revision)
                    symbol: "location.viewfinder"
                    checked: root.cfg.usesSharedPosition
                    onSwitched: (on) => root.cfg.switchUsesSharedPosition(on)
                }

                ListPanel {
                    objectName: "positionList"
                    visible: !root.cfg.usesSharedPosition

                    Repeater {
                        model: root.cfg.modeOrder

                        Column {
                            id: positionRow
                            required property int modelData
                            required property int index
                            objectName: "positionRow_" + modelData
                            width: parent.width

                            Item {
                                width: parent.width
                                height: 30 + 18
                                ZelkoSettingsIconTile {
                                    id: positionTile
                                    x: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: root.cfg.modeSymbol(positionRow.modelData)
                                    tint: settingsTokens.secondary
                                }
                                ModeTitle {
                                    x: positionTile.x + positionTile.width + 10
                                    width: positionMenu.x - x - 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: root.cfg.modeTitle(positionRow.modelData, root.revision)
                                }
                                PositionMenu {
                                    id: positionMenu
                                    objectName: "positionMenuButton"
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    current: root.cfg.positionOf(positionRow.modelData, root.revision)
                                    onChosen: (position) => root.cfg.choosePosition(positionRow.modelData, position)
                                }
                            }
                            Divider {
                                visible: positionRow.index < root.cfg.modeOrder.length - 1
                            }
                        }
                    }
                }

                ListPanel {
                    objectName: "sharedPositionRow"
                    visible: root.cfg.usesSharedPosition

                    Item {
                        width: parent.width
                        height: Math.max(30, sharedPositionTexts.height) + 18
                        ZelkoSettingsIconTile {
                            id: sharedPositionTile
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "rectangle.3.group"
                            tint: root.accent
                        }
                        Column {
                            id: sharedPositionTexts
                            x: sharedPositionTile.x + sharedPositionTile.width + 10
                            width: sharedPositionMenu.x - x - 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            ModeTitle {
                                width: parent.width
                                text: appText.tr("All Popups", appText.revision)
                            }
                            Text {
                                width: parent.width
                                text: appText.tr("Shared opening position", appText.revision)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 11
                                color: settingsTokens.secondary
                            }
                        }
                        PositionMenu {
                            id: sharedPositionMenu
                            objectName: "sharedPositionMenuButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            current: root.revision, root.cfg.sharedPosition
                            onChosen: (position) => root.cfg.chooseSharedPosition(position)
                        }
                    }
                }

                FeedbackLine {
                    objectName: "positionFeedback"
                    text: root.cfg.positionFeedback
                }
            }
        }
    }

    PopupSharedSourcePrompt {
        objectName: "sharedSourcePrompt"
        configuration: root.cfg
    }
}
