import QtQuick
import QtQuick.Controls

// A filter chip's menu: the chip's kind made a favourite or no longer one.
Menu {
    required property FilterChip chip

    objectName: "chipMenu"
    onOpened: chip.menuOpenChanged(true)
    onClosed: chip.menuOpenChanged(false)
    MenuItem {
        id: favoriteItem
        objectName: "favoriteItem"
        text: chip.info.favoriteTitle || ""
        onTriggered: chip.favoriteToggled()
        contentItem: Row {
            leftPadding: favoriteItem.leftPadding
            spacing: 8
            PopupSymbol {
                objectName: "favoriteItemSymbol"
                anchors.verticalCenter: parent.verticalCenter
                name: chip.info.favoriteSymbol || ""
                pointSize: 10
                color: favoriteItem.palette.windowText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: favoriteItem.text
                font: favoriteItem.font
                color: favoriteItem.palette.windowText
            }
        }
    }
}
