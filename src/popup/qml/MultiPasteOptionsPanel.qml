import QtQuick
import QtQuick.Layouts

// How a multi-selection is pasted: as a Paste Stack or all at once with a separator. It draws the
// coordinator's pending request and selection and calls the coordinator; the keys reach the
// coordinator through the popup controller, and the panel follows.
Rectangle {
    id: panel
    property var coordinator
    property var viewState
    property PopupTheme theme
    // The chosen option values, as the coordinator numbers them.
    readonly property int optionPasteStack: 0
    readonly property int optionCustom: 5
    readonly property int entryCount: coordinator ? coordinator.pendingEntryCount : 0
    readonly property int selected: coordinator ? coordinator.selectedOption : -1
    readonly property string separator: coordinator ? coordinator.customSeparator : ""
    readonly property int revision: viewState ? viewState.textRevision : 0
    property int hoveredPreset: -1

    function tr(key) { return viewState.text(key, revision) }

    objectName: "multiPastePanel"
    width: 372
    height: content.implicitHeight + 32
    radius: 14
    color: theme.dark ? Qt.rgba(0.13, 0.14, 0.16, 1) : Qt.rgba(0.97, 0.975, 0.985, 1)
    border.color: theme.alpha(theme.primary, 0.1)

    // Selecting the custom option puts the caret into its field; any other option takes it out.
    Connections {
        target: panel.coordinator
        function onSelectedKeyboardOptionChanged() {
            if (panel.selected === panel.optionCustom)
                customField.forceActiveFocus()
            else if (customField.activeFocus)
                panel.forceActiveFocus()
        }
    }

    // The panel swallows clicks so that they never reach the dimming layer behind it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14

        RowLayout {
            objectName: "multiPasteHeader"
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                implicitWidth: 30
                implicitHeight: 30
                radius: 9
                color: panel.theme.alpha(panel.theme.accent, 0.12)
                PopupSymbol { anchors.centerIn: parent; name: "checklist"; pointSize: 13; color: panel.theme.accent }
                HoverHandler { id: iconHover }
                PopupTooltip {
                    theme: panel.theme
                    text: panel.tr("Multi-paste options")
                    shown: iconHover.hovered
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "multiPasteTitle"
                    Layout.fillWidth: true
                    text: panel.viewState.pluralText("Paste %n selected items", panel.entryCount, panel.revision)
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: panel.theme.label
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: panel.tr("Choose how Zelko should paste this selection")
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: panel.theme.alpha(panel.theme.primary, 0.58)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                objectName: "multiPasteClose"
                implicitWidth: 26
                implicitHeight: 26
                radius: 7
                color: panel.theme.alpha(panel.theme.primary, closeArea.containsMouse ? 0.1 : 0.055)
                Accessible.role: Accessible.Button
                Accessible.name: panel.tr("Close")
                PopupSymbol {
                    anchors.centerIn: parent
                    name: "xmark"
                    pointSize: 12
                    color: panel.theme.alpha(panel.theme.primary, closeArea.containsMouse ? 0.92 : 0.64)
                }
                MouseArea {
                    id: closeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: panel.coordinator.dismissPendingRequest()
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            MultiPasteOptionRow {
                objectName: "pasteStackRow"
                Layout.fillWidth: true
                theme: panel.theme
                symbol: "rectangle.stack.badge.play"
                title: panel.tr("Paste Stack")
                detail: panel.tr("Next item on each Ctrl+V")
                selected: panel.selected === panel.optionPasteStack
                onActivated: panel.coordinator.performPasteStack()
            }

            Rectangle {
                objectName: "separatorSection"
                Layout.fillWidth: true
                implicitHeight: section.implicitHeight + 24
                radius: 10
                color: panel.theme.alpha(panel.theme.primary, 0.05)
                border.color: panel.theme.alpha(panel.theme.primary, 0.08)

                ColumnLayout {
                    id: section
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 9
                        Rectangle {
                            implicitWidth: 26
                            implicitHeight: 26
                            radius: 7
                            color: panel.theme.alpha(panel.theme.primary, 0.05)
                            PopupSymbol {
                                anchors.centerIn: parent
                                name: "list.bullet.clipboard"
                                pointSize: 11
                                color: panel.theme.alpha(panel.theme.primary, 0.82)
                            }
                            HoverHandler { id: sectionIconHover }
                            PopupTooltip {
                                theme: panel.theme
                                text: panel.tr("Paste all selected items")
                                shown: sectionIconHover.hovered
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: panel.tr("Paste all items")
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: panel.theme.label
                        }
                        Rectangle {
                            implicitWidth: countText.implicitWidth + 16
                            implicitHeight: countText.implicitHeight + 8
                            radius: height / 2
                            color: panel.theme.alpha(panel.theme.primary, 0.06)
                            Text {
                                id: countText
                                objectName: "multiPasteCount"
                                anchors.centerIn: parent
                                text: panel.entryCount
                                font.pixelSize: 11
                                font.bold: true
                                color: panel.theme.alpha(panel.theme.primary, 0.58)
                            }
                        }
                    }

                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        rowSpacing: 8
                        columnSpacing: 8
                        Repeater {
                            model: panel.viewState.multiPastePresets(panel.revision)
                            delegate: Rectangle {
                                id: preset
                                required property var modelData
                                readonly property bool hovered: panel.hoveredPreset === modelData.option
                                readonly property bool chosen: panel.selected === modelData.option
                                objectName: "preset_" + modelData.option
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                implicitHeight: presetLabel.implicitHeight + 18
                                radius: 9
                                color: panel.theme.alpha(panel.theme.accent, chosen ? 0.82 : hovered ? 0.72 : 0.1)
                                border.color: panel.theme.alpha(panel.theme.accent, hovered || chosen ? 0.38 : 0.18)
                                Text {
                                    id: presetLabel
                                    anchors.fill: parent
                                    anchors.leftMargin: 11
                                    anchors.rightMargin: 11
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    text: preset.modelData.title
                                    font.pixelSize: 11
                                    font.weight: Font.DemiBold
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 9
                                    elide: Text.ElideRight
                                    color: preset.hovered || preset.chosen ? "white" : panel.theme.accent
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onContainsMouseChanged: panel.hoveredPreset = containsMouse
                                        ? preset.modelData.option
                                        : (panel.hoveredPreset === preset.modelData.option ? -1 : panel.hoveredPreset)
                                    onClicked: panel.coordinator.performPasteAll(preset.modelData.separator)
                                }
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Rectangle {
                            objectName: "customSeparatorFrame"
                            readonly property bool chosen: panel.selected === panel.optionCustom
                            Layout.fillWidth: true
                            implicitHeight: Math.min(58, Math.max(34, customField.contentHeight + 10))
                            radius: 8
                            color: chosen ? panel.theme.alpha(panel.theme.accent, 0.1)
                                          : panel.theme.alpha(panel.theme.primary, 0.045)
                            border.color: chosen || customField.activeFocus
                                          ? panel.theme.alpha(panel.theme.accent, 0.26)
                                          : panel.theme.alpha(panel.theme.primary, 0.06)
                            Flickable {
                                id: customScroller
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                anchors.topMargin: 5
                                anchors.bottomMargin: 5
                                contentHeight: customField.contentHeight
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                TextEdit {
                                    id: customField
                                    objectName: "customSeparatorField"
                                    width: customScroller.width
                                    padding: 4
                                    text: panel.separator
                                    textFormat: TextEdit.PlainText
                                    wrapMode: TextEdit.Wrap
                                    font.pixelSize: 12
                                    font.weight: Font.Medium
                                    color: panel.theme.label
                                    selectByMouse: true
                                    onTextChanged: {
                                        if (!panel.coordinator)
                                            return
                                        if (text !== panel.coordinator.customSeparator)
                                            panel.coordinator.customSeparator = text
                                        else
                                            cursorPosition = length // changed by a key the controller took
                                    }
                                    onActiveFocusChanged: if (activeFocus) panel.coordinator.selectOptionValue(panel.optionCustom)
                                }
                                TapHandler { onTapped: customField.forceActiveFocus() }
                            }
                            Text {
                                objectName: "customSeparatorPlaceholder"
                                visible: panel.separator.length === 0
                                x: 11
                                y: 9
                                text: panel.tr("Custom separator")
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: panel.theme.alpha(panel.theme.primary, 0.38)
                            }
                        }
                        Rectangle {
                            objectName: "customPasteButton"
                            // Dimmed and deaf while there is no separator to paste with.
                            enabled: panel.separator.length > 0
                            implicitWidth: 30
                            implicitHeight: 30
                            radius: 8
                            color: enabled ? panel.theme.alpha(panel.theme.accent, 0.78)
                                           : panel.theme.alpha(panel.theme.primary, 0.06)
                            Accessible.role: Accessible.Button
                            Accessible.name: panel.tr("Paste with custom separator")
                            PopupSymbol {
                                anchors.centerIn: parent
                                name: "arrow.right.doc.on.clipboard"
                                pointSize: 12
                                color: parent.enabled ? "white" : panel.theme.alpha(panel.theme.primary, 0.42)
                            }
                            MouseArea {
                                id: customPasteArea
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: {
                                    panel.coordinator.selectOptionValue(panel.optionCustom)
                                    panel.coordinator.performPasteAll(panel.coordinator.customSeparator)
                                }
                            }
                            PopupTooltip {
                                theme: panel.theme
                                text: panel.tr("Paste with custom separator")
                                shown: customPasteArea.containsMouse
                                // The button sits at the panel's trailing edge: centred, the
                                // bubble would leave the window.
                                alignment: PopupTooltip.Trailing
                            }
                        }
                    }
                }
            }
        }
    }
}
