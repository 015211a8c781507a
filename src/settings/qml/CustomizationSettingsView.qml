import QtQuick

// The Customization section: the History Cards card above the popup size and position cards.
Item {
    id: root

    required property var pane
    property bool appeared: false

    width: parent ? parent.width : 580
    implicitHeight: cards.height + 20
    height: implicitHeight

    Component.onCompleted: {
        root.pane.appear()
        root.appeared = true
    }

    // The whole row flips its setting, as its switch does.
    component DetailRow: Item {
        id: detail
        property alias title: row.title
        property alias subtitle: row.subtitle
        property alias symbol: row.symbol
        property bool checked
        signal switched(bool on)
        width: parent.width
        height: row.implicitHeight

        MouseArea {
            objectName: "rowClickArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: detail.switched(!detail.checked)
        }
        ZelkoSettingsToggleRow {
            id: row
            objectName: "toggleRow"
            width: parent.width
            checked: detail.checked
            onSwitched: (on) => detail.switched(on)
        }
    }

    Column {
        id: cards
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 16

        ZelkoSettingsEntrance {
            shown: root.appeared
            delay: 30

            ZelkoSettingsCard {
                id: historyCard
                objectName: "historyCardsCard"
                width: parent.width

                Column {
                    width: parent.width
                    spacing: 16

                    ZelkoSettingsCardHeader {
                        width: parent.width
                        title: appText.tr("History Cards", appText.revision)
                        subtitle: appText.tr("Choose which details appear on each clipboard card.", appText.revision)
                        symbol: "rectangle.stack"
                    }

                    ZelkoSettingsRowGroup {
                        objectName: "detailsPanel"
                        width: parent.width

                        DetailRow {
                            objectName: "timestampRow"
                            title: appText.tr("Paste date", appText.revision)
                            subtitle: appText.tr("Show when each item was copied.", appText.revision)
                            symbol: "calendar"
                            checked: root.pane.showsTimestamp
                            onSwitched: (on) => root.pane.showsTimestamp = on
                        }
                        ZelkoSettingsRowDivider {}
                        DetailRow {
                            objectName: "sourceAppRow"
                            title: appText.tr("Source app", appText.revision)
                            subtitle: appText.tr("Show the app that created the item.", appText.revision)
                            symbol: "app.dashed"
                            checked: root.pane.showsSourceApp
                            onSwitched: (on) => root.pane.showsSourceApp = on
                        }
                        ZelkoSettingsRowDivider {}
                        DetailRow {
                            objectName: "categoryIconRow"
                            title: appText.tr("Category icon", appText.revision)
                            subtitle: appText.tr("Show the visual type marker on the left.", appText.revision)
                            symbol: "square.grid.2x2"
                            checked: root.pane.showsCategoryIcon
                            onSwitched: (on) => root.pane.showsCategoryIcon = on
                        }
                    }

                    Rectangle {
                        objectName: "textPreviewPanel"
                        width: parent.width
                        height: previewColumn.height + 18
                        radius: 10
                        color: settingsTokens.elevatedSurface

                        Column {
                            id: previewColumn
                            x: 10
                            y: 9
                            width: parent.width - 20
                            spacing: 10

                            Item {
                                width: parent.width
                                height: Math.max(headingColumn.height, valueLabel.height)

                                Column {
                                    id: headingColumn
                                    width: parent.width - valueLabel.width - 12
                                    spacing: 3

                                    Text {
                                        text: appText.tr("Text preview", appText.revision)
                                        textFormat: Text.PlainText
                                        font.pixelSize: 13
                                        font.weight: Font.DemiBold
                                        color: settingsTokens.primary
                                    }
                                    Text {
                                        objectName: "lineLimitCaption"
                                        width: parent.width
                                        text: root.pane.lineLimitDescription
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 11
                                        color: settingsTokens.secondary
                                    }
                                }

                                Rectangle {
                                    id: valueLabel
                                    anchors.right: parent.right
                                    width: lineCount.implicitWidth + 14
                                    height: lineCount.implicitHeight + 6
                                    radius: height / 2
                                    color: settingsTokens.surface

                                    Text {
                                        id: lineCount
                                        objectName: "lineCountText"
                                        anchors.centerIn: parent
                                        text: root.pane.lineCountText
                                        textFormat: Text.PlainText
                                        font.pixelSize: 11
                                        font.weight: Font.Medium
                                        font.family: "monospace"
                                        color: settingsTokens.secondary
                                    }
                                }
                            }

                            Row {
                                id: buttons
                                width: parent.width
                                spacing: 6

                                Repeater {
                                    model: 5

                                    Rectangle {
                                        id: lineButton
                                        required property int index
                                        readonly property int lines: index + 1
                                        readonly property bool selected: root.pane.textLineLimit === lines
                                        objectName: "lineLimitButton_" + lines
                                        width: (buttons.width - 4 * buttons.spacing) / 5
                                        height: 30
                                        radius: 8
                                        color: selected
                                               ? Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.88)
                                               : settingsTokens.surface
                                        border.width: selected ? 1 : 0
                                        border.color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.22)

                                        activeFocusOnTab: true
                                        Keys.onSpacePressed: root.pane.textLineLimit = lines
                                        Keys.onReturnPressed: root.pane.textLineLimit = lines
                                        Keys.onEnterPressed: root.pane.textLineLimit = lines
                                        Accessible.role: Accessible.RadioButton
                                        Accessible.name: lineCountLabel.text
                                        Accessible.checked: selected
                                        Accessible.onPressAction: root.pane.textLineLimit = lines

                                        Text {
                                            id: lineCountLabel
                                            anchors.centerIn: parent
                                            text: Number(lineButton.lines).toLocaleString(Qt.locale(), "f", 0)
                                            textFormat: Text.PlainText
                                            font.pixelSize: 12
                                            font.weight: Font.DemiBold
                                            color: lineButton.selected ? "white" : settingsTokens.primary
                                        }

                                        ZelkoFocusRing {
                                            cornerRadius: 8
                                        }

                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: root.pane.textLineLimit = lineButton.lines
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        PopupConfigurationSettingsView {
            objectName: "popupConfiguration"
            width: parent.width
            configuration: root.pane.popupConfiguration
            appeared: root.appeared
        }
    }
}
