import QtQuick

// The Floating Paste section: on/off, how long the floating window stays, and whether Esc
// closes it. A row's new-feature dot is marked read a moment after it shows.
Item {
    id: root

    required property var pane

    width: parent ? parent.width : 580
    implicitHeight: cards.height + 20
    height: implicitHeight

    Component.onCompleted: root.pane.handleAppear()

    // The dot of one row's feature; it tells the pane when it comes and goes.
    component FeatureDot: NewFeatureDot {
        id: dot
        property string feature
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: root.pane.isNew(feature, root.pane.newFeatureRevision)
        onVisibleChanged: {
            if (visible)
                root.pane.dotShown(feature)
            else
                root.pane.dotHidden(feature)
        }
        Component.onCompleted: {
            if (visible)
                root.pane.dotShown(feature)
        }
        // The pane may be gone first, when the section is left.
        Component.onDestruction: {
            if (root.pane)
                root.pane.dotHidden(feature)
        }
    }

    Column {
        id: cards
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 16

        ZelkoSettingsEntrance {
            shown: root.pane.appeared
            delay: 30
            duration: 380
            ZelkoSettingsCard {
                objectName: "floatingPasteCard"
                width: parent.width

                ZelkoSettingsCardHeader {
                    width: parent.width
                    title: appText.tr("Floating Paste", appText.revision)
                    subtitle: appText.tr("Keep the latest copied item ready in a compact window.", appText.revision)
                    symbol: "macwindow"
                }
                ZelkoSettingsSwitchBlock {
                    objectName: "enableFloatingPaste"
                    title: appText.tr("Enable Floating Paste", appText.revision)
                    subtitle: appText.tr("Show a compact floating window with the latest copied item.", appText.revision)
                    checked: root.pane.floatingPasteEnabled
                    onSwitched: (on) => root.pane.floatingPasteEnabled = on

                    FeatureDot {
                        objectName: "dot_floatingPasteEnabled"
                        feature: "floatingPasteEnabled"
                    }
                }
                ZelkoSettingsSliderBlock {
                    objectName: "visibleTime"
                    title: appText.tr("Visible time", appText.revision)
                    valueText: appText.duration(root.pane.visibleSeconds, appText.revision)
                    from: 1
                    to: 60
                    stepSize: 1
                    value: root.pane.visibleSeconds
                    sliderEnabled: root.pane.floatingPasteEnabled
                    minimumText: appText.duration(1, appText.revision)
                    maximumText: appText.duration(60, appText.revision)
                    onMoved: (value) => root.pane.setVisibleSecondsSliderValue(value)

                    FeatureDot {
                        objectName: "dot_floatingPasteVisibleTime"
                        feature: "floatingPasteVisibleTime"
                    }
                }
                ZelkoSettingsSwitchBlock {
                    objectName: "dismissWithEscape"
                    enabled: root.pane.floatingPasteEnabled
                    title: appText.tr("Dismiss with Esc", appText.revision)
                    subtitle: appText.tr("Close the floating window when Esc is pressed.", appText.revision)
                    checked: root.pane.dismissesWithEscape
                    onSwitched: (on) => root.pane.dismissesWithEscape = on

                    FeatureDot {
                        objectName: "dot_floatingPasteDismissWithEscape"
                        feature: "floatingPasteDismissWithEscape"
                    }
                }
            }
        }
    }
}
