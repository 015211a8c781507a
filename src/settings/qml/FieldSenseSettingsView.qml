import QtQuick

// The Field Sense section: the feature's card (on/off, the auto-dismiss time, closing on typing,
// the adaptive quieting) and the app filter, which stays editable while Field Sense is off.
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
                objectName: "fieldSenseCard"
                width: parent.width

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Field Sense", appText.revision)
                    subtitle: appText.tr("Open Zelko automatically when a text field receives focus.", appText.revision)
                    symbol: "text.cursor"
                }
                ZelkoSettingsSwitchBlock {
                    objectName: "enableFieldSense"
                    title: appText.tr("Enable Field Sense", appText.revision)
                    subtitle: appText.tr("Open Zelko automatically when you focus a text field.", appText.revision)
                    checked: root.pane.fieldSenseEnabled
                    onSwitched: (on) => root.pane.fieldSenseEnabled = on
                }
                Text {
                    objectName: "waitsForAccessibility"
                    visible: root.pane.waitsForAccessibility
                    width: parent.width
                    text: appText.tr("Field Sense is on and waits for the desktop's accessibility bus to be turned on.", appText.revision)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: settingsTokens.orange
                }
                ZelkoSettingsSliderBlock {
                    objectName: "autoDismiss"
                    title: appText.tr("Auto-dismiss", appText.revision)
                    valueText: appText.duration(root.pane.autoDismissSeconds, appText.revision)
                    from: 1
                    to: 10
                    stepSize: 1
                    value: root.pane.autoDismissSeconds
                    sliderEnabled: root.pane.fieldSenseEnabled
                    minimumText: appText.duration(1, appText.revision)
                    maximumText: appText.duration(10, appText.revision)
                    onMoved: (value) => root.pane.setAutoDismissSliderValue(value)
                }
                ZelkoSettingsSwitchBlock {
                    objectName: "dismissOnTyping"
                    enabled: root.pane.fieldSenseEnabled
                    title: appText.tr("Dismiss when typing starts", appText.revision)
                    subtitle: appText.tr("When enabled, Field Sense closes as soon as typing begins in the focused field.", appText.revision)
                    checked: root.pane.dismissOnTyping
                    onSwitched: (on) => root.pane.dismissOnTyping = on
                }
                Rectangle {
                    objectName: "adaptiveSection"
                    enabled: root.pane.fieldSenseEnabled
                    width: parent.width
                    height: adaptive.height + 20
                    radius: 10
                    color: settingsTokens.elevatedSurface

                    Column {
                        id: adaptive
                        x: 10
                        y: 10
                        width: parent.width - 20
                        spacing: 12

                        Column {
                            width: parent.width
                            spacing: 12
                            opacity: adaptive.parent.enabled ? 1 : 0.55

                            Text {
                                width: parent.width
                                text: appText.tr("Adaptive Opening", appText.revision)
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: settingsTokens.primary
                            }
                            Text {
                                width: parent.width
                                text: appText.tr("When Field Sense opens repeatedly without interaction in the same app, Zelko becomes quieter there for a while. Copying something in that app temporarily makes it more willing to open again.", appText.revision)
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 11
                                color: settingsTokens.secondary
                            }
                        }
                        ZelkoSettingsSliderBlock {
                            objectName: "ignoredOpenings"
                            raised: false
                            titlePixelSize: 12
                            titleWeight: Font.Medium
                            title: appText.tr("Ignored openings", appText.revision)
                            valueText: root.pane.ignoredOpenLimitText
                            from: 1
                            to: 10
                            stepSize: 1
                            value: root.pane.ignoredOpenLimit
                            minimumText: "1x"
                            maximumText: "10x"
                            onMoved: (value) => root.pane.setIgnoredOpenLimitSliderValue(value)
                        }
                        ZelkoSettingsSliderBlock {
                            objectName: "learningWindow"
                            raised: false
                            titlePixelSize: 12
                            titleWeight: Font.Medium
                            title: appText.tr("Count within", appText.revision)
                            valueText: appText.duration(root.pane.learningWindowSeconds, appText.revision)
                            from: 5
                            to: 300
                            stepSize: 5
                            value: root.pane.learningWindowSeconds
                            minimumText: appText.duration(5, appText.revision)
                            maximumText: appText.duration(300, appText.revision)
                            onMoved: (value) => root.pane.setLearningWindowSliderValue(value)
                        }
                        ZelkoSettingsSliderBlock {
                            objectName: "recovery"
                            raised: false
                            titlePixelSize: 12
                            titleWeight: Font.Medium
                            title: appText.tr("Quiet recovery", appText.revision)
                            valueText: appText.duration(root.pane.recoverySeconds, appText.revision)
                            from: 5
                            to: 300
                            stepSize: 5
                            value: root.pane.recoverySeconds
                            minimumText: appText.duration(5, appText.revision)
                            maximumText: appText.duration(300, appText.revision)
                            onMoved: (value) => root.pane.setRecoverySliderValue(value)
                        }
                    }
                }
            }
        }

        ZelkoSettingsEntrance {
            shown: root.pane.appeared
            delay: 60
            offset: 12
            duration: 380
            ZelkoSettingsCard {
                objectName: "appFilterCard"
                width: parent.width
                AppRuleFilterEditor {
                    editor: root.pane.appFilter
                }
            }
        }
    }
}
