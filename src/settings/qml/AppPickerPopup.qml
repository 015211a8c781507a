import QtQuick
import QtQuick.Controls
import Zelko.Native 1.0

// Picks one of the desktop's applications for an app filter: a search field over the list of
// applications with their icons. Return or "Add" takes the highlighted one, Esc cancels. The
// applications are only listed, never started.
Popup {
    id: popup

    property var editor
    property var apps: []

    function openPicker() {
        search.text = ""
        apps = editor.applications("")
        list.currentIndex = apps.length > 0 ? 0 : -1
        open()
    }
    function addCurrent() {
        if (list.currentIndex < 0 || list.currentIndex >= apps.length)
            return
        const id = apps[list.currentIndex].id
        close()
        editor.addApp(id)
    }

    objectName: "appPicker"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(420, parent ? parent.width - 40 : 420)
    height: Math.min(440, parent ? parent.height - 40 : 440)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 14
    onOpened: search.forceActiveFocus()

    background: Rectangle {
        radius: 12
        color: settingsTokens.surface
        border.width: 1
        border.color: settingsTokens.border
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: settingsTokens.dark ? Qt.rgba(0.12, 0.13, 0.15, 1) : "white"
            z: -1
        }
    }

    contentItem: Column {
        spacing: 10

        Text {
            objectName: "pickerPrompt"
            width: parent.width
            text: popup.editor ? popup.editor.pickerPrompt : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: settingsTokens.primary
        }

        TextField {
            id: search
            objectName: "pickerSearch"
            width: parent.width
            placeholderText: appText.tr("Search applications", appText.revision)
            font.pixelSize: 12
            color: settingsTokens.primary
            placeholderTextColor: settingsTokens.secondary
            background: Rectangle {
                radius: 8
                color: settingsTokens.elevatedSurface
                border.width: search.activeFocus ? 2 : 1
                border.color: search.activeFocus ? settingsTokens.accent : settingsTokens.border
            }
            onTextChanged: {
                popup.apps = popup.editor.applications(text)
                list.currentIndex = popup.apps.length > 0 ? 0 : -1
            }
            Keys.onDownPressed: list.incrementCurrentIndex()
            Keys.onUpPressed: list.decrementCurrentIndex()
            Keys.onReturnPressed: popup.addCurrent()
            Keys.onEnterPressed: popup.addCurrent()
        }

        ListView {
            id: list
            objectName: "pickerList"
            width: parent.width
            height: popup.availableHeight - y - buttons.height - 10
            clip: true
            model: popup.apps
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: appRow
                required property var modelData
                required property int index
                objectName: "pickerApp_" + modelData.id
                width: list.width
                height: 40
                radius: 8
                color: ListView.isCurrentItem ? Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g,
                                                        settingsTokens.accent.b, 0.16) : "transparent"

                AppIcon {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    iconName: appRow.modelData.iconName
                    fallbackColor: settingsTokens.secondary
                }
                Column {
                    x: 42
                    width: parent.width - 50
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        text: appRow.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        color: settingsTokens.primary
                    }
                    Text {
                        width: parent.width
                        text: appRow.modelData.id
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: 10
                        color: settingsTokens.secondary
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: list.currentIndex = appRow.index
                    onDoubleClicked: {
                        list.currentIndex = appRow.index
                        popup.addCurrent()
                    }
                }
            }

            Text {
                anchors.centerIn: parent
                visible: popup.apps.length === 0
                text: appText.tr("No applications found", appText.revision)
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: settingsTokens.secondary
            }
        }

        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 8

            ZelkoSettingsActionButton {
                objectName: "pickerCancel"
                text: appText.tr("Cancel", appText.revision)
                kind: "secondary"
                onClicked: popup.close()
            }
            ZelkoSettingsActionButton {
                objectName: "pickerAdd"
                text: appText.tr("Add", appText.revision)
                kind: "primary"
                enabled: list.currentIndex >= 0
                onClicked: popup.addCurrent()
            }
        }
    }
}
