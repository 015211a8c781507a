import QtQuick
import QtQuick.Controls
import QtQuick.Window

// The settings window's content: the sidebar with the account button at its foot, and the
// detail column with a header bar over the selected section's pane.
Item {
    id: root

    readonly property color accent: settingsTokens.accent
    readonly property color primary: settingsTokens.primary

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }

    function rowFill(section) {
        // Named so the binding follows selection, hover and appearance.
        return settingsView.selection, settingsView.hoveredSection,
                settingsView.rowFill(section, accent, primary, settingsTokens.dark)
    }

    Component.onCompleted: settingsView.appeared()

    // A soft glow of the accent at the top-right corner.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 1.0; color: withAlpha(root.accent, settingsTokens.dark ? 0.10 : 0.07) }
        }
    }

    Rectangle {
        id: sidebar
        objectName: "sidebar"
        width: 230
        height: parent.height
        color: withAlpha(settingsTokens.surface, 0.52)

        Column {
            id: sidebarList
            objectName: "sidebarList"
            anchors.top: parent.top
            anchors.topMargin: 38
            x: 10
            width: parent.width - 20
            spacing: 8

            Repeater {
                model: settingsView.sidebarRows

                Rectangle {
                    id: row
                    required property var modelData
                    readonly property int section: modelData.section
                    readonly property bool selected: settingsView.selection === section
                    objectName: "sidebarRow_" + section
                    width: sidebarList.width
                    height: 32
                    radius: 9
                    color: root.rowFill(section)

                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title
                    Accessible.selected: selected
                    Accessible.onPressAction: settingsView.select(row.section)

                    activeFocusOnTab: true
                    Keys.onSpacePressed: settingsView.select(row.section)
                    Keys.onReturnPressed: settingsView.select(row.section)
                    Keys.onEnterPressed: settingsView.select(row.section)

                    ZelkoFocusRing {
                        cornerRadius: 9
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        width: parent.width - 16
                        spacing: 8

                        ZelkoSymbol {
                            width: 18
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.modelData.symbol
                            pointSize: 13
                            color: row.selected ? root.accent : root.primary
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 26 - (dot.visible ? dot.width + 6 : 0)
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13
                            font.weight: row.selected ? Font.DemiBold : Font.Medium
                            color: root.primary
                        }
                        NewFeatureDot {
                            id: dot
                            anchors.verticalCenter: parent.verticalCenter
                            visible: settingsView.newFeatureRevision >= 0 && settingsView.hasNewFeature(row.section)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: settingsView.hoverEntered(row.section)
                        onExited: settingsView.hoverExited(row.section)
                        onClicked: settingsView.select(row.section)
                    }
                }
            }
        }

        Column {
            anchors.bottom: parent.bottom
            width: parent.width

            Rectangle {
                x: 10
                width: parent.width - 20
                height: 1
                color: settingsTokens.divider
            }

            Item {
                width: parent.width
                height: accountButton.height + 16

                Rectangle {
                    id: accountButton
                    objectName: "accountButton"
                    readonly property int section: settingsView.accountSection
                    x: 8
                    y: 8
                    width: parent.width - 16
                    height: Math.max(38, accountLabel.implicitHeight + 8)
                    radius: 9
                    color: root.rowFill(section)

                    Accessible.role: Accessible.Button
                    Accessible.name: settingsView.accountHeaderAccessibilityLabel
                    Accessible.onPressAction: settingsView.select(accountButton.section)

                    activeFocusOnTab: true
                    Keys.onSpacePressed: settingsView.select(accountButton.section)
                    Keys.onReturnPressed: settingsView.select(accountButton.section)
                    Keys.onEnterPressed: settingsView.select(accountButton.section)

                    ZelkoFocusRing {
                        cornerRadius: 9
                    }

                    Row {
                        id: accountLabel
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        width: parent.width - 16
                        spacing: 10

                        ZelkoSymbol {
                            width: 20
                            anchors.verticalCenter: parent.verticalCenter
                            name: settingsView.accountHeaderSymbol
                            pointSize: 16
                            color: root.primary
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 30 - (accountDot.visible ? accountDot.width + 10 : 0)
                            spacing: 1

                            Text {
                                objectName: "accountHeaderTitle"
                                width: parent.width
                                text: settingsView.accountHeaderTitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 10
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: root.primary
                            }
                            Text {
                                objectName: "accountHeaderSubtitle"
                                visible: settingsView.hasAccountHeaderSubtitle
                                width: parent.width
                                text: settingsView.accountHeaderSubtitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                font.pixelSize: 10
                                color: settingsTokens.secondary
                            }
                        }
                        NewFeatureDot {
                            id: accountDot
                            anchors.verticalCenter: parent.verticalCenter
                            visible: settingsView.newFeatureRevision >= 0
                                     && settingsView.hasNewFeature(accountButton.section)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: settingsView.select(accountButton.section)
                    }
                }
            }
        }
    }

    Item {
        id: detail
        objectName: "detailColumn"
        x: sidebar.width
        width: parent.width - sidebar.width
        height: parent.height

        Rectangle {
            anchors.fill: parent
            color: withAlpha(settingsTokens.surface, 0.68)
        }

        Flickable {
            id: scroll
            objectName: "detailScroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: detailContent.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onContentYChanged: settingsView.handleDetailScrollOffset(-contentY)

            ScrollBar.vertical: ScrollBar {
                policy: scroll.contentHeight > scroll.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            Column {
                id: detailContent
                x: 6
                width: scroll.width - 12

                // Keeps the pane clear of the header bar.
                Item {
                    width: parent.width
                    height: 48
                }

                Loader {
                    id: pane
                    objectName: "pane"
                    width: parent.width
                    opacity: status === Loader.Ready ? 1 : 0

                    // Panes take their C++ side, when they have one, as the required property
                    // `pane`; a section whose pane is not built shows nothing.
                    function reload() {
                        if (settingsView.paneObject)
                            setSource(settingsView.paneSource, { pane: settingsView.paneObject })
                        else
                            setSource(settingsView.paneSource)
                    }

                    Component.onCompleted: reload()

                    Connections {
                        target: settingsView
                        function onPaneObjectChanged() {
                            pane.reload()
                        }
                    }

                    Behavior on opacity {
                        NumberAnimation { duration: 380; easing.type: Easing.OutCubic }
                    }
                }

                Item {
                    width: parent.width
                    height: 20
                }
            }
        }

        Rectangle {
            id: header
            objectName: "detailHeader"
            width: parent.width
            height: 48
            // Opaque: without a blur behind it, the pane's text would show through.
            color: settingsTokens.surface
            z: 1

            Rectangle {
                anchors.fill: parent
                color: withAlpha(settingsTokens.elevatedSurface, 0.34)
                opacity: settingsView.isDetailScrolled ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                spacing: 8

                ZelkoSettingsIconTile {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: settingsView.selectionSymbol
                    tint: root.accent
                }
                Text {
                    objectName: "detailTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: settingsView.selectionTitle
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: root.primary
                }
            }

            // The shadow the lifted bar casts on the content.
            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: 4
                opacity: settingsView.isDetailScrolled ? 1 : 0
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.16) }
                    GradientStop { position: 1.0; color: "transparent" }
                }
                Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }
            }

            Rectangle {
                objectName: "detailHairline"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: settingsTokens.divider
                opacity: settingsView.isDetailScrolled ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }
            }
        }
    }

    // The line between the sidebar and the detail column.
    Rectangle {
        x: 230
        width: 1
        height: parent.height
        color: settingsTokens.divider
    }

    SettingsToastOverlay {
        objectName: "toastOverlay"
        toastCenter: settingsToasts
        topPadding: 50
    }

    Connections {
        target: settingsView
        function onScrollToTopRequested() {
            scroll.contentY = 0
        }
    }

    // A control reached with Tab is scrolled into view, clear of the header bar.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.window ? root.Window.window.activeFocusItem : null
            let ancestor = item ? item.parent : null
            while (ancestor && ancestor !== detailContent)
                ancestor = ancestor.parent
            if (!ancestor)
                return
            const top = item.mapToItem(detailContent, 0, 0).y
            const bottom = top + item.height
            const visibleTop = scroll.contentY + header.height + 8
            const visibleBottom = scroll.contentY + scroll.height - 8
            const limit = Math.max(0, scroll.contentHeight - scroll.height)
            if (top < visibleTop)
                scroll.contentY = Math.max(0, top - header.height - 8)
            else if (bottom > visibleBottom)
                scroll.contentY = Math.min(limit, bottom - scroll.height + 8)
        }
    }
}
