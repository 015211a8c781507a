import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zelko.Native 1.0

// The update panel: the offered release with its notes, the progress of an update, the
// question whether to restart, and errors. Everything it shows comes from `updatePanel`.
Window {
    id: window
    objectName: "updatePanelWindow"
    width: 760
    height: 620
    flags: Qt.FramelessWindowHint | Qt.Window | Qt.WindowStaysOnTopHint
    color: "transparent"
    // Where no compositing manager runs, the window is cut to its frame's rounded corners.
    readonly property real cornerRadius: 24

    readonly property bool dark: brand.dark
    readonly property color cardFill: dark ? Qt.rgba(1, 1, 1, 0.052) : Qt.rgba(0, 0, 0, 0.045)
    readonly property color chipFill: dark ? Qt.rgba(1, 1, 1, 0.075) : "white"
    readonly property color dividerColor: dark ? Qt.rgba(1, 1, 1, 0.085 * 0.84) : Qt.rgba(0, 0, 0, 0.09 * 0.84)
    property var collapsed: ({})

    function kindSymbol(kind) {
        return kind === "newFeatures" ? "sparkles" : kind === "improvements" ? "wand.and.stars"
             : kind === "bugFixes" ? "ladybug.fill" : "list.bullet"
    }

    // New notes open fully expanded.
    readonly property string sectionIds: updatePanel.sections.map(section => section.id).join(",")
    onSectionIdsChanged: window.collapsed = ({})

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: window.cornerRadius
        clip: true
        border.width: 1
        border.color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g, settingsTokens.primary.b,
                              window.dark ? 0.14 : 0.12)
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
            x: frame.width / 2 + 245 - width / 2
            y: frame.height / 2 - 235 - height / 2
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // Header: the icon and the version line. A layout whose children do not fill grows no
            // wider than they are, which left the header at the leading edge.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.maximumWidth: Number.POSITIVE_INFINITY
                Layout.leftMargin: 38
                Layout.rightMargin: 38
                Layout.topMargin: 24
                Layout.bottomMargin: 18
                spacing: 10
                Image {
                    Layout.alignment: Qt.AlignHCenter
                    source: "qrc:/icons/hicolor/48x48/apps/app.zelko.Zelko.png"
                    sourceSize: Qt.size(74, 74)
                    Layout.preferredWidth: 74
                    Layout.preferredHeight: 74
                    smooth: true
                }
                Rectangle {
                    objectName: "versionLine"
                    Layout.alignment: Qt.AlignHCenter
                    implicitHeight: 30
                    implicitWidth: versionRow.implicitWidth + 26
                    radius: 15
                    color: window.chipFill
                    border.width: 1
                    border.color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g,
                                          settingsTokens.primary.b, window.dark ? 0.09 : 0.1)
                    RowLayout {
                        id: versionRow
                        anchors.centerIn: parent
                        spacing: 7
                        Text {
                            visible: updatePanel.showsCurrentVersion
                            text: updatePanel.currentVersion
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.bold: true
                            color: settingsTokens.secondary
                        }
                        SymbolPainter {
                            visible: updatePanel.showsCurrentVersion
                            Layout.preferredWidth: 9
                            Layout.preferredHeight: 9
                            name: "arrow.right"
                            color: settingsTokens.secondary
                        }
                        Text {
                            text: updatePanel.latestVersion
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.bold: true
                            color: settingsTokens.primary
                        }
                    }
                }
            }

            // Content: the error, the sections, or the fallback row.
            Flickable {
                id: content
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: contentColumn.implicitHeight + 20
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ColumnLayout {
                    id: contentColumn
                    x: 38
                    y: 2
                    width: content.width - 76
                    spacing: 10

                    Rectangle {
                        objectName: "errorContent"
                        visible: updatePanel.phase === "error"
                        Layout.fillWidth: true
                        implicitHeight: Math.max(210, errorColumn.implicitHeight + 40)
                        radius: 16
                        color: window.cardFill
                        ColumnLayout {
                            id: errorColumn
                            anchors.centerIn: parent
                            width: parent.width - 56
                            spacing: 12
                            SymbolPainter {
                                Layout.alignment: Qt.AlignHCenter
                                Layout.preferredWidth: 24
                                Layout.preferredHeight: 24
                                name: updatePanel.phaseSymbol
                                color: brand.accent
                            }
                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                text: updatePanel.phaseTitle
                                font.pixelSize: 16
                                font.weight: Font.DemiBold
                                color: settingsTokens.primary
                            }
                            Text {
                                visible: updatePanel.message.length > 0
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: updatePanel.message
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: 3
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: settingsTokens.secondary
                            }
                        }
                    }

                    Repeater {
                        model: updatePanel.phase === "error" ? [] : updatePanel.sections
                        delegate: Rectangle {
                            id: card
                            objectName: "sectionCard"
                            required property var modelData
                            readonly property bool expanded: !window.collapsed[modelData.id]
                            Layout.fillWidth: true
                            implicitHeight: cardColumn.implicitHeight
                            radius: 16
                            color: window.cardFill
                            clip: true
                            ColumnLayout {
                                id: cardColumn
                                width: parent.width
                                spacing: 0
                                Item {
                                    Layout.fillWidth: true
                                    implicitHeight: 52
                                    RowLayout {
                                        anchors.fill: parent
                                        anchors.leftMargin: 14
                                        anchors.rightMargin: 14
                                        spacing: 12
                                        Rectangle {
                                            implicitWidth: 30
                                            implicitHeight: 30
                                            radius: 15
                                            color: card.modelData.kind === "newFeatures"
                                                   ? Qt.rgba(brand.accent.r, brand.accent.g, brand.accent.b, 0.13)
                                                   : window.chipFill
                                            SymbolPainter {
                                                anchors.centerIn: parent
                                                width: 15
                                                height: 15
                                                name: window.kindSymbol(card.modelData.kind)
                                                color: card.modelData.kind === "newFeatures" ? brand.accent
                                                                                             : settingsTokens.secondary
                                            }
                                        }
                                        Text {
                                            text: card.modelData.title
                                            textFormat: Text.PlainText
                                            font.pixelSize: 14
                                            font.weight: Font.DemiBold
                                            color: settingsTokens.primary
                                        }
                                        Rectangle {
                                            implicitWidth: Math.max(20, count.implicitWidth + 10)
                                            implicitHeight: 20
                                            radius: 10
                                            color: window.chipFill
                                            Text {
                                                id: count
                                                anchors.centerIn: parent
                                                text: String(card.modelData.items.length)
                                                font.pixelSize: 9
                                                font.bold: true
                                                color: settingsTokens.secondary
                                            }
                                        }
                                        Item { Layout.fillWidth: true }
                                        SymbolPainter {
                                            Layout.preferredWidth: 11
                                            Layout.preferredHeight: 11
                                            name: "chevron.down"
                                            color: settingsTokens.secondary
                                            rotation: card.expanded ? 180 : 0
                                            Behavior on rotation { NumberAnimation { duration: 200 } }
                                        }
                                    }
                                    TapHandler {
                                        onTapped: {
                                            const next = Object.assign({}, window.collapsed)
                                            next[card.modelData.id] = card.expanded
                                            window.collapsed = next
                                        }
                                    }
                                }
                                Rectangle {
                                    visible: card.expanded
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 14
                                    Layout.rightMargin: 14
                                    implicitHeight: 1
                                    color: window.dividerColor
                                }
                                Repeater {
                                    model: card.expanded ? card.modelData.items : []
                                    delegate: ColumnLayout {
                                        required property string modelData
                                        required property int index
                                        Layout.fillWidth: true
                                        spacing: 0
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 18
                                            Layout.rightMargin: 18
                                            Layout.topMargin: 11
                                            Layout.bottomMargin: 11
                                            spacing: 12
                                            Rectangle {
                                                Layout.alignment: Qt.AlignTop
                                                Layout.topMargin: 6
                                                implicitWidth: 5
                                                implicitHeight: 5
                                                radius: 2.5
                                                color: card.modelData.kind === "newFeatures"
                                                       ? brand.accent
                                                       : Qt.rgba(settingsTokens.secondary.r, settingsTokens.secondary.g,
                                                                 settingsTokens.secondary.b, 0.65)
                                            }
                                            Text {
                                                Layout.fillWidth: true
                                                text: modelData
                                                textFormat: Text.PlainText
                                                wrapMode: Text.Wrap
                                                font.pixelSize: 12
                                                font.weight: Font.Medium
                                                color: Qt.rgba(settingsTokens.primary.r, settingsTokens.primary.g,
                                                               settingsTokens.primary.b, 0.82)
                                            }
                                        }
                                        Rectangle {
                                            visible: index < card.modelData.items.length - 1
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 48
                                            implicitHeight: 1
                                            color: Qt.rgba(window.dividerColor.r, window.dividerColor.g,
                                                           window.dividerColor.b, window.dividerColor.a * 0.72)
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        objectName: "fallbackRow"
                        visible: updatePanel.phase !== "error" && updatePanel.sections.length === 0
                        Layout.fillWidth: true
                        implicitHeight: fallbackRow.implicitHeight + 30
                        radius: 16
                        color: window.cardFill
                        RowLayout {
                            id: fallbackRow
                            anchors.fill: parent
                            anchors.margins: 15
                            spacing: 12
                            Rectangle {
                                Layout.alignment: Qt.AlignTop
                                implicitWidth: 30
                                implicitHeight: 30
                                radius: 15
                                color: window.chipFill
                                SymbolPainter {
                                    anchors.centerIn: parent
                                    width: 15
                                    height: 15
                                    name: "wand.and.stars"
                                    color: settingsTokens.secondary
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 5
                                Text {
                                    text: appText.tr("What's New", appText.revision)
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                    color: settingsTokens.primary
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: updatePanel.fallbackText
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font.pixelSize: 12
                                    font.weight: Font.Medium
                                    color: settingsTokens.secondary
                                }
                            }
                        }
                    }
                }
            }

            // Footer: up to two buttons; the primary one shows progress while an update runs.
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 72
                Layout.bottomMargin: 8
                spacing: 20
                Item { Layout.fillWidth: true }
                Rectangle {
                    id: primary
                    objectName: "primaryButton"
                    visible: updatePanel.primaryButtonTitle.length > 0
                    readonly property bool filled: updatePanel.primaryButtonEnabled || updatePanel.primaryShowsProgress
                    implicitWidth: Math.max(176, primaryColumn.implicitWidth + 44)
                    implicitHeight: 40
                    radius: 12
                    color: filled ? brand.accent : "transparent"
                    ColumnLayout {
                        id: primaryColumn
                        anchors.centerIn: parent
                        width: parent.width - 44
                        spacing: 5
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: updatePanel.primaryButtonTitle
                            textFormat: Text.PlainText
                            font.pixelSize: updatePanel.primaryShowsProgress ? 11 : 13
                            font.weight: Font.DemiBold
                            color: primary.filled ? "white"
                                   : Qt.rgba(settingsTokens.secondary.r, settingsTokens.secondary.g,
                                             settingsTokens.secondary.b, updatePanel.primaryButtonEnabled ? 1 : 0.45)
                        }
                        Item {
                            visible: updatePanel.primaryShowsProgress
                            Layout.fillWidth: true
                            Layout.leftMargin: 14
                            Layout.rightMargin: 14
                            implicitHeight: 5
                            Rectangle {
                                id: track
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                height: 12
                                radius: 6
                                clip: true
                                color: Qt.rgba(1, 1, 1, 0.18)
                                Rectangle {
                                    objectName: "determinateBar"
                                    visible: updatePanel.progress !== undefined
                                    height: parent.height
                                    radius: 6
                                    color: "white"
                                    width: parent.width * Math.max(0, Math.min(1, updatePanel.progress === undefined
                                                                                   ? 0 : updatePanel.progress))
                                    Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                                }
                                Rectangle {
                                    id: sweep
                                    objectName: "indeterminateBar"
                                    visible: updatePanel.progress === undefined
                                    height: parent.height
                                    radius: 6
                                    width: parent.width * 0.42
                                    property real position: -1
                                    x: position * parent.width
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.25) }
                                        GradientStop { position: 0.5; color: "white" }
                                        GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.25) }
                                    }
                                    NumberAnimation on position {
                                        running: sweep.visible && updatePanel.primaryShowsProgress
                                        from: -1; to: 1.2; duration: 1200; loops: Animation.Infinite
                                    }
                                }
                            }
                        }
                    }
                    TapHandler { onTapped: updatePanel.pressPrimary() }
                }
                Rectangle {
                    objectName: "secondaryButton"
                    visible: updatePanel.secondaryButtonTitle.length > 0
                    implicitWidth: Math.max(120, secondaryText.implicitWidth + 24)
                    implicitHeight: 40
                    radius: 12
                    color: "transparent"
                    Text {
                        id: secondaryText
                        anchors.centerIn: parent
                        text: updatePanel.secondaryButtonTitle
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Qt.rgba(settingsTokens.secondary.r, settingsTokens.secondary.g, settingsTokens.secondary.b,
                                       updatePanel.secondaryButtonEnabled ? 1 : 0.45)
                    }
                    TapHandler { onTapped: updatePanel.pressSecondary() }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
