import QtQuick

// A few lines to put in a file, in a monospaced font on the raised surface; selectable, so that
// they can be copied.
Rectangle {
    id: block

    property string code

    implicitHeight: codeText.implicitHeight + 16
    radius: 8
    color: settingsTokens.elevatedSurface
    border.width: 1
    border.color: settingsTokens.border

    TextEdit {
        id: codeText
        objectName: "codeText"
        x: 10
        y: 8
        width: block.width - 20
        text: block.code
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        font.family: "monospace"
        font.pixelSize: 12
        color: settingsTokens.primary
        selectionColor: settingsTokens.accent
        selectedTextColor: "white"
    }
}
