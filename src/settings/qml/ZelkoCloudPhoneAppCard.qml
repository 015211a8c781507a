import QtQuick
import Zelko.Native 1.0

// The phone app (its store page as a QR code and a link) and the two item-notification switches,
// with a warning when those notifications cannot be delivered. `phone` is the C++
// ZelkoCloudPhoneAppCard.
ZelkoSettingsCard {
    id: card

    required property QtObject phone

    objectName: "phoneAppCard"

    Column {
        width: parent.width
        spacing: 14

        // The delivery warning: the text, then Open Settings beside it or under it.
        Rectangle {
            id: banner
            objectName: "notificationBanner"
            readonly property bool fitsInRow: bannerText.implicitWidth + 12 + openSettings.implicitWidth + 8
                                              + 24 + 20 <= width
            visible: card.phone.showsBanner
            width: parent.width
            height: bannerContent.height + 24
            radius: 10
            color: Qt.rgba(settingsTokens.orange.r, settingsTokens.orange.g, settingsTokens.orange.b, 0.1)
            border.width: 1
            border.color: Qt.rgba(settingsTokens.orange.r, settingsTokens.orange.g, settingsTokens.orange.b, 0.24)

            Item {
                id: bannerContent
                x: 12
                y: 12
                width: parent.width - 24
                height: banner.fitsInRow ? Math.max(bannerLabel.height, openSettings.height)
                                         : bannerLabel.height + 10 + openSettings.height

                Row {
                    id: bannerLabel
                    width: banner.fitsInRow ? parent.width - openSettings.width - 20 : parent.width
                    anchors.verticalCenter: banner.fitsInRow ? parent.verticalCenter : undefined
                    spacing: 6

                    ZelkoSymbol {
                        name: "exclamationmark.triangle.fill"
                        color: settingsTokens.orange
                        pointSize: 11
                    }
                    Text {
                        id: bannerText
                        objectName: "bannerText"
                        width: parent.width - 20
                        text: card.phone.bannerText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: settingsTokens.primary
                    }
                }
                ZelkoSettingsActionButton {
                    id: openSettings
                    objectName: "openNotificationSettingsButton"
                    anchors.right: banner.fitsInRow ? parent.right : undefined
                    anchors.verticalCenter: banner.fitsInRow ? parent.verticalCenter : undefined
                    y: banner.fitsInRow ? 0 : bannerLabel.height + 10
                    width: implicitWidth
                    kind: "secondary"
                    symbol: "gearshape"
                    text: appText.tr("Open Settings", appText.revision)
                    onClicked: card.phone.openNotificationSettings()
                }
            }
        }

        ZelkoSettingsCardHeader {
            width: parent.width
            title: appText.tr("Zelko for iPhone & iPad", appText.revision)
            subtitle: appText.tr("Scan to access text copied on your computer from your iPhone or iPad.",
                                 appText.revision)
            symbol: "iphone.gen3"

            ZelkoSettingsActionButton {
                objectName: "viewAppButton"
                width: implicitWidth
                kind: "secondary"
                symbol: "arrow.up.right"
                text: appText.tr("View App", appText.revision)
                onClicked: card.phone.openStorePage()
            }
        }

        // The code beside the switches, or above them when the card is narrow.
        Item {
            id: area
            readonly property bool fitsInRow: width >= codeFrame.width + 14 + 300
            width: parent.width
            height: fitsInRow ? Math.max(codeFrame.height, switches.height)
                              : codeFrame.height + 12 + switches.height

            Rectangle {
                id: codeFrame
                objectName: "qrCodeFrame"
                width: 90
                height: 90
                anchors.verticalCenter: area.fitsInRow ? parent.verticalCenter : undefined
                radius: 10
                color: "white"
                Accessible.role: Accessible.Graphic
                Accessible.name: appText.tr("QR code to download Zelko for iPhone and iPad", appText.revision)

                PhoneAppQRCode {
                    objectName: "qrCode"
                    x: 7
                    y: 7
                    width: 76
                    height: 76
                    fallbackColor: settingsTokens.accent
                }
            }

            ZelkoSettingsRowGroup {
                id: switches
                objectName: "notificationSwitches"
                x: area.fitsInRow ? codeFrame.width + 14 : 0
                y: area.fitsInRow ? Math.round((area.height - height) / 2) : codeFrame.height + 12
                width: area.fitsInRow ? area.width - x : area.width
                height: implicitHeight

                Repeater {
                    model: [
                        { name: "notifyRow", title: appText.tr("Notify when another device adds an item", appText.revision) },
                        { name: "previewRow", title: appText.tr("Show item content", appText.revision) }
                    ]

                    Column {
                        id: switchRow
                        required property var modelData
                        required property int index
                        width: switches.width

                        ZelkoSettingsRowDivider {
                            visible: switchRow.index > 0
                        }
                        Item {
                            objectName: switchRow.modelData.name
                            width: parent.width
                            height: Math.max(rowTitle.implicitHeight, toggle.height) + 16

                            Text {
                                id: rowTitle
                                x: 10
                                width: parent.width - 30 - toggle.width
                                anchors.verticalCenter: parent.verticalCenter
                                text: switchRow.modelData.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: settingsTokens.primary
                            }
                            ZelkoSettingsSwitch {
                                id: toggle
                                objectName: switchRow.modelData.name + "Switch"
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                accessibleName: rowTitle.text
                                checked: switchRow.index === 0 ? card.phone.notificationsEnabled
                                                                   : card.phone.previewEnabled
                                enabled: switchRow.index === 0 || card.phone.notificationsEnabled
                                onSwitched: (on) => {
                                    if (switchRow.index === 0)
                                        card.phone.notificationsEnabled = on
                                    else
                                        card.phone.previewEnabled = on
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
