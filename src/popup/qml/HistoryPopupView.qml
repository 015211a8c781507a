import QtQuick
import Zelko.Popup
import QtQuick.Layouts
import QtQuick.Window

// The whole content of the history popup in its four modes. Everything it shows and does comes
// from `viewState`; this file only lays it out.
Item {
    id: root
    objectName: "historyPopupView"
    anchors.fill: parent

    property bool dark: systemPalette.window.hslLightness < 0.5
    readonly property int mode: viewState.presentationMode
    readonly property bool floating: mode === HistoryPopupViewState.FloatingPasteMode
    readonly property bool showsNumberHints: viewState.showsNumberHints
    // The view state under a name that the children's own `viewState` properties do not hide.
    readonly property var popupState: viewState

    // Fades and scales in as it comes up.
    ParallelAnimation {
        id: appear
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; from: 0.985; to: 1; duration: 160; easing.type: Easing.OutQuad }
    }

    SystemPalette { id: systemPalette }
    PopupTheme { id: popupTheme; dark: root.dark }

    // The brand's "history" gradient, top to bottom.
    readonly property var historyGradient: viewState.brandGradient("history", root.dark)
    readonly property var toastGradient: viewState.brandGradient("promotional", root.dark)
    Rectangle {
        objectName: "popupBackground"
        anchors.fill: parent
        radius: 12
        border.color: popupTheme.backgroundBorder
        gradient: Gradient {
            GradientStop { position: 0; color: root.historyGradient[0] }
            GradientStop { position: 1; color: root.historyGradient[1] }
        }
    }
    HoverHandler {
        onHoveredChanged: if (hovered) viewState.pointerEntered()
        onPointChanged: viewState.pointerMoved(point.position.x, point.position.y)
    }
    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onTapped: viewState.backgroundTapped()
    }

    // MARK: History column (standard, Field Sense, Smart Paste)

    ColumnLayout {
        id: historyColumn
        objectName: "historyColumn"
        visible: !root.floating
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: 13
        anchors.bottomMargin: 50 + (toast.visible ? 5 : 0)
        spacing: 4

        ColumnLayout {
            id: header
            objectName: "popupHeader"
            // Above the list, which the chips' tooltips reach into.
            z: 2
            Layout.fillWidth: true
            Layout.margins: 6
            spacing: 8

            // Why something does not work now (pasting, saving copies), each with its actions.
            Repeater {
                objectName: "bannerRows"
                model: viewState.banners.banners
                delegate: PopupBannerRow {
                    required property var modelData
                    banner: modelData
                    Layout.fillWidth: true
                    viewState: root.popupState
                    bannerList: root.popupState.banners
                    theme: popupTheme
                }
            }

            Rectangle {
                objectName: "smartPasteNotice"
                visible: root.mode === HistoryPopupViewState.SmartPasteMode
                Layout.fillWidth: true
                implicitHeight: noticeText.implicitHeight + 18
                radius: 10
                color: popupTheme.alpha(popupTheme.accent, 0.12)
                border.color: popupTheme.alpha(popupTheme.accent, 0.22)
                Text {
                    id: noticeText
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: viewState.smartPasteHint
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: popupTheme.alpha(popupTheme.accent, 0.92)
                }
            }

            RowLayout {
                objectName: "searchRow"
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: search.implicitHeight + 16
                    radius: 10
                    color: popupTheme.fieldFill
                    border.color: search.activeFocus ? popupTheme.alpha(popupTheme.accent, 0.18) : popupTheme.alpha(popupTheme.primary, 0.05)
                    TextInput {
                        id: search
                        objectName: "searchField"
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        verticalAlignment: TextInput.AlignVCenter
                        text: viewState.query
                        onTextEdited: viewState.query = text
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: popupTheme.label
                        selectByMouse: true
                        clip: true
                        onActiveFocusChanged: viewState.isSearchFocused = activeFocus
                        // A paste takes the clipboard text the program has already read, so a
                        // clipboard owner that does not answer cannot freeze the popup.
                        Keys.onPressed: (event) => {
                            if (!event.matches(StandardKey.Paste))
                                return
                            event.accepted = true
                            const pasted = viewState.clipboardText()
                            if (search.selectedText.length > 0)
                                search.remove(search.selectionStart, search.selectionEnd)
                            search.insert(search.cursorPosition, pasted)
                            viewState.query = search.text
                        }
                        // Built while the popup shows (or before its first showing).
                        Component.onCompleted: if (viewState.isSearchFocused) forceActiveFocus()
                        Text {
                            anchors.fill: parent
                            verticalAlignment: Text.AlignVCenter
                            visible: search.text.length === 0
                            text: viewState.text("Search…", viewState.textRevision)
                            font: search.font
                            color: popupTheme.tertiary
                        }
                    }
                }
                Rectangle {
                    objectName: "settingsButton"
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 10
                    color: popupTheme.fieldFill
                    Accessible.role: Accessible.Button
                    Accessible.name: viewState.text("Settings", viewState.textRevision)
                    PopupSymbol {
                        anchors.centerIn: parent
                        name: "gearshape"
                        pointSize: 13
                        color: popupTheme.alpha(popupTheme.primary, 0.7)
                    }
                    HoverHandler { id: settingsHover }
                    MouseArea { anchors.fill: parent; onClicked: viewState.openSettings() }
                    PopupTooltip {
                        theme: popupTheme
                        text: viewState.text("Settings", viewState.textRevision)
                        shown: settingsHover.hovered
                        alignment: PopupTooltip.Trailing
                    }
                }
            }

            HorizontalCarousel {
                id: filterBar
                objectName: "filterBar"
                Layout.fillWidth: true
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                implicitHeight: 28
                fadeWidth: 20
                theme: popupTheme
                content: Item {
                    id: chipRow
                    objectName: "chipRow"
                    readonly property var chips: viewState.filterChips
                    // Chips keep their items across changes, so a new order moves them (0.16 s)
                    // instead of building them anew.
                    property bool laidOut: false
                    function orderOf(kind) {
                        for (let i = 0; i < chips.length; ++i)
                            if (chips[i].kind === kind)
                                return i
                        return -1
                    }
                    function xOf(order) {
                        if (chipRepeater.count === 0)
                            return 0
                        let x = 0
                        for (let i = 0; i < order; ++i) {
                            const item = chipRepeater.itemAt(viewState.allFilterKinds.indexOf(chips[i].kind))
                            x += (item ? item.implicitWidth : 0) + 10
                        }
                        return x
                    }
                    implicitWidth: chipRepeater.count > 0 ? Math.max(0, xOf(chips.length) - 10) : 0
                    implicitHeight: 28
                    height: 28
                    width: implicitWidth
                    Component.onCompleted: Qt.callLater(() => laidOut = true)
                    Repeater {
                        id: chipRepeater
                        model: viewState.allFilterKinds
                        delegate: FilterChip {
                            required property string modelData
                            readonly property int order: chipRow.orderOf(modelData)
                            info: order >= 0 ? chipRow.chips[order] : ({ kind: modelData })
                            visible: order >= 0
                            x: order >= 0 ? chipRow.xOf(order) : 0
                            Behavior on x {
                                enabled: chipRow.laidOut
                                NumberAnimation { duration: 160; easing.type: Easing.OutQuad }
                            }
                            theme: popupTheme
                            onToggled: viewState.toggleFilter(modelData)
                            onFavoriteToggled: viewState.toggleFavorite(modelData)
                            onMenuOpenChanged: (open) => viewState.setMenuOpen(open)
                        }
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "historyList"
            visible: !viewState.isEmpty
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: 6
            rightMargin: 6
            clip: true
            model: viewState.rows
            // Rows leaving the view are handed to the rows coming in instead of being built anew;
            // a page above and below is built ahead while the list rests (not while a search is
            // typed, when each keystroke would update that page too). Until the rows ahead are
            // first built, two pages below: going back to one hands the second on, so that a first
            // scroll, like later ones, reuses rows rather than builds them.
            reuseItems: true
            // The selection is the view state's. A current row would be kept built and drawn where
            // it was, also once a search no longer holds it (a ghost over the new rows).
            currentIndex: -1
            readonly property int pageAhead: Math.max(320, height)
            cacheBuffer: !viewState.buildsAhead ? 0 : viewState.buildsExtraRows ? 2 * pageAhead : pageAhead
            boundsBehavior: Flickable.StopAtBounds
            onMovementStarted: viewState.listDragged()

            // Rows come and go with an ease-out that is shorter for longer lists and absent for
            // long ones.
            readonly property int motionMs: Math.round(viewState.motionDuration * 1000)
            // A row in motion keeps the place it was sent to: a row above that changes its height
            // meanwhile (a reused row takes its new content's height at the next frame) would
            // leave it overlapping its neighbours. So the list lays its rows out again once they
            // have come to rest.
            add: Transition {
                enabled: list.motionMs > 0
                SequentialAnimation {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: list.motionMs; easing.type: Easing.OutQuad }
                    ScriptAction { script: list.layOutAtRest() }
                }
            }
            remove: Transition {
                enabled: list.motionMs > 0
                NumberAnimation { property: "opacity"; to: 0; duration: list.motionMs; easing.type: Easing.OutQuad }
            }
            displaced: Transition {
                enabled: list.motionMs > 0
                SequentialAnimation {
                    ParallelAnimation {
                        NumberAnimation { property: "y"; duration: list.motionMs; easing.type: Easing.OutQuad }
                        NumberAnimation { property: "opacity"; to: 1; duration: list.motionMs }
                    }
                    ScriptAction { script: list.layOutAtRest() }
                }
            }
            // Once per turn, after the rows' motions of that turn ended: a change of spacing is
            // what makes the list place every row anew (there is no other public way).
            property bool layOutPending: false
            function layOutAtRest() {
                if (layOutPending)
                    return
                layOutPending = true
                Qt.callLater(() => {
                    layOutPending = false
                    spacing = 1
                    spacing = 0
                })
            }
            NumberAnimation {
                id: focusScroll
                target: list
                property: "contentY"
                duration: 140
                easing.type: Easing.OutQuad
            }
            // Brings a row to the middle, gliding there when `animated`.
            function scrollToRow(row, animated) {
                focusScroll.stop()
                const from = contentY
                positionViewAtIndex(row, ListView.Center)
                if (!animated || from === contentY)
                    return
                focusScroll.from = from
                focusScroll.to = contentY
                contentY = from
                focusScroll.start()
            }

            delegate: Item {
                id: row
                // Each role is read once into a typed property, set by the list itself when the row
                // is handed over, rather than looked up through the model object by every binding.
                required property int index
                required property int rowType
                required property string headerTitle
                required property string headerSubtitle
                required property int groupSize
                required property bool isLastInGroup
                required property string entryId
                required property string kind
                required property string kindTitle
                required property color kindColor
                required property real kindFillOpacity
                required property real kindStrokeOpacity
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
                required property QtObject buttons
                required property QtObject fileIndicator
                required property string thumbnail
                objectName: "entryRow" + index
                // The hovered card's tooltips lie over the rows below it.
                z: isEntry && card.hovered ? 2 : 1
                width: ListView.view.width - 12
                readonly property real gap: rowType === HistoryPopupRowModel.Section ? 0
                    : rowType === HistoryPopupRowModel.Group ? 10
                    : isLastInGroup ? (groupSize >= 2 ? 10 : 4) + 12
                    : (groupSize >= 2 ? 10 : 3)
                readonly property bool isEntry: rowType === HistoryPopupRowModel.Entry
                height: (isEntry ? card.height : rowType === HistoryPopupRowModel.Section ? sectionHeader.height : groupHeader.height) + gap
                // Every row item keeps its card and both headers, hidden on the other kinds of row:
                // the list hands items from row to row, and building is the costly part.
                // A row put in the pool is hidden here: the list leaves some of them drawn where
                // they were (ghosts over the rows of a new search, whose keyboard selection then
                // disagrees with what is drawn), and a row handed back shows again.
                ListView.onPooled: {
                    visible = false
                    card.animatesLook = false
                }
                ListView.onReused: {
                    // A row taken out during a removal comes back faded out.
                    opacity = 1
                    visible = true
                    card.animatesLook = true
                }
                Text {
                    id: sectionHeader
                    objectName: "sectionHeader"
                    visible: row.rowType === HistoryPopupRowModel.Section
                    topPadding: 4
                    leftPadding: 4
                    bottomPadding: 12
                    text: row.headerTitle
                    textFormat: Text.PlainText
                    font.capitalization: Font.AllUppercase
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: popupTheme.secondary
                }
                Row {
                    id: groupHeader
                    objectName: "groupHeader"
                    visible: row.rowType === HistoryPopupRowModel.Group
                    topPadding: 4
                    leftPadding: 6
                    spacing: 8
                    Rectangle {
                        width: groupLabel.implicitWidth + 16
                        height: groupLabel.implicitHeight + 10
                        radius: height / 2
                        color: popupTheme.alpha(popupTheme.primary, 0.06)
                        Row {
                            id: groupLabel
                            anchors.centerIn: parent
                            spacing: 4
                            PopupSymbol { name: "shippingbox.fill"; pointSize: 10; color: popupTheme.secondary }
                            Text {
                                text: row.headerTitle
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                font.weight: Font.DemiBold
                                color: popupTheme.secondary
                            }
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: text.length > 0
                        text: row.headerSubtitle
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: popupTheme.tertiary
                    }
                }
                EntryCard {
                    id: card
                    visible: row.isEntry
                    width: parent.width
                    viewState: root.popupState
                    theme: popupTheme
                    showsNumberHints: root.showsNumberHints
                    entryId: row.entryId
                    kind: row.kind
                    kindTitle: row.kindTitle
                    kindColor: row.kindColor
                    kindFillOpacity: row.kindFillOpacity
                    kindStrokeOpacity: row.kindStrokeOpacity
                    rowModel: list.model
                    rowIndex: row.index
                    timeText: row.timeText
                    sourceApp: row.sourceApp
                    isPinned: row.isPinned
                    expiryText: row.expiryText
                    isFile: row.isFile
                    isImage: row.isImage
                    isCodeDesign: row.isCodeDesign
                    numberPosition: row.numberPosition
                    alreadyPasted: row.alreadyPasted
                    isSelected: row.isSelected
                    buttons: row.buttons
                    fileIndicator: row.fileIndicator
                    thumbnailSource: row.thumbnail
                    onContextMenuRequested: (id, at) => contextMenu.openFor(id, at)
                }
            }
        }

        Column {
            objectName: "emptyState"
            visible: viewState.isEmpty
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignCenter
            spacing: 8
            topPadding: Math.max(0, (historyColumn.height - header.height - implicitHeight) / 2 - 20)
            PopupSymbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: viewState.hasNoMatches ? "magnifyingglass" : "doc.on.clipboard"
                pointSize: 48
                color: popupTheme.secondary
            }
            Text {
                objectName: "emptyTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: viewState.hasNoMatches ? viewState.text("No matches", viewState.textRevision)
                                             : viewState.text("No items", viewState.textRevision)
                font.pixelSize: 22
                color: popupTheme.label
            }
            Text {
                objectName: "emptyDetail"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, historyColumn.width - 24)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: viewState.hasNoMatches ? viewState.text("Try another search or filter", viewState.textRevision)
                                             : viewState.text("Use Ctrl+C to start", viewState.textRevision)
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: popupTheme.secondary
            }
        }
    }

    PopupFooter {
        objectName: "popupFooter"
        visible: !root.floating
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        viewState: root.popupState
        theme: popupTheme
        onClearRequested: viewState.requestClearHistory()
    }

    // MARK: Floating Paste

    Column {
        id: floatingLayout
        objectName: "floatingPasteLayout"
        visible: root.floating
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 5
        spacing: 5

        Item {
            width: parent.width
            height: 20
            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                PopupSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "doc.on.clipboard"; pointSize: 10; color: popupTheme.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: viewState.text("Floating Paste", viewState.textRevision)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: popupTheme.secondary
                }
            }
            Rectangle {
                objectName: "floatingCloseButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                width: 20
                height: 20
                radius: 10
                color: popupTheme.alpha(popupTheme.primary, 0.06)
                PopupSymbol {
                    anchors.centerIn: parent
                    name: "xmark"; pointSize: 9; color: popupTheme.alpha(popupTheme.primary, 0.6)
                }
                MouseArea { anchors.fill: parent; onClicked: viewState.closeFloatingPaste() }
            }
        }
        Text {
            visible: viewState.floatingRows.count === 0
            width: parent.width
            height: parent.height - 25
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: viewState.text("No recent item", viewState.textRevision)
            font.pixelSize: 12
            font.weight: Font.Medium
            color: popupTheme.secondary
        }
        Column {
            objectName: "floatingCards"
            width: parent.width
            spacing: 8
            Repeater {
                model: viewState.floatingRows
                delegate: EntryCard {
                    required property var model
                    required property int index
                    width: floatingLayout.width
                    viewState: root.popupState
                    theme: popupTheme
                    floating: true
                    entryId: model.entryId
                    kind: model.kind
                    kindTitle: model.kindTitle
                    kindColor: model.kindColor
                    kindFillOpacity: model.kindFillOpacity
                    kindStrokeOpacity: model.kindStrokeOpacity
                    rowModel: viewState.floatingRows
                    rowIndex: index
                    timeText: model.timeText
                    sourceApp: model.sourceApp
                    isPinned: model.isPinned
                    expiryText: model.expiryText
                    isFile: model.isFile
                    isImage: model.isImage
                    isCodeDesign: model.isCodeDesign
                    numberPosition: model.numberPosition
                    alreadyPasted: model.alreadyPasted
                    isSelected: model.isSelected
                    buttons: model.buttons
                    fileIndicator: model.fileIndicator
                    thumbnailSource: model.thumbnail
                    onContextMenuRequested: (id, at) => contextMenu.openFor(id, at)
                }
            }
        }
    }

    // MARK: Overlays

    Item {
        objectName: "resizeHandles"
        visible: viewState.showsResizeHandles
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        height: 26
        z: 4
        Repeater {
            model: [0, 1]
            delegate: Rectangle {
                id: handle
                required property int modelData
                readonly property bool strong: handleArea.containsMouse || handleArea.pressed
                objectName: modelData === 0 ? "resizeHandleBottomLeft" : "resizeHandleBottomRight"
                Accessible.role: Accessible.Grip
                Accessible.name: modelData === 0
                                 ? viewState.text("Resize from bottom left corner", viewState.textRevision)
                                 : viewState.text("Resize from bottom right corner", viewState.textRevision)
                x: modelData === 0 ? 0 : parent.width - width
                width: 30
                height: 26
                radius: 7
                color: popupTheme.alpha(popupTheme.primary, strong ? 0.075 : 0.001)
                PopupSymbol {
                    objectName: "resizeMark"
                    anchors.centerIn: parent
                    name: "arrow.up.left.and.arrow.down.right"
                    pointSize: 10
                    mirrored: handle.modelData === 0
                    color: popupTheme.alpha(popupTheme.primary, handle.strong ? 0.78 : 0.38)
                }
                MouseArea {
                    id: handleArea
                    objectName: "resizeHandleArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton
                    cursorShape: handle.modelData === 0 ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor
                    onPressed: viewState.beginResize(handle.modelData)
                    onPositionChanged: if (pressed) viewState.updateResize()
                    onReleased: viewState.endResize()
                    // The drag ends where the pointer is also when the grab is taken away.
                    onCanceled: viewState.endResize()
                }
                PopupTooltip {
                    theme: popupTheme
                    text: viewState.text("Resize popup", viewState.textRevision)
                    shown: handleArea.containsMouse && !handleArea.pressed
                    above: true
                    alignment: handle.modelData === 0 ? PopupTooltip.Leading : PopupTooltip.Trailing
                }
            }
        }
    }

    Rectangle {
        id: toast
        objectName: "toast"
        readonly property var message: viewState.toast
        visible: message.text !== undefined
        z: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: root.floating ? 10 : 58
        height: toastText.implicitHeight + 24
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0; color: root.toastGradient[0] }
            GradientStop { position: 1; color: root.toastGradient[1] }
        }
        border.color: message.warning ? popupTheme.alpha(popupTheme.red, 0.28) : popupTheme.alpha(popupTheme.accent, 0.28)
        Text {
            id: toastText
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: toast.message.text || ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.bold: true
            color: popupTheme.label
        }
    }

    // The multi-paste options: the dimmed backdrop cancels the request.
    Rectangle {
        objectName: "multiPasteBackdrop"
        visible: viewState.hasMultiPasteRequest
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.44)
        z: 2
        MouseArea { anchors.fill: parent; onClicked: viewState.dismissMultiPasteRequest() }
    }
    Loader {
        objectName: "multiPasteLoader"
        // Each request gets a fresh panel, so hover and focus start anew.
        active: viewState.hasMultiPasteRequest && viewState.multiPaste !== null
        anchors.centerIn: parent
        z: 3
        sourceComponent: MultiPasteOptionsPanel {
            coordinator: viewState.multiPaste
            viewState: root.popupState
            theme: popupTheme
            width: Math.min(372, root.width - 24)
        }
    }

    Rectangle {
        objectName: "editorBackdrop"
        visible: viewState.isEditing
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.44)
        z: 4
        MouseArea {
            anchors.fill: parent
            onClicked: viewState.editorBackdropTapped(editorLoader.item ? editorLoader.item.currentText : "")
        }
    }
    Loader {
        id: editorLoader
        objectName: "editorLoader"
        active: viewState.isEditing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        z: 5
        sourceComponent: EntryTextEditor {
            objectName: "entryTextEditor"
            viewState: root.popupState
            theme: popupTheme
        }
    }

    Rectangle {
        objectName: "clearBackdrop"
        visible: viewState.isShowingClearConfirmation
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.44)
        z: 6
        MouseArea { anchors.fill: parent }
        Rectangle {
            id: confirmBox
            objectName: "clearConfirmation"
            readonly property var confirmation: viewState.clearConfirmation
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 300)
            height: confirmColumn.implicitHeight + 32
            radius: 12
            color: popupTheme.toastFill
            border.color: popupTheme.pillBorder
            Column {
                id: confirmColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10
                Text {
                    width: parent.width
                    text: confirmBox.confirmation.title || ""
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: popupTheme.label
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    width: parent.width
                    text: confirmBox.confirmation.message || ""
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: popupTheme.secondary
                    horizontalAlignment: Text.AlignHCenter
                }
                Repeater {
                    model: confirmBox.confirmation.buttons || []
                    delegate: PopupButton {
                        required property var modelData
                        required property int index
                        objectName: "clearButton_" + index
                        width: confirmColumn.width
                        theme: popupTheme
                        text: modelData.title
                        warns: modelData.warns === true
                        onClicked: viewState.answerClearHistory(index)
                    }
                }
            }
        }
    }

    // A failed action, over the popup that stays open behind it.
    Loader {
        objectName: "alertLoader"
        active: viewState.alertOverlay !== null && viewState.alertOverlay.isShown
        anchors.fill: parent
        z: 8
        sourceComponent: FocusScope {
            readonly property var alert: viewState.alertOverlay
            Component.onCompleted: forceActiveFocus()
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Escape || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    alert.dismiss()
                    event.accepted = true
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Qt.rgba(0, 0, 0, 0.44)
                MouseArea { anchors.fill: parent }
            }
            Rectangle {
                objectName: "popupAlertBox"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 300)
                height: alertColumn.implicitHeight + 32
                radius: 12
                color: popupTheme.toastFill
                border.color: popupTheme.pillBorder
                Accessible.role: Accessible.AlertMessage
                Accessible.name: alertTitle.text
                Column {
                    id: alertColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    PopupSymbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "exclamationmark.triangle.fill"
                        pointSize: 20
                        color: popupTheme.orange
                    }
                    Text {
                        id: alertTitle
                        objectName: "alertTitle"
                        width: parent.width
                        text: alert.title
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: popupTheme.label
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "alertMessage"
                        width: parent.width
                        text: alert.message
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: popupTheme.secondary
                        horizontalAlignment: Text.AlignHCenter
                    }
                    PopupButton {
                        objectName: "alertOkButton"
                        width: parent.width
                        theme: popupTheme
                        text: viewState.text("OK", viewState.textRevision)
                        highlighted: true
                        onClicked: alert.dismiss()
                    }
                }
            }
        }
    }

    // An image entry's picture at a larger size: built, with the module of controls it takes, only
    // while it shows.
    Loader {
        objectName: "imagePreviewLoader"
        anchors.fill: parent
        active: viewState.expandedImagePreviewEntryID.length > 0
        Component.onCompleted: setSource("ImagePreview.qml", { viewState: root.popupState, theme: popupTheme })
    }

    // An entry's menu, in windows of its own: whole on the screen whatever the popup's size.
    PopupMenuWindow {
        id: contextMenu
        objectName: "entryContextMenu"
        theme: popupTheme
        viewState: root.popupState
        submenu: contextSubmenu
        property string entryId
        // Where the keys go back to once the menu has closed.
        property Item keysReturnTo: null
        // Set with show(): the window's own visible signal can come a frame later.
        property bool isOpen: false

        // `at` in the popup's coordinates.
        function openFor(id, at) {
            dismiss()
            entryId = id
            lines = viewState.contextMenu(id)
            if (lines.length === 0)
                return
            if (!menuKeys.activeFocus)
                keysReturnTo = root.Window.activeFocusItem
            menuKeys.forceActiveFocus()
            isOpen = true
            viewState.setMenuOpen(true)
            openAt(Qt.rect(root.Screen.virtualX, root.Screen.virtualY, root.Screen.width, root.Screen.height),
                   root.mapToGlobal(at.x, at.y))
        }
        function close() { dismissAll() }
        onVisibleChanged: if (!visible) isOpen = false
        onClosed: {
            isOpen = false
            viewState.setMenuOpen(false)
            if (keysReturnTo && menuKeys.activeFocus)
                keysReturnTo.forceActiveFocus()
            keysReturnTo = null
        }
        onChosen: line => {
            if (line.type === PopupMenuLine.Action)
                viewState.rowAction(entryId, line.action)
            else if (line.kindMenu)
                viewState.setEntryCategory(entryId, line.value)
            else
                viewState.setEntryLifetime(entryId, line.value)
        }
    }
    PopupMenuWindow {
        id: contextSubmenu
        objectName: "entrySubmenu"
        theme: popupTheme
        viewState: root.popupState
        parentMenu: contextMenu
    }
    // The popup keeps the keyboard while the menu is open; its keys go to the menu.
    Item {
        id: menuKeys
        objectName: "menuKeys"
        Keys.onPressed: event => { event.accepted = contextMenu.handleKey(event.key) }
    }
    // A press anywhere in the popup only closes the menu, as the desktop's menus do.
    MouseArea {
        objectName: "menuCloser"
        anchors.fill: parent
        z: 100
        enabled: contextMenu.isOpen
        acceptedButtons: Qt.AllButtons
        onPressed: contextMenu.close()
    }
    Window.onVisibilityChanged: if (Window.visibility === Window.Hidden) contextMenu.close()

    Connections {
        target: viewState
        function onScrollRequested(row, animated) {
            if (row < 0)
                list.positionViewAtBeginning()
            else
                list.scrollToRow(row, animated)
        }
        function onListRenderIDChanged() { list.positionViewAtBeginning() }
        function onDidAnimateInChanged() {
            if (viewState.didAnimateIn)
                appear.restart()
        }
        function onSearchFocusChanged() {
            if (viewState.isSearchFocused && !search.activeFocus)
                search.forceActiveFocus()
        }
        function onSearchTextSelectionRequested() {
            search.forceActiveFocus()
            search.selectAll()
        }
    }
}
