import QtQuick
import Zelko.Popup

// One button of a card's action row; its row shows its title as a tooltip while it is hovered.
Rectangle {
    id: button
    // A RowButtonInfo.
    property var info
    property color kindColor
    property PopupTheme theme
    readonly property bool hovered: hover.hovered
    signal activated()

    readonly property bool isPaste: info.style === RowButtonInfo.Paste
    objectName: "rowButton_" + (info.action || "")
    width: isPaste ? 26 : 24
    height: width
    radius: isPaste ? 7 : 6
    color: isPaste ? theme.alpha(theme.accent, 0.12) : theme.alpha(theme.primary, 0.05)

    PopupSymbol {
        anchors.centerIn: parent
        name: button.info.symbol || ""
        pointSize: 11
        color: button.isPaste ? button.theme.accent
               : button.info.style === RowButtonInfo.Open ? button.kindColor
               : button.info.style === RowButtonInfo.Reveal || button.info.action === "togglePin"
                 ? button.theme.alpha(button.theme.primary, 0.82)
               : button.theme.primary
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: button.activated() }
}
