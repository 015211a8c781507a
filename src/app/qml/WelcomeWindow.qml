import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelko.Native 1.0

// The first-launch welcome: what Zelko does, the shortcut that opens it, and a start button.
Window {
    id: window
    objectName: "welcomeWindow"
    width: 760
    height: 560
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "transparent"
    // Where no compositing manager runs, the window is cut to its frame's rounded corners.
    readonly property real cornerRadius: 24
    title: appText.tr("Welcome to Zelko", appText.revision)

    readonly property bool dark: brand.dark
    readonly property bool appeared: welcome.appeared
    readonly property var workflow: [
        { title: "Copy", detail: "Zelko keeps recent items private and organized on this computer.",
          symbol: "doc.on.clipboard" },
        { title: "Find", detail: "", symbol: "magnifyingglass" },
        { title: "Continue", detail: "Zelko Cloud syncs text across your computer, iPhone, and iPad.",
          symbol: "cloud" }
    ]

    Component.onCompleted: welcome.viewDidAppear()

    Rectangle {
        id: root
        anchors.fill: parent
        radius: window.cornerRadius
        clip: true
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b,
                              window.dark ? 0.14 : 0.12)

        // Dragging the background moves the window.
        DragHandler {
            target: null
            onActiveChanged: if (active) window.startSystemMove()
        }

        Rectangle {
            anchors.fill: parent
            radius: window.cornerRadius
            gradient: Gradient {
                GradientStop { position: 0; color: brand.gradient("promotional", window.dark)[0] }
                GradientStop { position: 1; color: brand.gradient("promotional", window.dark)[1] }
            }
        }

        ZelkoGlow {
            diameter: 410
            radius: 86
            color: brand.accent
            glowOpacity: window.dark ? 0.17 : 0.11
            x: root.width / 2 - width / 2 - 180
            y: root.height / 2 - height / 2 - 190
            scale: window.appeared ? 1.06 : 0.9
            opacity: window.appeared ? 1 : 0.45
            Behavior on scale { NumberAnimation { duration: 850; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: 850; easing.type: Easing.OutCubic } }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 36
            spacing: 22

            // Header
            RowLayout {
                Layout.fillWidth: true
                spacing: 22
                opacity: window.appeared ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 350 } }

                Image {
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    source: "qrc:/icons/hicolor/48x48/apps/app.zelko.Zelko.png"
                    sourceSize: Qt.size(128, 128)
                    fillMode: Image.PreserveAspectFit
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 7
                    Text {
                        text: appText.tr("WELCOME TO ZELKO", appText.revision)
                        font.pixelSize: 10
                        font.bold: true
                        font.letterSpacing: 1.5
                        color: brand.accent
                    }
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: appText.tr("Your clipboard. Ready when you are.", appText.revision)
                        font.pixelSize: 31
                        font.bold: true
                        font.letterSpacing: -0.55
                        color: settingsTokens.primary
                    }
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: appText.tr("Save what you copy, find it instantly, and keep moving without losing focus.", appText.revision)
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: settingsTokens.secondary
                    }
                }
                Item { Layout.minimumWidth: 18 }
                ColumnLayout {
                    spacing: 8
                    Text {
                        Layout.alignment: Qt.AlignRight
                        text: appText.tr("OPEN ZELKO", appText.revision)
                        font.pixelSize: 9
                        font.bold: true
                        font.letterSpacing: 1.1
                        color: settingsTokens.secondary
                    }
                    Row {
                        objectName: "shortcutCaps"
                        Layout.alignment: Qt.AlignRight
                        spacing: 6
                        Repeater {
                            model: welcome.shortcutCaps
                            KeyCap { text: modelData; dark: window.dark }
                        }
                    }
                }
            }

            // Workflow card
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: workflowRow.implicitHeight + 44
                radius: 22
                color: window.dark ? Qt.rgba(1, 1, 1, 0.052) : Qt.rgba(0, 0, 0, 0.045)
                opacity: window.appeared ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 400 } }

                RowLayout {
                    id: workflowRow
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 22
                    anchors.bottomMargin: 22
                    spacing: 0
                    Repeater {
                        model: window.workflow
                        RowLayout {
                            // The three columns share the width equally.
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            spacing: 0
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                spacing: 10
                                Rectangle {
                                    width: 34; height: 34; radius: 17
                                    color: Qt.rgba(brand.accent.r, brand.accent.g, brand.accent.b, 0.12)
                                    SymbolPainter {
                                        anchors.centerIn: parent
                                        width: 18; height: 18
                                        name: modelData.symbol
                                        color: brand.accent
                                    }
                                }
                                Text {
                                    text: appText.tr(modelData.title, appText.revision)
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: settingsTokens.primary
                                }
                                Text {
                                    objectName: "workflowDetail" + index
                                    Layout.fillWidth: true
                                    wrapMode: Text.WordWrap
                                    lineHeight: 1.15
                                    text: modelData.detail === "" ? welcome.findDetail
                                                                  : appText.tr(modelData.detail, appText.revision)
                                    font.pixelSize: 11
                                    font.weight: Font.Medium
                                    color: settingsTokens.secondary
                                }
                            }
                            Rectangle {
                                visible: index + 1 !== window.workflow.length
                                Layout.leftMargin: 20
                                Layout.rightMargin: 20
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 86
                                color: window.dark ? Qt.rgba(1, 1, 1, 0.085 * 0.84) : Qt.rgba(0, 0, 0, 0.09 * 0.84)
                            }
                        }
                    }
                }
            }

            // Cloud teaser
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: teaser.implicitHeight + 26
                radius: 18
                color: Qt.rgba(brand.accent.r, brand.accent.g, brand.accent.b, 0.055)
                opacity: window.appeared ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 450 } }
                RowLayout {
                    id: teaser
                    anchors.fill: parent
                    anchors.leftMargin: 18
                    anchors.rightMargin: 18
                    spacing: 15
                    Rectangle {
                        width: 48; height: 48; radius: 24
                        color: Qt.rgba(brand.accent.r, brand.accent.g, brand.accent.b, 0.13)
                        SymbolPainter {
                            anchors.centerIn: parent
                            width: 22; height: 22
                            name: "cloud"
                            color: brand.accent
                        }
                    }
                    ColumnLayout {
                        spacing: 4
                        Text {
                            text: appText.tr("Local first. Cloud when you want it.", appText.revision)
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: settingsTokens.primary
                        }
                        Text {
                            text: appText.tr("Your history works on this computer without an account.", appText.revision)
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            color: settingsTokens.secondary
                        }
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                    Row {
                        spacing: 10
                        Repeater {
                            model: ["laptopcomputer", "iphone", "ipad"]
                            SymbolPainter {
                                width: 19; height: 19
                                name: modelData
                                color: Qt.rgba(brand.accent.r, brand.accent.g, brand.accent.b, 0.84)
                            }
                        }
                    }
                }
            }

            Item { Layout.fillHeight: true }

            // Footer
            RowLayout {
                Layout.fillWidth: true
                spacing: 18
                opacity: window.appeared ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 500 } }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: appText.tr("Smart Paste and Field Sense are ready when you need them.", appText.revision)
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: settingsTokens.secondary
                }
                Rectangle {
                    objectName: "startButton"
                    implicitWidth: startLabel.implicitWidth + 44
                    implicitHeight: 40
                    radius: 12
                    color: brand.accent
                    Text {
                        id: startLabel
                        anchors.centerIn: parent
                        text: appText.tr("Start using Zelko", appText.revision)
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    TapHandler { onTapped: welcome.startUsingZelko() }
                }
            }
        }
    }
}
