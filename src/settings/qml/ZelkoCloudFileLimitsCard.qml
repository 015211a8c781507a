import QtQuick
import QtQuick.Controls

// Which files go to Cloud and which download on their own, by size. `limits` is the C++
// ZelkoCloudFileSizeLimitsEditorModel, which stores every change at once.
ZelkoSettingsCard {
    id: card

    required property QtObject limits
    // The model's fields and sections, in its order.
    readonly property int uploadMin: 0
    readonly property int uploadMax: 1
    readonly property int autoDownloadMin: 2
    readonly property int autoDownloadMax: 3

    objectName: "fileLimitsCard"

    ZelkoSettingsCardHeader {
        width: parent.width
        title: appText.tr("File size limits", appText.revision)
        subtitle: appText.tr("Choose which files go to Cloud and which download on their own.", appText.revision)
        symbol: "doc.badge.arrow.up"
    }

    Rectangle {
        width: parent.width
        height: editor.implicitHeight + 20
        radius: 10
        color: settingsTokens.elevatedSurface

        Column {
            id: editor
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 12

            Repeater {
                model: [
                    { section: 0, minField: card.uploadMin, maxField: card.uploadMax, name: "upload" },
                    { section: 1, minField: card.autoDownloadMin, maxField: card.autoDownloadMax, name: "autoDownload" }
                ]

                Column {
                    id: section
                    required property var modelData
                    required property int index
                    objectName: "limitsSection_" + modelData.name
                    width: editor.width
                    spacing: 6
                    // Re-read after every stored change.
                    property int revision: 0
                    readonly property bool fitsInRow: titleBlock.implicitWidthWanted + 12 + fields.width <= width

                    Connections {
                        target: card.limits
                        function onLimitsChanged() { section.revision++ }
                    }

                    Rectangle {
                        visible: section.index > 0
                        width: parent.width
                        height: 1
                        color: settingsTokens.divider
                    }

                    Item {
                        width: parent.width
                        height: section.fitsInRow ? Math.max(titleBlock.height, fields.height)
                                                  : titleBlock.height + 8 + fields.height

                        Column {
                            id: titleBlock
                            readonly property real implicitWidthWanted: Math.max(titleText.implicitWidth,
                                                                                 Math.min(detailText.implicitWidth, 260))
                            width: section.fitsInRow ? parent.width - fields.width - 12 : parent.width
                            anchors.verticalCenter: section.fitsInRow ? parent.verticalCenter : undefined
                            spacing: 2

                            Text {
                                id: titleText
                                width: parent.width
                                text: card.limits.sectionTitle(section.modelData.section) + (appText.revision, "")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: settingsTokens.primary
                            }
                            Text {
                                id: detailText
                                width: parent.width
                                text: card.limits.sectionDetail(section.modelData.section) + (appText.revision, "")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 11
                                color: settingsTokens.secondary
                            }
                        }

                        Row {
                            id: fields
                            anchors.right: section.fitsInRow ? parent.right : undefined
                            anchors.verticalCenter: section.fitsInRow ? parent.verticalCenter : undefined
                            y: section.fitsInRow ? 0 : titleBlock.height + 8
                            spacing: 6

                            ZelkoCloudLimitField {
                                objectName: "minField_" + section.modelData.name
                                limits: card.limits
                                field: section.modelData.minField
                                revision: section.revision
                                placeholder: "0"
                                accessibleName: card.limits.minimumAccessibilityLabel() + (appText.revision, "")
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "–"
                                color: settingsTokens.secondary
                                font.pixelSize: 12
                            }
                            ZelkoCloudLimitField {
                                objectName: "maxField_" + section.modelData.name
                                limits: card.limits
                                field: section.modelData.maxField
                                revision: section.revision
                                placeholder: "∞"
                                accessibleName: card.limits.maximumAccessibilityLabel() + (appText.revision, "")
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: appText.tr("MB", appText.revision)
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.Medium
                                color: settingsTokens.secondary
                            }
                        }
                    }

                    Row {
                        objectName: "rangeWarning_" + section.modelData.name
                        visible: (section.revision, card.limits.showsRangeWarning(section.modelData.section))
                        width: parent.width
                        spacing: 6

                        ZelkoSymbol {
                            name: "exclamationmark.triangle.fill"
                            color: settingsTokens.orange
                            pointSize: 10
                        }
                        Text {
                            width: parent.width - 20
                            text: card.limits.rangeWarningText() + (appText.revision, "")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: settingsTokens.orange
                        }
                    }
                }
            }

            Text {
                width: parent.width
                text: card.limits.emptyFieldNote() + (appText.revision, "")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: settingsTokens.secondary
            }
        }
    }
}
