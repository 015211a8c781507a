import QtQuick
import Zelko.Popup

// The bottom bar: the Cloud badge, the item count and the clear-history button.
Item {
    id: footer
    property var viewState
    property PopupTheme theme
    property bool isClearHovered: false
    signal clearRequested()

    height: 50

    Row {
        anchors.centerIn: parent
        spacing: 9

        Rectangle {
            id: cloudBadge
            objectName: "cloudBadge"
            readonly property var badge: footer.viewState.cloudBadge
            height: 28
            width: Math.max(80, badgeRow.implicitWidth + 24)
            radius: 14
            color: cloudHover.hovered ? footer.theme.over(footer.theme.alpha(footer.theme.primary, 0.04), footer.theme.pillFill)
                                      : footer.theme.pillFill
            border.color: footer.theme.pillBorder
            Accessible.role: Accessible.Button
            Accessible.name: (cloudBadge.badge.label || "") + ", " + (cloudBadge.badge.help || "")
            HoverHandler { id: cloudHover; cursorShape: Qt.PointingHandCursor }
            MouseArea {
                anchors.fill: parent
                onClicked: footer.viewState.openCloudSettings()
            }
            PopupTooltip {
                objectName: "cloudBadgeTooltip"
                theme: footer.theme
                text: cloudBadge.badge.help || ""
                shown: cloudHover.hovered
                above: true
                alignment: PopupTooltip.Leading
            }
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: 5
                PopupSymbol {
                    objectName: "cloudBadgeSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    name: cloudBadge.badge.symbol || ""
                    pointSize: 11
                    color: {
                        const t = cloudBadge.badge.tone
                        if (t === HistoryPopupViewState.AccentTone) return footer.theme.accent
                        if (t === HistoryPopupViewState.OrangeTone) return footer.theme.orange
                        if (t === HistoryPopupViewState.RedTone) return footer.theme.alpha(footer.theme.red, 0.75)
                        if (t === HistoryPopupViewState.PrimaryTone) return footer.theme.alpha(footer.theme.primary, 0.72)
                        return footer.theme.secondary
                    }
                }
                Text {
                    objectName: "cloudBadgeLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: cloudBadge.badge.label || ""
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: footer.theme.alpha(footer.theme.primary, 0.72)
                }
            }
        }

        Rectangle {
            objectName: "countPill"
            height: 28
            width: Math.max(80, countLabel.implicitWidth + 24)
            radius: 14
            color: footer.theme.pillFill
            border.color: footer.theme.pillBorder
            Text {
                id: countLabel
                objectName: "countLabel"
                anchors.centerIn: parent
                text: footer.viewState.itemCountLabel
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: footer.theme.alpha(footer.theme.primary, 0.72)
            }
        }

        Rectangle {
            objectName: "clearButton"
            width: 28
            height: 28
            radius: 14
            color: footer.isClearHovered ? footer.theme.alpha(footer.theme.red, 0.1) : footer.theme.pillFill
            border.color: footer.isClearHovered ? footer.theme.alpha(footer.theme.red, 0.24) : footer.theme.pillBorder
            Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
            Accessible.role: Accessible.Button
            Accessible.name: footer.viewState.text("Clear history", footer.viewState.textRevision)
            PopupSymbol {
                anchors.centerIn: parent
                name: "trash"
                pointSize: 11
                color: footer.isClearHovered ? footer.theme.red : footer.theme.alpha(footer.theme.primary, 0.72)
            }
            HoverHandler { onHoveredChanged: footer.isClearHovered = hovered }
            MouseArea {
                anchors.fill: parent
                onClicked: footer.clearRequested()
            }
            PopupTooltip {
                theme: footer.theme
                text: footer.viewState.text("Clear history", footer.viewState.textRevision)
                shown: footer.isClearHovered && !footer.viewState.isShowingClearConfirmation
                above: true
            }
        }
    }
}
