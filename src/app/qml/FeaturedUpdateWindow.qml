import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelko.Native 1.0

// The "what's new" panel: the announcement, its tutorial steps, and its two ways out.
Window {
    id: window
    objectName: "featuredUpdateWindow"
    width: 760
    height: 620
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "transparent"

    readonly property bool dark: brand.dark
    readonly property var steps: [
        { title: "Sign in", detail: "Use the same Zelko Account on every device.", symbol: "person.crop.circle" },
        { title: "Enable Cloud", detail: "Turn on Cloud sync across your devices.", symbol: "lock.shield" },
        { title: "Keep moving",
          detail: "Add text on iPhone or copy on your computer. Zelko brings it to your other devices.",
          symbol: "arrow.triangle.2.circlepath" }
    ]

    Rectangle {
        anchors.fill: parent
        radius: 24
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: brand.gradient("promotional", window.dark)[0] }
            GradientStop { position: 1; color: brand.gradient("promotional", window.dark)[1] }
        }
        DragHandler {
            target: null
            onActiveChanged: if (active) window.startSystemMove()
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 40
            spacing: 24

            Text {
                text: featuredUpdate.title
                font.pixelSize: 31
                font.bold: true
                color: settingsTokens.primary
            }
            Repeater {
                model: window.steps
                RowLayout {
                    spacing: 14
                    SymbolPainter {
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                        name: modelData.symbol
                        color: brand.accent
                    }
                    ColumnLayout {
                        spacing: 3
                        Text {
                            text: appText.tr(modelData.title, appText.revision)
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: settingsTokens.primary
                        }
                        Text {
                            text: appText.tr(modelData.detail, appText.revision)
                            font.pixelSize: 12
                            color: settingsTokens.secondary
                        }
                    }
                }
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Item { Layout.fillWidth: true }
                Rectangle {
                    implicitWidth: notNow.implicitWidth + 36
                    implicitHeight: 40
                    radius: 12
                    color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b, 0.08)
                    Text {
                        id: notNow
                        anchors.centerIn: parent
                        text: appText.tr("Not Now", appText.revision)
                        font.pixelSize: 13
                        color: settingsTokens.primary
                    }
                    TapHandler { onTapped: featuredUpdate.close() }
                }
                Rectangle {
                    implicitWidth: cta.implicitWidth + 44
                    implicitHeight: 40
                    radius: 12
                    color: brand.accent
                    Text {
                        id: cta
                        anchors.centerIn: parent
                        text: featuredUpdate.ctaTitle
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    TapHandler { onTapped: featuredUpdate.takePrimaryAction() }
                }
            }
        }
    }
}
