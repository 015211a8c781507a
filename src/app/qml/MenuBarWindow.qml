import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelko.Native 1.0

// The small window of the tray icon: why copies are not being saved when they are not, a running
// Paste Stack and three commands. It closes when it
// loses focus.
Window {
    id: window
    objectName: "menuBarWindow"
    // Wide enough for the longest command in any language.
    width: Math.max(250, column.implicitWidth + 12)
    height: column.implicitHeight + 12
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    // Where no compositing manager runs, the window is cut to its frame's rounded corners.
    readonly property real cornerRadius: 10

    onActiveChanged: if (!active) window.hide()

    Shortcut {
        sequence: "Ctrl+H"
        onActivated: menuBar.showClipboardHistory()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: menuBar.quit()
    }
    Shortcut {
        sequence: "Escape"
        onActivated: window.hide()
    }

    Rectangle {
        anchors.fill: parent
        radius: window.cornerRadius
        color: settingsTokens.surface
        border.width: 1
        border.color: settingsTokens.border
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 6
        spacing: 8

        ColumnLayout {
            objectName: "savingNotice"
            visible: menuBar.savingNotice.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 6
            spacing: 6

            RowLayout {
                spacing: 8
                SymbolPainter {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    Layout.alignment: Qt.AlignTop
                    name: "lock.fill"
                    color: settingsTokens.primary
                }
                Text {
                    objectName: "savingNoticeText"
                    Layout.fillWidth: true
                    Layout.maximumWidth: 260
                    text: menuBar.savingNotice.length > 0 ? appText.tr(menuBar.savingNotice, appText.revision) : ""
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: settingsTokens.primary
                }
            }
            MenuBarCommandRow {
                objectName: "savingNoticeAction"
                Layout.fillWidth: true
                itemSpacing: 8
                symbol: "lock.open.fill"
                title: menuBar.savingNoticeAction.length > 0 ? appText.tr(menuBar.savingNoticeAction, appText.revision) : ""
                onTriggered: menuBar.runSavingNoticeAction()
            }
            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: settingsTokens.divider
            }
        }

        ColumnLayout {
            objectName: "pasteStackSection"
            visible: menuBar.pasteStackSectionVisible
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 6
            spacing: 8

            RowLayout {
                spacing: 8
                SymbolPainter {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "rectangle.stack.badge.play"
                    color: brand.accent
                }
                ColumnLayout {
                    spacing: 1
                    Text {
                        text: appText.tr("Paste Stack", appText.revision)
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: settingsTokens.primary
                    }
                    Text {
                        objectName: "remainingText"
                        text: menuBar.remainingText
                        font.pixelSize: 10
                        color: settingsTokens.secondary
                    }
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "countText"
                    text: menuBar.countText
                    font.pixelSize: 12
                    font.bold: true
                    font.family: "monospace"
                    color: brand.accent
                }
            }

            MenuBarCommandRow {
                objectName: "queueToggle"
                visible: menuBar.queueTitles.length > 0
                Layout.fillWidth: true
                itemSpacing: 8
                symbol: menuBar.queueVisible ? "list.bullet.rectangle.fill" : "list.bullet.rectangle"
                title: menuBar.queueVisible ? appText.tr("Hide Paste Order", appText.revision)
                                            : appText.tr("Show Paste Order", appText.revision)
                onTriggered: menuBar.togglePasteStackQueue()
            }

            ColumnLayout {
                objectName: "queueList"
                visible: menuBar.queueTitles.length > 0 && menuBar.queueVisible
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: menuBar.queueTitles
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: queueRow.implicitHeight + 10
                        radius: 7
                        color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b, 0.045)
                        RowLayout {
                            id: queueRow
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 7
                            Text {
                                Layout.preferredWidth: 16
                                Layout.alignment: Qt.AlignTop
                                horizontalAlignment: Text.AlignRight
                                text: index + 1
                                font.pixelSize: 10
                                font.bold: true
                                font.family: "monospace"
                                color: brand.accent
                            }
                            Text {
                                Layout.fillWidth: true
                                text: modelData
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.pixelSize: 10
                                font.weight: Font.Medium
                                color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b, 0.82)
                            }
                        }
                    }
                }
            }

            MenuBarCommandRow {
                objectName: "cancelPasteStack"
                Layout.fillWidth: true
                itemSpacing: 8
                symbol: "xmark.circle"
                title: appText.tr("Cancel Paste Stack", appText.revision)
                onTriggered: menuBar.cancelPasteStack()
            }

            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: settingsTokens.divider
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            MenuBarCommandRow {
                objectName: "showClipboardHistory"
                Layout.fillWidth: true
                symbol: "clock.arrow.circlepath"
                title: appText.tr("Show Clipboard History", appText.revision)
                onTriggered: menuBar.showClipboardHistory()
            }
            MenuBarCommandRow {
                objectName: "preferences"
                Layout.fillWidth: true
                symbol: "gearshape"
                title: appText.tr("Preferences", appText.revision)
                onTriggered: menuBar.openSettings()
            }
            MenuBarCommandRow {
                objectName: "quit"
                Layout.fillWidth: true
                symbol: "power"
                title: appText.tr("Quit", appText.revision)
                onTriggered: menuBar.quit()
            }
        }
    }
}
