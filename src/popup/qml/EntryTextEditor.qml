import QtQuick

// The inline editor of an entry's text: Ctrl+S saves (only a changed, non-blank text), Esc cancels,
// wherever in the editor the focus is.
FocusScope {
    id: editor
    property var viewState
    property PopupTheme theme
    readonly property bool canSave: viewState.canSave(area.text)
    readonly property string currentText: area.text

    implicitHeight: panel.height

    function save() {
        if (editor.canSave)
            editor.viewState.saveEditedEntryText(area.text)
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_S && (event.modifiers & Qt.ControlModifier)) {
            editor.save()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            editor.viewState.endEntryEditing()
            event.accepted = true
        }
    }

    Rectangle {
        id: panel
        objectName: "editorPanel"
        x: 16
        width: editor.width - 32
        height: column.implicitHeight + 28
        radius: 12
        readonly property var fill: editor.viewState.brandGradient("promotional", editor.theme.dark)
        gradient: Gradient {
            GradientStop { position: 0; color: panel.fill[0] }
            GradientStop { position: 1; color: panel.fill[1] }
        }
        border.color: editor.theme.pillBorder
        // A click on the panel beside its controls stays in the editor (never reaching the
        // backdrop behind, which would close it) and gives the keys back to the text.
        MouseArea {
            objectName: "editorPanelArea"
            anchors.fill: parent
            onPressed: area.forceActiveFocus()
        }

        Column {
            id: column
            x: 14
            y: 14
            width: panel.width - 28
            spacing: 10

            Text {
                text: editor.viewState.text("Edit Text", editor.viewState.textRevision)
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: editor.theme.label
            }
            Rectangle {
                width: parent.width
                height: Math.min(260, Math.max(120, area.contentHeight + 12))
                radius: 8
                color: editor.theme.fieldFill
                border.color: editor.theme.alpha(editor.theme.accent, area.activeFocus ? 0.32 : 0.1)
                Flickable {
                    id: flick
                    anchors.fill: parent
                    anchors.margins: 6
                    clip: true
                    contentHeight: area.contentHeight
                    boundsBehavior: Flickable.StopAtBounds
                    TextEdit {
                        id: area
                        objectName: "editorTextArea"
                        width: flick.width
                        text: editor.viewState.editingOriginalText
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 12
                        color: editor.theme.label
                        selectByMouse: true
                        focus: true
                        Component.onCompleted: forceActiveFocus()
                    }
                }
            }
            Item {
                width: parent.width
                height: 28
                Text {
                    anchors.left: parent.left
                    anchors.right: buttons.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: editor.viewState.text("Ctrl+S to save · Esc to cancel", editor.viewState.textRevision)
                    font.pixelSize: 10
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    elide: Text.ElideRight
                    color: editor.theme.secondary
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    PopupButton {
                        objectName: "editorCancel"
                        theme: editor.theme
                        text: editor.viewState.text("Cancel", editor.viewState.textRevision)
                        onClicked: editor.viewState.endEntryEditing()
                    }
                    PopupButton {
                        objectName: "editorSave"
                        theme: editor.theme
                        text: editor.viewState.text("Save", editor.viewState.textRevision)
                        highlighted: true
                        enabled: editor.canSave
                        onClicked: editor.save()
                    }
                }
            }
        }
    }
}
