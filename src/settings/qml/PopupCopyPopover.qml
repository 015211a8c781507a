import QtQuick
import QtQuick.Controls
import QtQuick.Window

// A copy popover of the popup cards, under the chip it belongs to: the size popover
// (`kind` "size") or the position popover, which in the shared-position state picks the saved
// position every popup uses. Source and target are fields that open small lists. Open while
// the configuration says so; Cancel or a click outside closes it without writing.
Popup {
    id: popover

    required property var configuration
    property string kind: "size"
    readonly property var cfg: configuration
    readonly property bool isSize: kind === "size"
    readonly property bool shared: !isSize && cfg.usesSharedPosition
    readonly property bool wanted: isSize ? cfg.isShowingSizeCopyPopover : cfg.isShowingPositionCopyPopover
    readonly property int revision: cfg.revision + appText.revision
    readonly property int source: isSize ? cfg.sizeCopySource : cfg.positionCopySource
    readonly property int target: isSize ? cfg.sizeCopyTarget : cfg.positionCopyTarget
    // The configuration's lists: size source, size target, position source, position target.
    readonly property int sourceList: isSize ? 0 : 2
    readonly property int targetList: isSize ? 1 : 3

    function tr(key) {
        return appText.tr(key, appText.revision)
    }
    function subtitleOf(mode) {
        return isSize ? cfg.sizeText(mode, revision) : cfg.positionTitle(cfg.positionOf(mode, revision), revision)
    }
    function hide() {
        if (isSize)
            cfg.isShowingSizeCopyPopover = false
        else
            cfg.isShowingPositionCopyPopover = false
    }
    function apply() {
        if (isSize)
            cfg.applySizeCopyNow()
        else
            cfg.applyPositionCopyNow()
    }

    onWantedChanged: wanted ? open() : close()
    onClosed: if (wanted) hide()
    onOpened: content.forceActiveFocus()

    // Under the chip, its arrow pointing at it; above it when the window has more room there.
    // Kept inside the window either way.
    property bool above: false
    readonly property real wantedY: above ? -implicitHeight - 8 : (parent ? parent.height : 0) + 8
    onAboutToShow: {
        const window = parent ? parent.Window.window : null
        if (!window) {
            above = false
            return
        }
        const top = parent.mapToItem(null, 0, 0).y
        const bottom = top + parent.height
        above = bottom + implicitHeight + 16 > window.height && top > window.height - bottom
    }
    x: Math.round((parent ? parent.width : 0) - width + 24)
    y: wantedY
    margins: 8
    width: 350
    padding: 16
    topPadding: 16
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Item {
        Rectangle {
            id: panel
            anchors.fill: parent
            radius: 12
            color: settingsTokens.dark ? Qt.rgba(0.14, 0.15, 0.17, 1) : "white"
            border.width: 1
            border.color: settingsTokens.border
        }
        // The arrow on the edge towards the chip, over its centre; none where the window moved
        // the popover away from it.
        Rectangle {
            width: 12
            height: 12
            rotation: 45
            x: popover.parent ? popover.parent.mapToItem(popover.background, popover.parent.width / 2, 0).x - 6
                              : parent.width - 30
            y: popover.above ? parent.height - 6 : -6
            color: panel.color
            border.width: 1
            border.color: settingsTokens.border
            visible: Math.abs(popover.y - popover.wantedY) < 1
            // Hides the arrow's inner half behind the panel's edge.
            Rectangle {
                width: 12
                height: 12
                x: popover.above ? -2 : 2
                y: popover.above ? -2 : 2
                color: panel.color
            }
        }
    }

    // A field that opens one of the lists (or, static, shows the fixed "All Popups" card).
    component SelectionField: Rectangle {
        id: field
        property string symbol
        property string title
        property string subtitle
        property bool interactive: true
        property string hoverKey
        property int list: -1
        readonly property bool hovered: interactive && popover.cfg.hoveredCopySelection === hoverKey
        width: 318
        height: Math.max(46, fieldTexts.height + 12)
        radius: 9
        color: Qt.rgba(settingsTokens.elevatedSurface.r, settingsTokens.elevatedSurface.g,
                       settingsTokens.elevatedSurface.b, interactive && !hovered ? 0.9 : 1)
        border.width: 1
        border.color: Qt.rgba(settingsTokens.border.r, settingsTokens.border.g, settingsTokens.border.b,
                              settingsTokens.border.a * (interactive && !hovered ? 0.84 : 1))
        activeFocusOnTab: interactive
        Keys.onSpacePressed: popover.cfg.openSelection(field.list)
        Accessible.role: Accessible.ComboBox
        Accessible.name: title
        Accessible.description: subtitle
        Accessible.onPressAction: if (interactive) popover.cfg.openSelection(field.list)

        // The shadow a clickable field casts.
        Rectangle {
            z: -1
            visible: field.interactive
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -1
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.08)
        }
        ZelkoSettingsIconTile {
            id: fieldTile
            x: 11
            anchors.verticalCenter: parent.verticalCenter
            symbol: field.symbol
            tint: field.interactive ? settingsTokens.accent : settingsTokens.secondary
        }
        Column {
            id: fieldTexts
            x: fieldTile.x + fieldTile.width + 10
            width: parent.width - x - 11 - (field.interactive ? 24 + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                objectName: "fieldTitle"
                width: parent.width
                text: field.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: settingsTokens.primary
            }
            Text {
                objectName: "fieldSubtitle"
                width: parent.width
                text: field.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                font.pixelSize: 11
                color: settingsTokens.secondary
            }
        }
        Rectangle {
            visible: field.interactive
            anchors.right: parent.right
            anchors.rightMargin: 11
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: settingsTokens.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.05)
            opacity: field.hovered ? 1 : 0.82
            ZelkoSymbol {
                anchors.centerIn: parent
                name: "chevron.down"
                pointSize: 9
                color: settingsTokens.secondary
            }
        }
        ZelkoFocusRing {
            cornerRadius: 9
        }
        MouseArea {
            anchors.fill: parent
            enabled: field.interactive
            hoverEnabled: field.interactive
            cursorShape: Qt.PointingHandCursor
            onEntered: popover.cfg.hoverCopySelection(true, field.hoverKey)
            onExited: popover.cfg.hoverCopySelection(false, field.hoverKey)
            onClicked: popover.cfg.openSelection(field.list)
        }

        SelectionList {
            list: field.list
            wide: field.list === popover.targetList
        }
    }

    // The list a field opens; at most one is open at a time.
    component SelectionList: Popup {
        id: listPopup
        property int list: -1
        property bool wide: false
        readonly property bool isTargetList: list === popover.targetList
        readonly property bool wanted: list >= 0 && popover.cfg.activeCopySelectionPopover === list
        onWantedChanged: wanted ? open() : close()
        onClosed: popover.cfg.selectionDismissed(list)
        objectName: "selectionList_" + list
        // A drop-down under its field: beside it there is seldom room in the window.
        x: 0
        y: (parent ? parent.height : 0) + 4
        margins: 8
        width: wide ? 280 : 270
        padding: 10
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            radius: 10
            color: settingsTokens.dark ? Qt.rgba(0.16, 0.17, 0.19, 1) : "white"
            border.width: 1
            border.color: settingsTokens.border
        }
        contentItem: Column {
            spacing: 8
            Text {
                x: 2
                width: parent.width - 4
                text: listPopup.isTargetList ? popover.tr("Apply to")
                                             : popover.isSize ? popover.tr("Copy size from")
                                                              : popover.tr("Copy position from")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: settingsTokens.primary
            }
            ListRow {
                visible: listPopup.isTargetList
                objectName: "allOtherPopupsRow"
                symbol: "rectangle.3.group"
                title: popover.tr("All Other Popups")
                subtitle: popover.cfg.allOtherPopupsSubtitle(popover.source, popover.revision)
                selected: popover.target < 0
                onChosen: popover.cfg.chooseCopyTarget(listPopup.list, -1)
            }
            Repeater {
                model: listPopup.isTargetList ? popover.cfg.targetsFor(popover.source) : popover.cfg.modeOrder
                ListRow {
                    required property int modelData
                    objectName: "listRow_" + modelData
                    symbol: popover.cfg.modeSymbol(modelData)
                    title: popover.cfg.modeTitle(modelData, popover.revision)
                    subtitle: listPopup.isTargetList ? popover.tr("Only this popup") : popover.subtitleOf(modelData)
                    selected: listPopup.isTargetList ? popover.target === modelData : popover.source === modelData
                    onChosen: listPopup.isTargetList ? popover.cfg.chooseCopyTarget(listPopup.list, modelData)
                                                     : popover.cfg.chooseCopySource(listPopup.list, modelData)
                }
            }
        }
    }

    component ListRow: Rectangle {
        id: listRow
        property string symbol
        property string title
        property string subtitle
        property bool selected
        signal chosen()
        width: parent.width
        height: Math.max(38, rowTexts.height + 10)
        radius: 8
        color: selected ? Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.09)
                        : settingsTokens.elevatedSurface
        border.width: selected ? 1 : 0
        border.color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.18)
        Accessible.role: Accessible.RadioButton
        Accessible.name: title
        Accessible.description: subtitle
        Accessible.checked: selected
        Accessible.onPressAction: listRow.chosen()
        ZelkoSettingsIconTile {
            id: rowTile
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            symbol: listRow.symbol
            tint: settingsTokens.secondary
        }
        Column {
            id: rowTexts
            x: rowTile.x + rowTile.width + 9
            width: parent.width - x - 9 - 6 - 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                width: parent.width
                text: listRow.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: settingsTokens.primary
            }
            Text {
                width: parent.width
                text: listRow.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                font.pixelSize: 10
                color: settingsTokens.secondary
            }
        }
        ZelkoSymbol {
            anchors.right: parent.right
            anchors.rightMargin: 9
            anchors.verticalCenter: parent.verticalCenter
            name: listRow.selected ? "checkmark.circle.fill" : "circle"
            pointSize: 12
            color: listRow.selected ? settingsTokens.accent : settingsTokens.secondary
            opacity: listRow.selected ? 1 : 0.5
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: listRow.chosen()
        }
    }

    component SectionLabel: Text {
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: settingsTokens.secondary
    }

    component Separator: Rectangle {
        width: parent.width
        height: 1
        color: settingsTokens.divider
    }

    contentItem: Column {
        id: content
        objectName: popover.kind + "CopyContent"
        spacing: 14
        focus: true
        Keys.onReturnPressed: popover.apply()
        Keys.onEnterPressed: popover.apply()

        Row {
            width: parent.width
            spacing: 10
            ZelkoSettingsIconTile {
                anchors.verticalCenter: parent.verticalCenter
                symbol: popover.isSize ? "rectangle.on.rectangle" : "location.viewfinder"
                tint: settingsTokens.accent
            }
            Column {
                width: parent.width - 38
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "popoverTitle"
                    width: parent.width
                    text: popover.isSize ? popover.tr("Copy Popup Size")
                                         : popover.shared ? popover.tr("Set Shared Position")
                                                          : popover.tr("Copy Popup Position")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: settingsTokens.primary
                }
                Text {
                    width: parent.width
                    text: popover.isSize ? popover.tr("Reuse a size you already adjusted.")
                                         : popover.shared ? popover.tr("Choose which saved position every popup should use.")
                                                          : popover.tr("Reuse a position you already configured.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
            }
        }

        Separator {}

        Column {
            width: parent.width
            spacing: 8
            SectionLabel {
                text: popover.shared ? popover.tr("Use saved position from") : popover.tr("Copy from")
            }
            SelectionField {
                objectName: "sourceField"
                symbol: popover.cfg.modeSymbol(popover.source)
                title: popover.cfg.modeTitle(popover.source, popover.revision)
                subtitle: popover.subtitleOf(popover.source)
                hoverKey: popover.isSize ? "size-source" : "position-source"
                list: popover.sourceList
            }
        }

        Column {
            width: parent.width
            spacing: 8
            SectionLabel {
                text: popover.tr("Apply to")
            }
            SelectionField {
                objectName: "targetField"
                visible: !popover.shared
                symbol: popover.target < 0 ? "rectangle.3.group" : popover.cfg.modeSymbol(popover.target)
                title: popover.target < 0 ? popover.tr("All Other Popups")
                                          : popover.cfg.modeTitle(popover.target, popover.revision)
                subtitle: popover.cfg.targetSubtitle(popover.target, popover.revision)
                hoverKey: popover.isSize ? "size-target" : "position-target"
                list: popover.targetList
            }
            SelectionField {
                objectName: "sharedTargetCard"
                visible: popover.shared
                interactive: false
                symbol: "rectangle.3.group"
                title: popover.tr("All Popups")
                subtitle: popover.tr("Updates the shared opening position")
            }
        }

        Row {
            width: parent.width
            spacing: 6
            ZelkoSymbol {
                y: 1
                name: "info.circle"
                pointSize: 10.5
                color: settingsTokens.secondary
            }
            Text {
                objectName: "popoverNote"
                width: parent.width - 20
                text: popover.isSize ? popover.tr("This is a one-time copy. Automatic resize behavior does not change.")
                                     : popover.shared ? popover.tr("The selected saved position becomes the position used by every popup.")
                                                      : popover.tr("This is a one-time copy. Shared positioning does not turn on.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: settingsTokens.secondary
            }
        }

        Separator {}

        Row {
            anchors.right: parent.right
            spacing: 8
            ZelkoSettingsActionButton {
                objectName: "cancelButton"
                text: popover.tr("Cancel")
                kind: "secondary"
                onClicked: popover.hide()
            }
            ZelkoSettingsActionButton {
                objectName: "applyButton"
                text: popover.isSize ? popover.tr("Apply Size")
                                     : popover.shared ? popover.tr("Use for All Popups") : popover.tr("Apply Position")
                kind: "primary"
                onClicked: popover.apply()
            }
        }
    }
}
