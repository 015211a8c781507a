import QtQuick

// One capsule of the filter bar: a click toggles the kind's filter, its menu the favourite.
Rectangle {
    id: chip
    property var info: ({})
    property PopupTheme theme
    signal toggled()
    signal favoriteToggled()
    signal menuOpenChanged(bool open)

    readonly property bool selected: chip.info.isSelected === true
    readonly property color kindColor: chip.info.color || theme.accent

    objectName: "filterChip_" + (chip.info.kind || "")
    height: 28
    implicitWidth: row.implicitWidth + 20
    radius: height / 2
    color: selected ? theme.alpha(kindColor, 0.12) : theme.pillFill
    border.width: 1
    border.color: selected ? theme.alpha(kindColor, 0.22) : theme.pillBorder
    Accessible.role: Accessible.Button
    Accessible.name: chip.info.title || ""
    Accessible.selectable: true
    Accessible.selected: chip.selected
    Accessible.description: chip.info.accessibleValue || ""
    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        readonly property color tint: chip.selected ? chip.kindColor : chip.theme.alpha(chip.theme.primary, 0.72)
        PopupSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.info.symbol || ""
            pointSize: 10
            color: row.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.info.title || ""
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: row.tint
        }
        PopupSymbol {
            objectName: "favoriteStar"
            Accessible.ignored: true
            visible: chip.info.isFavorite === true
            anchors.verticalCenter: parent.verticalCenter
            name: "star.fill"
            pointSize: 7.5
            color: chip.theme.alpha(row.tint, 0.8)
        }
    }

    HoverHandler { id: hover }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: chip.toggled()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: {
            if (!menuLoader.item)
                menuLoader.setSource("FilterChipMenu.qml", { chip: chip })
            menuLoader.item.popup()
        }
    }
    // Made at the first right click: a menu for each chip made every popup's first showing slow,
    // and the module of controls it takes is loaded only then.
    Loader { id: menuLoader }
    PopupTooltip {
        theme: chip.theme
        text: chip.info.tooltip || ""
        shown: hover.hovered
        above: false
        alignment: PopupTooltip.Center
    }
}
