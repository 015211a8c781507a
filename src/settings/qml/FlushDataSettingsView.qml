import QtQuick
import QtQuick.Controls

// The Flush Data section: one card with the item limit, the retention time and the Cloud
// removal switch. Every value shown is the pane's effective value; the pane clamps what is typed.
Item {
    id: root

    required property var pane
    property bool appeared: false

    width: parent ? parent.width : 580
    implicitHeight: card.height + 20
    height: implicitHeight

    Component.onCompleted: {
        root.pane.normalizeStoredLimits()
        root.appeared = true
    }

    // A whole number in the locale's format; what is typed is read back the same way.
    function formatted(value) {
        return Number(value).toLocaleString(Qt.locale(), "f", 0)
    }
    function parsed(text) {
        let value = NaN
        try {
            value = Number.fromLocaleString(Qt.locale(), text.trim())
        } catch (error) {
            value = parseInt(text.replace(/[^0-9-]/g, ""), 10)
        }
        if (!isFinite(value))
            return null
        // Far beyond any limit, but still a whole number the pane's clamp can take.
        return Math.round(Math.max(-1e12, Math.min(1e12, value)))
    }

    component SectionBox: Rectangle {
        default property alias content: sectionColumn.data
        width: parent.width
        height: sectionColumn.height + 20
        radius: 10
        color: settingsTokens.elevatedSurface

        Column {
            id: sectionColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 10
        }
    }

    component SectionTitle: Text {
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: settingsTokens.primary
    }

    component Caption: Text {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: settingsTokens.secondary
    }

    component NumberField: TextField {
        id: field
        property int value
        signal committed(var number)
        height: 26
        text: root.formatted(value)
        horizontalAlignment: TextInput.AlignLeft
        font.pixelSize: 13
        color: settingsTokens.primary
        opacity: enabled ? 1 : 0.5
        selectByMouse: true
        maximumLength: 16
        background: Rectangle {
            radius: 6
            color: settingsTokens.surface
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? settingsTokens.accent : settingsTokens.border
        }
        onEditingFinished: {
            const number = root.parsed(text)
            if (number !== null)
                committed(number)
            // Back to the stored value, which the pane has clamped.
            text = Qt.binding(() => root.formatted(field.value))
        }
    }

    component CheckRow: Item {
        id: check
        property string title
        property bool checked
        signal toggled(bool on)
        width: box.width + 8 + label.implicitWidth
        height: Math.max(18, label.implicitHeight)
        activeFocusOnTab: true
        Keys.onSpacePressed: check.toggled(!check.checked)
        Accessible.role: Accessible.CheckBox
        Accessible.name: title
        Accessible.checkable: true
        Accessible.checked: checked
        Accessible.onToggleAction: check.toggled(!check.checked)
        Accessible.onPressAction: check.toggled(!check.checked)

        Rectangle {
            id: box
            objectName: "checkBox"
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            radius: 4
            color: check.checked ? settingsTokens.accent : settingsTokens.surface
            border.width: check.checked ? 0 : 1
            border.color: settingsTokens.border
            ZelkoSymbol {
                anchors.centerIn: parent
                visible: check.checked
                name: "checkmark"
                pointSize: 9
                color: "white"
            }
            ZelkoFocusRing {
                cornerRadius: 4
                visible: check.activeFocus
            }
        }
        Text {
            id: label
            x: box.width + 8
            anchors.verticalCenter: parent.verticalCenter
            text: check.title
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: settingsTokens.primary
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: check.toggled(!check.checked)
        }
    }

    ZelkoSettingsEntrance {
        x: 10
        y: 10
        width: parent.width - 20
        shown: root.appeared
        delay: 30

        ZelkoSettingsCard {
            id: card
            objectName: "retentionCard"
            width: parent.width

            Column {
                width: parent.width
                spacing: 16

                ZelkoSettingsCardHeader {
                    objectName: "retentionHeader"
                    width: parent.width
                    title: appText.tr("Retention policy", appText.revision)
                    subtitle: root.pane.summary
                    symbol: "externaldrive.badge.timemachine"
                }

                SectionBox {
                    objectName: "itemLimitSection"

                    SectionTitle {
                        text: appText.tr("Max saved items", appText.revision)
                    }
                    Row {
                        spacing: 12

                        Column {
                            spacing: 6
                            Text {
                                text: appText.tr("Items limit", appText.revision)
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                color: settingsTokens.secondary
                            }
                            NumberField {
                                objectName: "maxItemsField"
                                width: 120
                                value: root.pane.maxItems
                                enabled: !root.pane.unlimitedItems
                                Accessible.name: appText.tr("Items limit", appText.revision)
                                onCommitted: (number) => root.pane.setMaxItems(number)
                            }
                        }
                        Column {
                            spacing: 6
                            Text {
                                text: appText.tr("Allowed range", appText.revision)
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                color: settingsTokens.secondary
                            }
                            Rectangle {
                                width: rangeText.implicitWidth + 20
                                height: Math.max(26, rangeText.implicitHeight + 16)
                                radius: 10
                                color: settingsTokens.surface
                                Text {
                                    id: rangeText
                                    objectName: "allowedRangeText"
                                    anchors.centerIn: parent
                                    text: root.pane.allowedRangeText
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: settingsTokens.primary
                                    opacity: 0.88
                                }
                            }
                        }
                    }
                    CheckRow {
                        objectName: "unlimitedItemsCheck"
                        title: appText.tr("No item limit", appText.revision)
                        checked: root.pane.unlimitedItems
                        onToggled: (on) => root.pane.unlimitedItems = on
                    }
                    Caption {
                        objectName: "itemsCaption"
                        text: root.pane.itemsCaption
                    }
                }

                SectionBox {
                    objectName: "retentionTimeSection"

                    SectionTitle {
                        text: appText.tr("Retention time", appText.revision)
                    }
                    Row {
                        spacing: 10

                        NumberField {
                            objectName: "maxAgeField"
                            width: 88
                            anchors.verticalCenter: parent.verticalCenter
                            value: root.pane.maxAgeValue
                            enabled: !root.pane.keepForever
                            Accessible.name: appText.tr("Retention time", appText.revision)
                            onCommitted: (number) => root.pane.setMaxAgeValue(number)
                        }
                        ZelkoSettingsSegmentedControl {
                            objectName: "ageUnitPicker"
                            width: 240
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: !root.pane.keepForever
                            accessibleName: appText.tr("Unit", appText.revision)
                            options: root.pane.unitTitles.map((title, index) => ({ value: index, title: title }))
                            current: root.pane.ageUnit
                            onPicked: (value) => root.pane.setAgeUnit(value)
                        }
                    }
                    CheckRow {
                        objectName: "keepForeverCheck"
                        title: appText.tr("Keep items forever", appText.revision)
                        checked: root.pane.keepForever
                        onToggled: (on) => root.pane.keepForever = on
                    }
                    Caption {
                        objectName: "ageCaption"
                        text: root.pane.ageCaption
                    }
                }

                ZelkoSettingsRowGroup {
                    width: parent.width

                    ZelkoSettingsToggleRow {
                        objectName: "deletesFromCloudRow"
                        title: appText.tr("Also remove from Zelko Cloud", appText.revision)
                        subtitle: appText.tr("Only with Full Sync. Your other devices lose those items too, even if they keep a longer history.", appText.revision)
                        symbol: "icloud.slash"
                        checked: root.pane.deletesFromCloud
                        onSwitched: (on) => root.pane.deletesFromCloud = on
                    }
                }
            }
        }
    }
}
