import QtQuick
import QtQuick.Controls

// The "Category Filters" card: the popup's filter categories, reordered by dragging their rows,
// shown or hidden, and marked as favourites.
ZelkoSettingsCard {
    id: card

    required property var categories
    readonly property real rowHeight: 44
    readonly property real rowSpacing: 8

    ZelkoSettingsCardHeader {
        width: parent.width
        title: appText.tr("Category Filters", appText.revision)
        subtitle: appText.tr("Pick your favorite categories. They come first in the history popup filters.", appText.revision)
        symbol: "line.3.horizontal.decrease.circle"

        ZelkoSettingsActionButton {
            objectName: "resetCategoriesButton"
            text: appText.tr("Reset", appText.revision)
            kind: "secondary"
            onClicked: card.categories.resetFilters()
        }
    }

    Item {
        id: rowsArea
        objectName: "categoryRows"
        width: parent.width
        height: rowsColumn.height

        // Drags start anywhere on a row that is not one of its buttons; the rows move while the
        // pointer passes over them, and the order is stored once the drag ends on a row.
        MouseArea {
            id: dragArea
            objectName: "categoryDragArea"
            anchors.fill: parent
            property string pressedKind: ""
            property real pressY: 0
            property bool dragging: false
            // The detail column's scrolling must not take the drag over.
            preventStealing: true
            cursorShape: dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor

            function kindAt(y) {
                if (y < 0 || y > height)
                    return ""
                const index = Math.floor(y / (card.rowHeight + card.rowSpacing))
                const rows = card.categories.rows
                return index >= 0 && index < rows.length ? rows[index].kind : ""
            }

            onPressed: (mouse) => {
                pressedKind = kindAt(mouse.y)
                pressY = mouse.y
                dragging = false
            }
            onPositionChanged: (mouse) => {
                if (pressedKind === "")
                    return
                if (!dragging && Math.abs(mouse.y - pressY) > 4) {
                    dragging = true
                    card.categories.beginDrag(pressedKind)
                }
                if (dragging) {
                    const target = kindAt(mouse.y)
                    if (target !== "")
                        card.categories.dragEntered(target)
                }
            }
            onReleased: (mouse) => {
                if (dragging) {
                    if (mouse.x >= 0 && mouse.x <= width && kindAt(mouse.y) !== "")
                        card.categories.drop()
                    else
                        card.categories.endDragWithoutDrop()
                }
                dragging = false
                pressedKind = ""
            }
            onCanceled: {
                if (dragging)
                    card.categories.endDragWithoutDrop()
                dragging = false
                pressedKind = ""
            }
        }

        Column {
            id: rowsColumn
            width: parent.width
            spacing: card.rowSpacing

            Repeater {
                model: card.categories.rows

                Rectangle {
                    id: row
                    required property var modelData
                    objectName: "category_" + modelData.kind
                    width: rowsColumn.width
                    height: card.rowHeight
                    radius: 12
                    color: settingsTokens.elevatedSurface
                    opacity: modelData.isDragged ? 0.5 : 1.0

                    ZelkoSymbol {
                        id: handle
                        x: 10
                        width: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "line.3.horizontal"
                        pointSize: 11
                        color: Qt.rgba(settingsTokens.secondary.r, settingsTokens.secondary.g,
                                       settingsTokens.secondary.b, 0.6)
                    }
                    Rectangle {
                        id: kindTile
                        x: handle.x + handle.width + 10
                        width: 24
                        height: 24
                        radius: 7
                        anchors.verticalCenter: parent.verticalCenter
                        color: Qt.rgba(row.modelData.color.r, row.modelData.color.g, row.modelData.color.b, 0.12)
                        ZelkoSymbol {
                            anchors.centerIn: parent
                            name: row.modelData.symbol
                            pointSize: 10
                            color: row.modelData.color
                        }
                    }
                    Column {
                        x: kindTile.x + kindTile.width + 10
                        width: star.x - x - 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            width: parent.width
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: settingsTokens.primary
                        }
                        Text {
                            objectName: "categoryStatus"
                            width: parent.width
                            text: row.modelData.statusText
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 10
                            color: settingsTokens.secondary
                        }
                    }

                    Item {
                        id: star
                        objectName: "favoriteButton"
                        anchors.right: visibility.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 28
                        activeFocusOnTab: true
                        Keys.onSpacePressed: card.categories.toggleFavorite(row.modelData.kind)
                        Keys.onReturnPressed: card.categories.toggleFavorite(row.modelData.kind)
                        Accessible.role: Accessible.Button
                        Accessible.name: row.modelData.favoriteLabel
                        Accessible.onPressAction: card.categories.toggleFavorite(row.modelData.kind)

                        ZelkoSymbol {
                            anchors.centerIn: parent
                            name: row.modelData.isFavorite ? "star.fill" : "star"
                            pointSize: 12
                            color: row.modelData.isFavorite ? settingsTokens.orange : settingsTokens.secondary
                        }
                        ZelkoFocusRing {
                            cornerRadius: 6
                        }
                        MouseArea {
                            id: starMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: card.categories.toggleFavorite(row.modelData.kind)
                        }
                        ToolTip {
                            visible: starMouse.containsMouse
                            delay: 600
                            text: row.modelData.favoriteLabel
                        }
                    }

                    ZelkoSettingsSwitch {
                        id: visibility
                        objectName: "visibilitySwitch"
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        checked: row.modelData.isVisible
                        enabled: row.modelData.canToggleVisibility
                        accessibleName: appText.tr("Show or hide this category filter", appText.revision)
                            + ": " + row.modelData.title
                        onSwitched: (on) => card.categories.setFilterVisible(row.modelData.kind, on)

                        HoverHandler { id: switchHover }
                        ToolTip {
                            visible: switchHover.hovered
                            delay: 600
                            text: appText.tr("Show or hide this category filter", appText.revision)
                        }
                    }
                }
            }
        }
    }

    Text {
        width: parent.width
        text: appText.tr("Drag categories to reorder them. Hidden categories will not appear in the popup filter bar.", appText.revision)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 10
        color: settingsTokens.secondary
    }
}
