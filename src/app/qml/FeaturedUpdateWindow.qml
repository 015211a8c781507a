import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelko.Native 1.0

// The "what's new" panel: the announcement, the three devices, the tutorial steps that advance
// by themselves, and the ways out. The steps and the dismissal live in `featuredUpdate.view`.
Window {
    id: window
    objectName: "featuredUpdateWindow"
    width: 760
    height: 620
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "transparent"
    // Where no compositing manager runs, the window is cut to its frame's rounded corners.
    readonly property real cornerRadius: 24

    readonly property bool dark: brand.dark
    readonly property var view: featuredUpdate.view
    readonly property color quietFill: dark ? Qt.rgba(1, 1, 1, 0.052) : Qt.rgba(0, 0, 0, 0.045)
    readonly property color quietStroke: dark ? Qt.rgba(1, 1, 1, 0.085) : Qt.rgba(0, 0, 0, 0.09)
    readonly property color chipFill: dark ? Qt.rgba(1, 1, 1, 0.075) : "white"
    readonly property var steps: [
        { title: "Sign in", detail: "Use the same Zelko Account on every device.", symbol: "person.crop.circle" },
        { title: "Enable Cloud", detail: "Turn on Cloud sync across your devices.", symbol: "lock.shield" },
        { title: "Keep moving",
          detail: "Add text on iPhone or copy on your computer. Zelko brings it to your other devices.",
          symbol: "arrow.triangle.2.circlepath" }
    ]
    // Redrawn while the panel shows, for the progress lines.
    property real clockTick: 0

    function accent(alpha) { return Qt.rgba(brand.accent.r, brand.accent.g, brand.accent.b, alpha) }
    function primary(alpha) {
        return Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b, alpha)
    }

    Component.onCompleted: view.handleAppear()
    Timer {
        interval: 16
        repeat: true
        running: window.visible && !window.view.isDismissing
        onTriggered: window.clockTick += 1
    }

    // Every block enters and leaves the same way, each after its own delay.
    component Entrance: Item {
        property real delay: 0
        property real drop: 9
        opacity: window.view.appeared ? 1 : 0
        scale: window.view.appeared ? 1 : 0.985
        transform: Translate { y: window.view.appeared ? 0 : drop; Behavior on y { NumberAnimation { duration: 300 } } }
        Behavior on opacity { SequentialAnimation {
            PauseAnimation { duration: window.view.appeared ? delay * 1000 : 0 }
            NumberAnimation { duration: window.view.appeared ? 400 : 180; easing.type: Easing.OutCubic } } }
        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    }

    component DeviceTile: ColumnLayout {
        property string label
        property string symbol
        property bool active
        spacing: 9
        Layout.preferredWidth: 116
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 76
            implicitHeight: 76
            radius: 38
            color: active ? window.accent(0.11) : window.quietFill
            border.width: 1
            border.color: active ? window.accent(0.2) : window.quietStroke
            scale: active ? 1.025 : 1
            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
            SymbolPainter {
                anchors.centerIn: parent
                width: 28
                height: 28
                name: symbol
                color: active ? brand.accent : window.primary(0.66)
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: appText.tr(label, appText.revision)
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: settingsTokens.primary
        }
    }

    component Connector: RowLayout {
        spacing: 5
        Rectangle { implicitWidth: 38; implicitHeight: 1; color: window.accent(0.28) }
        SymbolPainter { Layout.preferredWidth: 9; Layout.preferredHeight: 9; name: "arrow.right"; color: window.accent(0.72) }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: window.cornerRadius
        clip: true
        border.width: 1
        border.color: window.primary(window.dark ? 0.14 : 0.12)
        gradient: Gradient {
            GradientStop { position: 0; color: brand.gradient("promotional", window.dark)[0] }
            GradientStop { position: 1; color: brand.gradient("promotional", window.dark)[1] }
        }
        DragHandler {
            target: null
            onActiveChanged: if (active) window.startSystemMove()
        }
        ZelkoGlow {
            diameter: 430
            radius: 88
            color: brand.accent
            glowOpacity: window.dark ? 0.17 : 0.11
            x: frame.width / 2 - width / 2
            y: frame.height / 2 - 185 - height / 2
            opacity: window.view.appeared ? 1 : 0.45
            scale: window.view.appeared ? 1.06 : 0.9
            Behavior on opacity { NumberAnimation { duration: 850; easing.type: Easing.OutCubic } }
            Behavior on scale { NumberAnimation { duration: 850; easing.type: Easing.OutCubic } }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 38
            anchors.rightMargin: 38
            anchors.topMargin: 28
            anchors.bottomMargin: 24
            spacing: 18

            Entrance {
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight
                ColumnLayout {
                    id: header
                    width: parent.width
                    spacing: 9
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: appText.tr("NEW IN ZELKO 3.0", appText.revision)
                        font.pixelSize: 10
                        font.bold: true
                        font.letterSpacing: 1.5
                        color: brand.accent
                    }
                    Text {
                        objectName: "featuredTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: featuredUpdate.title
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        font.pixelSize: 34
                        font.bold: true
                        font.letterSpacing: -0.7
                        color: settingsTokens.primary
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: 520
                        horizontalAlignment: Text.AlignHCenter
                        text: featuredUpdate.description
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        lineHeight: 1.15
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: settingsTokens.secondary
                    }
                }
            }

            Entrance {
                delay: 0.04
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: devices.implicitWidth
                implicitHeight: devices.implicitHeight
                Rectangle {
                    id: devices
                    implicitWidth: deviceColumn.implicitWidth + 68
                    implicitHeight: Math.max(188, deviceColumn.implicitHeight + 44)
                    radius: 24
                    color: window.quietFill
                    ColumnLayout {
                        id: deviceColumn
                        anchors.centerIn: parent
                        spacing: 18
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 18
                            DeviceTile { label: "Computer"; symbol: "laptopcomputer"; active: window.view.selectedStep === 0 }
                            Connector {}
                            ColumnLayout {
                                spacing: 9
                                Layout.preferredWidth: 116
                                Rectangle {
                                    readonly property bool active: window.view.selectedStep === 1
                                    Layout.alignment: Qt.AlignHCenter
                                    implicitWidth: 76
                                    implicitHeight: 76
                                    radius: 38
                                    color: active ? window.accent(0.22) : window.quietFill
                                    border.width: 1
                                    border.color: active ? window.accent(0.36) : window.quietStroke
                                    SymbolPainter {
                                        anchors.centerIn: parent
                                        width: 28
                                        height: 28
                                        name: "cloud.fill"
                                        color: parent.active ? brand.accent : window.primary(0.66)
                                        scale: parent.active ? 1.045 : 1
                                        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
                                    }
                                    Rectangle {
                                        x: parent.width / 2 + 23 - width / 2
                                        y: parent.height / 2 + 21 - height / 2
                                        width: 18
                                        height: 18
                                        radius: 9
                                        color: parent.active ? brand.accent : Qt.rgba(settingsTokens.secondary.r,
                                               settingsTokens.secondary.g, settingsTokens.secondary.b, 0.72)
                                        SymbolPainter { anchors.centerIn: parent; width: 8; height: 8; name: "lock.fill"; color: "white" }
                                    }
                                }
                                Text {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: "Zelko Cloud"
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: settingsTokens.primary
                                }
                            }
                            Connector {}
                            DeviceTile { label: "iPhone & iPad"; symbol: "iphone.gen3"; active: window.view.selectedStep === 2 }
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: caption.implicitHeight
                            clip: true
                            RowLayout {
                                id: caption
                                objectName: "stepCaption"
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 8
                                SymbolPainter {
                                    Layout.preferredWidth: 13
                                    Layout.preferredHeight: 13
                                    name: window.steps[window.view.selectedStep].symbol
                                    color: brand.accent
                                }
                                Text {
                                    text: appText.tr(window.steps[window.view.selectedStep].detail, appText.revision)
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: window.primary(0.82)
                                }
                            }
                        }
                    }
                }
            }

            Entrance {
                delay: 0.08
                Layout.fillWidth: true
                implicitHeight: strip.implicitHeight
                RowLayout {
                    id: strip
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: window.steps.length
                        delegate: Rectangle {
                            id: stepButton
                            required property int index
                            readonly property bool selected: window.view.selectedStep === index
                            objectName: "stepButton" + index
                            Layout.fillWidth: true
                            implicitHeight: stepColumn.implicitHeight
                            radius: 13
                            color: selected ? window.chipFill : "transparent"
                            scale: selected ? 1.012 : 1
                            ColumnLayout {
                                id: stepColumn
                                width: parent.width
                                spacing: 0
                                RowLayout {
                                    Layout.fillWidth: true
                                    Layout.minimumHeight: 40
                                    Layout.leftMargin: 11
                                    Layout.rightMargin: 11
                                    spacing: 9
                                    Rectangle {
                                        implicitWidth: 22
                                        implicitHeight: 22
                                        radius: 11
                                        color: stepButton.selected ? brand.accent : window.chipFill
                                        Text {
                                            anchors.centerIn: parent
                                            text: String(stepButton.index + 1)
                                            font.pixelSize: 10
                                            font.bold: true
                                            color: stepButton.selected ? "white" : settingsTokens.secondary
                                        }
                                    }
                                    Text {
                                        text: appText.tr(window.steps[stepButton.index].title, appText.revision)
                                        font.pixelSize: 12
                                        font.weight: Font.DemiBold
                                        color: stepButton.selected ? settingsTokens.primary : settingsTokens.secondary
                                    }
                                    Item { Layout.fillWidth: true }
                                }
                                Item {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 10
                                    Layout.rightMargin: 10
                                    Layout.bottomMargin: 5
                                    implicitHeight: 2
                                    Rectangle { anchors.fill: parent; radius: 1; color: window.chipFill }
                                    Rectangle {
                                        objectName: "stepLine" + stepButton.index
                                        height: 2
                                        radius: 1
                                        opacity: stepButton.selected ? 1 : 0.46
                                        width: parent.width * (window.clockTick, window.view.stepProgress(stepButton.index))
                                        gradient: Gradient {
                                            orientation: Gradient.Horizontal
                                            GradientStop { position: 0; color: window.accent(0.72) }
                                            GradientStop { position: 1; color: brand.accent }
                                        }
                                    }
                                }
                            }
                            TapHandler { onTapped: window.view.selectStep(stepButton.index) }
                        }
                    }
                }
            }

            Entrance {
                delay: 0.11
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: footnote.implicitWidth
                implicitHeight: footnote.implicitHeight
                RowLayout {
                    id: footnote
                    spacing: 6
                    SymbolPainter { Layout.preferredWidth: 12; Layout.preferredHeight: 12; name: "checkmark.shield.fill"; color: settingsTokens.secondary }
                    Text {
                        text: appText.tr("Synced through your private Zelko Cloud database.", appText.revision)
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: settingsTokens.secondary
                    }
                }
            }

            Item { Layout.fillHeight: true }

            Entrance {
                delay: 0.14
                Layout.fillWidth: true
                implicitHeight: 40
                RowLayout {
                    anchors.centerIn: parent
                    spacing: 20
                    Rectangle {
                        objectName: "primaryButton"
                        implicitWidth: cta.implicitWidth + 44
                        implicitHeight: 40
                        radius: 12
                        color: brand.accent
                        Text {
                            id: cta
                            anchors.centerIn: parent
                            text: featuredUpdate.ctaTitle
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: "white"
                        }
                        TapHandler { onTapped: window.view.takePrimaryAction() }
                    }
                    Item {
                        objectName: "maybeLaterButton"
                        implicitWidth: later.implicitWidth + 16
                        implicitHeight: 40
                        Text {
                            id: later
                            anchors.centerIn: parent
                            text: appText.tr("Maybe later", appText.revision)
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: settingsTokens.secondary
                        }
                        TapHandler { onTapped: window.view.dismiss() }
                    }
                }
            }
        }

        Entrance {
            delay: 0.08
            drop: -5
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 22
            width: 28
            height: 28
            Rectangle {
                objectName: "closeButton"
                anchors.fill: parent
                radius: 14
                color: window.chipFill
                SymbolPainter { anchors.centerIn: parent; width: 10; height: 10; name: "xmark"; color: settingsTokens.secondary }
                TapHandler { onTapped: window.view.dismiss() }
            }
        }
    }
}
