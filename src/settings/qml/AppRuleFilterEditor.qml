import QtQuick
import QtQuick.Controls
import Zelko.Native 1.0

// The editor of one app filter: the header with the add button, the mode, the applications
// with a switch and a remove button each (or the empty state), and the status line. Everything
// comes from and goes to `editor` (AppRuleFilterEditor), which the hosting pane made.
Column {
    id: root

    required property var editor

    width: parent ? parent.width : implicitWidth
    spacing: 16
    enabled: editor.enabled
    opacity: enabled ? 1 : 0.55

    ZelkoSettingsCardHeader {
        objectName: "appRuleHeader"
        width: parent.width
        title: root.editor.title
        subtitle: root.editor.modeDescription
        symbol: "app.badge.checkmark"

        ZelkoSettingsIconButton {
            objectName: "addAppButton"
            symbol: "plus"
            kind: "primary"
            accessibleName: root.editor.addButtonTitle
            tooltip: root.editor.addButtonTitle
            onClicked: picker.openPicker()
        }
    }

    ZelkoSettingsSegmentedControl {
        objectName: "filterModePicker"
        width: parent.width
        options: root.editor.modeOptions
        current: root.editor.mode
        accessibleName: appText.tr("Filter mode", appText.revision)
        onPicked: (value) => root.editor.setMode(value)
    }

    Column {
        width: parent.width
        spacing: 10

        Rectangle {
            objectName: "ruleList"
            visible: root.editor.rules.length > 0
            width: parent.width
            height: ruleColumn.height
            radius: 12
            color: settingsTokens.elevatedSurface

            Column {
                id: ruleColumn
                width: parent.width

                Repeater {
                    model: root.editor.rules

                    Item {
                        id: ruleRow
                        required property var modelData
                        required property int index
                        objectName: "rule_" + modelData.bundleIdentifier
                        width: ruleColumn.width
                        height: 46 + (divider.visible ? 1 : 0)

                        AppIcon {
                            x: 12
                            y: 9
                            width: 28
                            height: 28
                            iconName: ruleRow.modelData.iconName
                            fallbackColor: settingsTokens.secondary
                        }

                        Column {
                            x: 52
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: divider.visible ? -0.5 : 0
                            width: removeButton.x - 12 - x - ruleSwitch.width - 12
                            spacing: 2

                            Text {
                                objectName: "ruleName"
                                width: parent.width
                                text: ruleRow.modelData.displayName
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                color: settingsTokens.primary
                            }
                            Text {
                                width: parent.width
                                text: ruleRow.modelData.bundleIdentifier
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                maximumLineCount: 1
                                font.pixelSize: 11
                                color: settingsTokens.secondary
                            }
                        }

                        ZelkoSettingsSwitch {
                            id: ruleSwitch
                            objectName: "ruleSwitch"
                            anchors.right: removeButton.left
                            anchors.rightMargin: 12
                            y: (46 - height) / 2
                            checked: ruleRow.modelData.isEnabled
                            accessibleName: ruleRow.modelData.displayName
                            onSwitched: (on) => root.editor.setRuleEnabled(ruleRow.modelData.bundleIdentifier, on)
                        }

                        ZelkoSettingsIconButton {
                            id: removeButton
                            objectName: "removeRuleButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            y: (46 - height) / 2
                            symbol: "minus"
                            kind: "destructive"
                            accessibleName: ruleRow.modelData.removeLabel
                            tooltip: appText.tr("Remove app", appText.revision)
                            onClicked: root.editor.removeRule(ruleRow.modelData.bundleIdentifier)
                        }

                        Rectangle {
                            id: divider
                            visible: ruleRow.index < root.editor.rules.length - 1
                            x: 52
                            y: 46
                            width: parent.width - 52
                            height: 1
                            color: settingsTokens.divider
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "emptyState"
            visible: root.editor.rules.length === 0
            width: parent.width
            height: emptyColumn.height + 36
            radius: 12
            color: settingsTokens.elevatedSurface

            Column {
                id: emptyColumn
                y: 18
                x: 16
                width: parent.width - 32
                spacing: 8

                ZelkoSymbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "macwindow.badge.plus"
                    pointSize: 24
                    color: settingsTokens.secondary
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.editor.emptyTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: settingsTokens.primary
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 320)
                    horizontalAlignment: Text.AlignHCenter
                    text: root.editor.emptyDescription
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
            }
        }

        Text {
            objectName: "ruleStatus"
            visible: root.editor.statusMessage !== ""
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.editor.statusMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: settingsTokens.secondary
        }
    }

    AppPickerPopup {
        id: picker
        editor: root.editor
    }
}
