import QtQuick
import Zelko.Popup
import QtQuick.Window

// One level of a menu, in a window of its own: it lies whole on the screen, also where the popup
// is smaller than the menu or near the screen's edge. It never takes the keyboard: the popup keeps
// it and hands the menu's keys on (`handleKey`). Each line's `type` is a PopupMenuLine: Action
// {title, action, destructive}, Separator, Choice {title, value, checked, symbol} or Submenu
// {title, submenu (its name), lines}; a submenu opens in `submenu`, a second window beside its line.
Window {
    id: menu
    property PopupTheme theme
    property var viewState
    property var lines: []
    property var submenu: null
    property var parentMenu: null
    property int highlighted: -1
    // The screen the menu opens on, in desktop coordinates.
    property rect screenArea
    readonly property int count: lines.length
    // An action or choice line was picked; the whole menu has closed by then.
    signal chosen(var line)
    signal closed()

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    readonly property real cornerRadius: 6
    width: lineWidth + 10
    height: column.implicitHeight + 10

    FontMetrics { id: metrics; font.pixelSize: 13 }
    readonly property real lineWidth: {
        let widest = 150
        for (let i = 0; i < lines.length; ++i) {
            if (lines[i].type !== PopupMenuLine.Separator)
                widest = Math.max(widest, Math.ceil(metrics.advanceWidth(lines[i].title)) + (lines[i].symbol ? 72 : 52))
        }
        return widest
    }

    function itemAt(index: int): Item { return repeater.itemAt(index) }
    // The lines are placed at the next frame; a menu is measured before it shows.
    function layOut() { column.forceLayout() }

    // Opens at a point of the desktop, whole on `area`.
    function openAt(area, point) {
        screenArea = area
        highlighted = -1
        column.forceLayout()
        const origin = viewState.menuOrigin(area, point, Qt.size(width, height))
        x = Math.round(origin.x)
        y = Math.round(origin.y)
        show()
        raise()
    }
    // Closes this level and the ones below it.
    function dismiss() {
        if (submenu)
            submenu.dismiss()
        if (visible) {
            visible = false
            closed()
        }
    }
    // Closes every level, from the top one.
    function dismissAll() {
        if (parentMenu)
            parentMenu.dismissAll()
        else
            dismiss()
    }

    function isSelectable(index) { return index >= 0 && index < lines.length && lines[index].type !== PopupMenuLine.Separator }
    function highlight(index, bySubmenu) {
        highlighted = index
        if (!submenu)
            return
        if (isSelectable(index) && lines[index].type === PopupMenuLine.Submenu)
            openSubmenu(index, bySubmenu)
        else
            submenu.dismiss()
    }
    function openSubmenu(index, highlightFirst) {
        if (submenu.visible && submenu.lines === lines[index].lines)
            return
        submenu.dismiss()
        submenu.lines = lines[index].lines
        submenu.layOut()
        const line = repeater.itemAt(index)
        const row = line.mapToGlobal(0, 0)
        const origin = viewState.submenuOrigin(screenArea, Qt.rect(x, y, width, height),
                                               Qt.rect(row.x, row.y - 5, line.width, line.height),
                                               Qt.size(submenu.width, submenu.height))
        submenu.screenArea = screenArea
        submenu.highlighted = -1
        submenu.x = Math.round(origin.x)
        submenu.y = Math.round(origin.y)
        submenu.show()
        submenu.raise()
        if (highlightFirst)
            submenu.move(1)
    }
    function move(step) {
        let index = highlighted
        for (let i = 0; i < lines.length; ++i) {
            index = index < 0 ? (step > 0 ? 0 : lines.length - 1) : (index + step + lines.length) % lines.length
            if (isSelectable(index)) {
                highlighted = index
                if (submenu)
                    submenu.dismiss()
                return
            }
        }
    }
    function activate(index) {
        if (!isSelectable(index))
            return
        const line = lines[index]
        if (line.type === PopupMenuLine.Submenu) {
            highlighted = index
            openSubmenu(index, true)
            return
        }
        dismissAll()
        chosen(line)
    }
    // A key pressed while the menu is open; the open level furthest down takes it.
    function handleKey(key) {
        if (submenu && submenu.visible)
            return submenu.handleKey(key)
        switch (key) {
        case Qt.Key_Up: move(-1); break
        case Qt.Key_Down: move(1); break
        case Qt.Key_Right:
            if (isSelectable(highlighted) && lines[highlighted].type === PopupMenuLine.Submenu)
                openSubmenu(highlighted, true)
            break
        case Qt.Key_Left:
            if (parentMenu)
                dismiss()
            break
        case Qt.Key_Escape:
            if (parentMenu)
                dismiss()
            else
                dismissAll()
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            activate(highlighted)
            break
        }
        return true
    }

    Rectangle {
        anchors.fill: parent
        radius: menu.cornerRadius
        color: menu.theme.dark ? "#2a2b30" : "#fbfbfd"
        border.color: menu.theme.dark ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(0, 0, 0, 0.16)
    }
    Column {
        id: column
        x: 5
        y: 5
        width: menu.lineWidth
        Repeater {
            id: repeater
            model: menu.lines
            delegate: Item {
                id: line
                required property var modelData
                required property int index
                readonly property bool isSeparator: modelData.type === PopupMenuLine.Separator
                readonly property bool opensSubmenu: modelData.type === PopupMenuLine.Submenu
                readonly property string text: isSeparator ? "" : modelData.title
                readonly property bool lit: menu.highlighted === index
                objectName: modelData.type === PopupMenuLine.Action ? "menuItem_" + modelData.action
                          : opensSubmenu ? "subMenu_" + modelData.submenu
                          : isSeparator ? "menuSeparator" : "menuChoice"
                Accessible.role: isSeparator ? Accessible.Separator : Accessible.MenuItem
                Accessible.name: text
                Accessible.checkable: modelData.type === PopupMenuLine.Choice
                Accessible.checked: modelData.checked === true
                width: column.width
                height: isSeparator ? 9 : 24

                Rectangle {
                    visible: line.isSeparator
                    anchors.centerIn: parent
                    width: parent.width - 12
                    height: 1
                    color: menu.theme.alpha(menu.theme.primary, 0.12)
                }
                Rectangle {
                    visible: line.lit && !line.isSeparator
                    anchors.fill: parent
                    radius: 4
                    color: menu.theme.accent
                }
                PopupSymbol {
                    visible: line.modelData.checked === true
                    x: 7
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark"
                    pointSize: 10
                    color: line.lit ? "white" : menu.theme.label
                }
                PopupSymbol {
                    id: lineSymbol
                    visible: !!line.modelData.symbol
                    x: 26
                    anchors.verticalCenter: parent.verticalCenter
                    name: line.modelData.symbol || ""
                    pointSize: 10
                    color: line.lit ? "white" : menu.theme.secondary
                }
                Text {
                    x: lineSymbol.visible ? 46 : 26
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.text
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: line.lit ? "white" : line.modelData.destructive === true ? menu.theme.red : menu.theme.label
                }
                PopupSymbol {
                    visible: line.opensSubmenu
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.right"
                    pointSize: 9
                    color: line.lit ? "white" : menu.theme.secondary
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !line.isSeparator
                    hoverEnabled: true
                    onEntered: menu.highlight(line.index, false)
                    onClicked: menu.activate(line.index)
                }
            }
        }
    }
}
