import QtQuick
import Zelko.Popup
import QtQuick.Layouts
import Zelko.Native 1.0

// One history entry as a card: kind, preview with the search marks, time and source, state
// badges, the action row, and the selection and hover look. Clipboard text is drawn as plain text.
Item {
    id: card
    required property string entryId
    required property string kind
    required property string kindTitle
    required property color kindColor
    required property real kindFillOpacity
    required property real kindStrokeOpacity
    // The row model and row the card's texts come from: its text items read them there.
    required property QtObject rowModel
    required property int rowIndex
    required property string timeText
    required property string sourceApp
    required property bool isPinned
    required property string expiryText
    required property bool isFile
    required property bool isImage
    required property bool isCodeDesign
    required property int numberPosition
    required property bool alreadyPasted
    required property bool isSelected
    required property var buttons
    required property var fileIndicator
    required property string thumbnailSource

    property var viewState
    property PopupTheme theme
    property bool floating: false
    property bool showsNumberHints: false
    signal contextMenuRequested(string entryId, point at)

    readonly property bool suppressed: viewState.suppressedRowTapEntryID === entryId
                                       || viewState.hoverSuppressedEntryID === entryId
    readonly property bool selected: !suppressed && isSelected
    readonly property bool hovered: !suppressed && viewState.hoveredEntryID === entryId
    readonly property var shadow: viewState.cardShadow(selected, hovered)
    readonly property real leadingWidth: viewState.leadingColumnWidth(isPinned, isImage)
    readonly property real verticalPadding: floating ? 5 : 8

    // The time and the source application. A Floating Paste card puts it on its badge row, so that
    // the card fits its 116 px panel.
    component MetaRow: Row {
        // Where the card does not show this row, its texts stay empty: no text to lay out for
        // every card handed over.
        property bool used: true
        readonly property bool showsTime: used && card.viewState.showsTimestamp
        readonly property bool showsSource: used && card.viewState.showsSourceApp && card.sourceApp.length > 0
        visible: showsTime || showsSource
        spacing: 6
        Text {
            visible: parent.showsTime
            anchors.verticalCenter: parent.verticalCenter
            text: visible ? card.timeText : ""
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            color: card.theme.alpha(card.theme.primary, 0.5)
        }
        Rectangle {
            visible: parent.showsTime && parent.showsSource
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 3
            radius: 1.5
            color: card.theme.alpha(card.theme.primary, 0.22)
        }
        Text {
            visible: parent.showsSource
            anchors.verticalCenter: parent.verticalCenter
            text: visible ? card.sourceApp : ""
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            color: card.theme.alpha(card.theme.primary, 0.42)
            elide: Text.ElideRight
        }
    }

    EntryCardColors {
        id: colors
        kindColor: card.kindColor
        fillOpacity: card.kindFillOpacity
        strokeOpacity: card.kindStrokeOpacity
        selected: card.selected
        hovered: card.hovered
        kind: card.kind
        accent: card.theme.accent
        base: card.theme.pillFill
    }

    objectName: "entryCard_" + entryId
    implicitHeight: mainRow.implicitHeight + 2 * verticalPadding
    z: hovered ? 10 : 0

    // Off while a list hands the card over to another entry, so it takes the new look at once.
    property bool animatesLook: true
    Behavior on opacity {
        enabled: card.animatesLook
        NumberAnimation { duration: card.viewState.motionDuration * 1000 }
    }

    Rectangle {
        objectName: "cardShadow"
        visible: card.shadow.radius > 0
        anchors.fill: background
        anchors.topMargin: card.shadow.offsetY
        anchors.bottomMargin: -card.shadow.offsetY
        radius: 7
        color: Qt.rgba(0, 0, 0, card.shadow.opacity)
    }
    // One rectangle: the kind's (or selection's) tint is laid over the card fill here rather than
    // drawn as a second layer, which software rendering pays for on every pixel of every card.
    Rectangle {
        id: background
        objectName: "cardBackground"
        anchors.fill: parent
        radius: 7
        color: colors.fill
        border.width: 1
        border.color: colors.border
        Behavior on color {
            enabled: card.animatesLook
            ColorAnimation { duration: card.viewState.motionDuration * 1000 }
        }
    }

    MouseArea {
        objectName: "cardArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                card.contextMenuRequested(card.entryId, mapToItem(null, mouse.x, mouse.y))
                return
            }
            card.viewState.rowTapped(card.entryId, (mouse.modifiers & Qt.ShiftModifier) !== 0,
                                     (mouse.modifiers & Qt.ControlModifier) !== 0)
        }
    }
    HoverHandler {
        onHoveredChanged: card.viewState.rowHoverChanged(card.entryId, hovered)
    }

    Row {
        id: mainRow
        x: 9
        y: card.verticalPadding
        width: card.width - 18
        spacing: 8

        Item {
            id: leading
            objectName: "leadingColumn"
            visible: card.leadingWidth > 0
            width: card.leadingWidth
            height: Math.max(kindIcon.height, 20) + 1
            z: 40

            Rectangle {
                id: kindIcon
                visible: card.viewState.showsCategoryIcon
                y: 1
                anchors.horizontalCenter: parent.horizontalCenter
                width: card.isImage ? 38 : 20
                height: width
                radius: card.isImage ? 7 : 5
                color: colors.iconFill
                Image {
                    id: thumbnail
                    objectName: "thumbnail"
                    anchors.fill: parent
                    visible: card.isImage && status === Image.Ready
                    // Decoded off the main thread at the size shown.
                    source: card.thumbnailSource
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                }
                PopupSymbol {
                    anchors.centerIn: parent
                    visible: !thumbnail.visible
                    name: card.viewState.kindSymbol(card.kind)
                    pointSize: 10
                    color: card.kindColor
                }
                MouseArea {
                    id: thumbnailArea
                    anchors.fill: parent
                    enabled: thumbnail.visible
                    hoverEnabled: true
                    onClicked: card.viewState.setImagePreviewOpen(card.entryId, true)
                }
                PopupTooltip {
                    theme: card.theme
                    text: card.viewState.text("Open image preview", card.viewState.textRevision)
                    shown: thumbnailArea.enabled && thumbnailArea.containsMouse
                    alignment: PopupTooltip.Leading
                }
            }
            Rectangle {
                objectName: "pinnedBadge"
                visible: card.isPinned
                width: 12
                height: 12
                radius: 6
                color: card.theme.pillFill
                x: parent.width - width + (card.viewState.showsCategoryIcon ? 4 : 0)
                y: -3
                PopupSymbol {
                    anchors.centerIn: parent
                    name: "pin.circle.fill"
                    pointSize: 8
                    color: card.theme.accent
                }
                HoverHandler { id: pinHover }
                PopupTooltip {
                    theme: card.theme
                    text: card.viewState.text("Pinned", card.viewState.textRevision)
                    shown: pinHover.hovered
                }
            }
        }

        Column {
            id: content
            width: mainRow.width - (leading.visible ? leading.width + mainRow.spacing : 0)
            spacing: 3

            RowLayout {
                id: badges
                width: parent.width
                spacing: 5
                z: 40
                Rectangle {
                    implicitWidth: kindLabel.implicitWidth + 12
                    implicitHeight: kindLabel.implicitHeight + 4
                    radius: height / 2
                    color: colors.kindPillFill
                    Text {
                        id: kindLabel
                        anchors.centerIn: parent
                        text: card.kindTitle
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.weight: Font.DemiBold
                        color: card.kindColor
                    }
                }
                Rectangle {
                    objectName: "alreadyPastedBadge"
                    visible: card.alreadyPasted
                    implicitWidth: pastedLabel.implicitWidth + 12
                    implicitHeight: pastedLabel.implicitHeight + 4
                    radius: height / 2
                    color: card.theme.alpha(card.theme.accent, 0.11)
                    Text {
                        id: pastedLabel
                        anchors.centerIn: parent
                        text: card.viewState.text("Already pasted", card.viewState.textRevision)
                        font.pixelSize: 9
                        font.weight: Font.DemiBold
                        color: card.theme.alpha(card.theme.accent, 0.82)
                    }
                }
                Item {
                    objectName: "expiryLabel"
                    visible: card.expiryText.length > 0
                    implicitWidth: expiryRow.implicitWidth
                    implicitHeight: expiryRow.implicitHeight
                    HoverHandler { id: expiryHover }
                    Row {
                        id: expiryRow
                        spacing: 2
                        PopupSymbol { name: "timer"; pointSize: 9; color: card.theme.orange }
                        Text {
                            text: card.expiryText
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.weight: Font.DemiBold
                            color: card.theme.orange
                        }
                    }
                    PopupTooltip {
                        theme: card.theme
                        text: card.viewState.text("Temporary item", card.viewState.textRevision)
                        shown: expiryHover.hovered
                    }
                }
                MetaRow {
                    objectName: "badgeMetaRow"
                    used: card.floating
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    clip: true
                }
                Item {
                    Layout.fillWidth: true
                    height: 1
                }
                Rectangle {
                    objectName: "numberBadge"
                    visible: !card.floating && card.numberPosition >= 0 && card.showsNumberHints
                    implicitWidth: numberLabel.implicitWidth + 8
                    implicitHeight: 16
                    radius: 4
                    color: card.theme.alpha(card.theme.primary, 0.08)
                    Text {
                        id: numberLabel
                        anchors.centerIn: parent
                        text: "Ctrl+" + (card.numberPosition + 1)
                        font.pixelSize: 9
                        font.weight: Font.DemiBold
                        color: card.theme.secondary
                    }
                }
                Item {
                    id: actionBox
                    implicitWidth: actions.implicitWidth
                    implicitHeight: actions.implicitHeight
                    z: 20
                    // The button whose title the bubble shows; kept after the pointer leaves so
                    // that the bubble fades out where it was.
                    property Item tipButton: null
                    Row {
                        id: actions
                        objectName: "actionRow"
                        // A file entry's row starts with where its file is.
                        readonly property int firstButton: card.buttons.count > 0
                                                           && card.buttons.at(0).style === RowButtonInfo.FileStatus ? 1 : 0
                        spacing: 5
                        leftPadding: 4
                        // Every card keeps the same items whatever entry it shows (the file status
                        // hidden when it has none, and fixed button slots for the most buttons an
                        // entry has), so a card handed to another entry builds nothing.
                        FileStatusIndicator {
                            visible: actions.firstButton > 0
                            info: card.fileIndicator
                            theme: card.theme
                            onDownloadRequested: card.viewState.rowAction(card.entryId, "download")
                        }
                        RowButton {
                            id: button0
                            readonly property int position: 0 + actions.firstButton
                            visible: position < card.buttons.count
                            info: card.buttons.at(position)
                            theme: card.theme
                            kindColor: card.kindColor
                            onActivated: card.viewState.rowAction(card.entryId, info.action)
                            onHoveredChanged: if (hovered) actionBox.tipButton = button0
                        }
                        RowButton {
                            id: button1
                            readonly property int position: 1 + actions.firstButton
                            visible: position < card.buttons.count
                            info: card.buttons.at(position)
                            theme: card.theme
                            kindColor: card.kindColor
                            onActivated: card.viewState.rowAction(card.entryId, info.action)
                            onHoveredChanged: if (hovered) actionBox.tipButton = button1
                        }
                        RowButton {
                            id: button2
                            readonly property int position: 2 + actions.firstButton
                            visible: position < card.buttons.count
                            info: card.buttons.at(position)
                            theme: card.theme
                            kindColor: card.kindColor
                            onActivated: card.viewState.rowAction(card.entryId, info.action)
                            onHoveredChanged: if (hovered) actionBox.tipButton = button2
                        }
                        RowButton {
                            id: button3
                            readonly property int position: 3 + actions.firstButton
                            visible: position < card.buttons.count
                            info: card.buttons.at(position)
                            theme: card.theme
                            kindColor: card.kindColor
                            onActivated: card.viewState.rowAction(card.entryId, info.action)
                            onHoveredChanged: if (hovered) actionBox.tipButton = button3
                        }
                        RowButton {
                            id: button4
                            readonly property int position: 4 + actions.firstButton
                            visible: position < card.buttons.count
                            info: card.buttons.at(position)
                            theme: card.theme
                            kindColor: card.kindColor
                            onActivated: card.viewState.rowAction(card.entryId, info.action)
                            onHoveredChanged: if (hovered) actionBox.tipButton = button4
                        }
                        RowButton {
                            id: button5
                            readonly property int position: 5 + actions.firstButton
                            visible: position < card.buttons.count
                            info: card.buttons.at(position)
                            theme: card.theme
                            kindColor: card.kindColor
                            onActivated: card.viewState.rowAction(card.entryId, info.action)
                            onHoveredChanged: if (hovered) actionBox.tipButton = button5
                        }
                    }
                    // One bubble for the whole row, at the button under the pointer: a bubble per
                    // button made every card build six.
                    PopupTooltip {
                        objectName: "actionTooltip"
                        anchors.fill: undefined
                        x: actionBox.tipButton ? actions.x + actionBox.tipButton.x : 0
                        y: actionBox.tipButton ? actions.y + actionBox.tipButton.y : 0
                        width: actionBox.tipButton ? actionBox.tipButton.width : 0
                        height: actionBox.tipButton ? actionBox.tipButton.height : 0
                        theme: card.theme
                        text: actionBox.tipButton ? actionBox.tipButton.info.title : ""
                        shown: actionBox.tipButton !== null && actionBox.tipButton.hovered
                    }
                }
            }

            HighlightedText {
                objectName: "cardTitle"
                width: parent.width
                rowModel: card.rowModel
                row: card.rowIndex
                part: HighlightedText.Title
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.family: card.isCodeDesign ? "monospace" : Qt.application.font.family
                color: card.theme.label
                markColor: card.theme.mark
                markTextColor: card.theme.label
                maximumLineCount: 1
            }
            HighlightedText {
                objectName: "cardBody"
                visible: !empty
                // Clear of the resize mark in the panel's corner, which a Floating Paste card reaches.
                width: parent.width - (card.floating ? 12 : 0)
                rowModel: card.rowModel
                row: card.rowIndex
                part: HighlightedText.Body
                font.pixelSize: 11
                font.family: card.isCodeDesign ? "monospace" : Qt.application.font.family
                color: card.theme.secondary
                markColor: card.theme.mark
                markTextColor: card.theme.label
                maximumLineCount: card.floating ? card.viewState.floatingLineLimit : card.viewState.lineLimit
                lineSpacing: 1
            }
            MetaRow {
                objectName: "metaRow"
                used: !card.floating
            }
        }
    }
}
