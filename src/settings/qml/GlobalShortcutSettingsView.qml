import QtQuick
import QtQuick.Controls
import QtQuick.Window

// The "Global Shortcut" card: the combination that opens the history, recorded by pressing it.
Column {
    id: card

    required property var shortcut

    width: parent ? parent.width : implicitWidth
    spacing: 10

    Component.onDestruction: {
        if (card.shortcut)
            card.shortcut.stopRecording()
    }

    ZelkoSettingsCardHeader {
        width: parent.width
        title: appText.tr("Global Shortcut", appText.revision)
        subtitle: appText.tr("Open your clipboard history from anywhere.", appText.revision)
        symbol: "command"
    }

    Rectangle {
        objectName: "recorderBox"
        width: parent.width
        height: boxColumn.height + 18
        radius: 10
        color: settingsTokens.elevatedSurface

        Column {
            id: boxColumn
            x: 10
            y: 9
            width: parent.width - 20
            spacing: 8

            Item {
                width: parent.width
                height: 30

                Rectangle {
                    id: recorder
                    objectName: "shortcutRecorder"
                    readonly property bool recording: card.shortcut.isRecording
                    width: parent.width - buttons.width - 10
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 7
                    color: recording ? Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g,
                                               settingsTokens.accent.b, 0.12)
                                     : settingsTokens.elevatedSurface
                    border.width: 1
                    border.color: recording ? Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g,
                                                      settingsTokens.accent.b, 0.32)
                                            : settingsTokens.border

                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: card.shortcut.recorderHelp + ": " + card.shortcut.recorderText
                    Accessible.onPressAction: recorder.start()

                    function start() {
                        card.shortcut.startRecording()
                        recorder.forceActiveFocus()
                    }

                    // While recording every key goes to the recorder, window shortcuts included.
                    Keys.onShortcutOverride: (event) => { event.accepted = recorder.recording }
                    Keys.onPressed: (event) => {
                        if (recorder.recording) {
                            event.accepted = card.shortcut.handleKey(event.key, event.modifiers, event.nativeScanCode)
                        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                                   || event.key === Qt.Key_Enter) {
                            recorder.start()
                            event.accepted = true
                        }
                    }
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            card.shortcut.stopRecording()
                    }

                    Row {
                        anchors.centerIn: parent
                        spacing: 7

                        ZelkoSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: recorder.recording ? "record.circle" : "keyboard.badge.ellipsis"
                            pointSize: 11
                            color: recorder.recording ? settingsTokens.accent : settingsTokens.secondary
                        }
                        Text {
                            objectName: "recorderText"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, recorder.width - 50)
                            text: card.shortcut.recorderText
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: "monospace"
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: recorder.recording ? settingsTokens.accent
                                                      : Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g,
                                                                settingsTokens.primary.b, 0.88)
                        }
                    }

                    ZelkoFocusRing {
                        cornerRadius: 7
                    }

                    MouseArea {
                        id: recorderMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: recorder.start()
                    }

                    ToolTip {
                        visible: recorderMouse.containsMouse
                        delay: 600
                        text: card.shortcut.recorderHelp
                    }
                }

                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    ZelkoSettingsIconButton {
                        objectName: "clearShortcutButton"
                        symbol: "xmark"
                        kind: "secondary"
                        enabled: card.shortcut.hasShortcut
                        accessibleName: appText.tr("Clear shortcut", appText.revision)
                        tooltip: appText.tr("Clear shortcut", appText.revision)
                        onClicked: card.shortcut.clearShortcut()
                    }
                    ZelkoSettingsIconButton {
                        objectName: "resetShortcutButton"
                        symbol: "arrow.counterclockwise"
                        kind: "secondary"
                        accessibleName: card.shortcut.resetLabel
                        tooltip: card.shortcut.resetLabel
                        onClicked: card.shortcut.resetShortcut()
                    }
                }
            }

            Text {
                objectName: "recorderMessage"
                visible: card.shortcut.recorderMessage !== ""
                width: parent.width
                text: card.shortcut.recorderMessage
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.82)
            }

            Text {
                objectName: "shortcutConflict"
                visible: card.shortcut.conflictMessage !== ""
                width: parent.width
                text: card.shortcut.conflictMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                font.weight: Font.Medium
                color: settingsTokens.orange
            }
        }
    }

    // A click anywhere in the window ends the recording; the click still acts.
    MouseArea {
        parent: card.Window.window ? card.Window.window.contentItem : card
        anchors.fill: parent
        z: 10000
        enabled: card.shortcut.isRecording
        visible: enabled
        onPressed: (mouse) => {
            card.shortcut.handlePointerPress()
            mouse.accepted = false
        }
    }
}
