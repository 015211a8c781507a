import QtQuick

// The Smart Paste section: the feature's card (on/off, holding the original paste, skipping
// pinned entries, the auto-dismiss time) and the programs where it may act.
Item {
    id: root

    required property var pane

    width: parent ? parent.width : 580
    implicitHeight: cards.height + 20
    height: implicitHeight

    Component.onCompleted: root.pane.handleAppear()

    Column {
        id: cards
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 16

        ZelkoSettingsEntrance {
            shown: root.pane.appeared
            delay: 30
            ZelkoSettingsCard {
                objectName: "smartPasteCard"
                width: parent.width

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Smart Paste", appText.revision)
                    subtitle: appText.tr("Choose a history item whenever you press Ctrl+V.", appText.revision)
                    symbol: "wand.and.stars"
                }
                ZelkoSettingsSwitchBlock {
                    objectName: "enableSmartPaste"
                    title: appText.tr("Enable Smart Paste", appText.revision)
                    subtitle: appText.tr("Open Zelko whenever you press Ctrl+V so you can quickly replace the pasted item.", appText.revision)
                    checked: root.pane.smartPasteEnabled
                    onSwitched: (on) => root.pane.smartPasteEnabled = on
                }
                ZelkoSettingsSwitchBlock {
                    objectName: "holdOriginalPaste"
                    enabled: root.pane.smartPasteEnabled
                    title: appText.tr("Hold Original Paste", appText.revision)
                    subtitle: appText.tr("Prevent Ctrl+V from pasting immediately. If you do nothing, Zelko auto-dismisses and pastes the original clipboard item normally.", appText.revision)
                    checked: root.pane.holdOriginalPaste
                    onSwitched: (on) => root.pane.holdOriginalPaste = on
                }
                ZelkoSettingsSwitchBlock {
                    objectName: "skipPinnedItems"
                    enabled: root.pane.smartPasteEnabled
                    title: appText.tr("Skip pinned items", appText.revision)
                    subtitle: appText.tr("Preselect the first recent item instead of a pinned item.", appText.revision)
                    checked: root.pane.skipPinnedItems
                    onSwitched: (on) => root.pane.skipPinnedItems = on
                }
                ZelkoSettingsSliderBlock {
                    objectName: "autoDismiss"
                    title: appText.tr("Auto-dismiss", appText.revision)
                    valueText: appText.duration(root.pane.autoDismissSeconds, appText.revision)
                    from: 1
                    to: 10
                    stepSize: 1
                    value: root.pane.autoDismissSeconds
                    sliderEnabled: root.pane.smartPasteEnabled
                    minimumText: appText.duration(1, appText.revision)
                    maximumText: appText.duration(10, appText.revision)
                    onMoved: (value) => root.pane.setAutoDismissSliderValue(value)
                }
                Text {
                    objectName: "pasteNote"
                    width: parent.width
                    // Named so the note follows the hold setting.
                    text: root.pane.holdOriginalPaste, root.pane.pasteNote(appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.secondary
                }
            }
        }

        ZelkoSettingsEntrance {
            shown: root.pane.appeared
            delay: 60
            offset: 12
            duration: 380
            ZelkoSettingsCard {
                objectName: "triggerAppsCard"
                width: parent.width
                AppRuleFilterEditor {
                    editor: root.pane.appFilter
                }
            }
        }
    }
}
