import QtQuick

// The Multi Select section: the Paste Stack card and the History card, one setting each. A click
// anywhere on a setting's row flips it, as its switch does.
Item {
    id: root

    required property var pane

    width: parent ? parent.width : 580
    implicitHeight: cards.height + 20
    height: implicitHeight

    Component.onCompleted: root.pane.handleAppear()

    component SettingCard: ZelkoSettingsCard {
        id: card
        property string title
        property string subtitle
        property string symbol
        property string rowTitle
        property string rowSubtitle
        property string key
        property bool checked

        width: parent.width

        ZelkoSettingsCardHeader {
            width: parent.width
            title: card.title
            subtitle: card.subtitle
            symbol: card.symbol
        }

        Rectangle {
            objectName: card.objectName + "Row"
            width: parent.width
            height: row.implicitHeight
            radius: 10
            color: settingsTokens.elevatedSurface

            MouseArea {
                anchors.fill: parent
                onClicked: root.pane.toggleSetting(card.key)
            }

            ZelkoSettingsToggleRow {
                id: row
                objectName: card.objectName + "Toggle"
                width: parent.width
                topAligned: true
                title: card.rowTitle
                subtitle: card.rowSubtitle
                symbol: card.symbol
                checked: card.checked
                onSwitched: root.pane.toggleSetting(card.key)
            }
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
            SettingCard {
                objectName: "pasteStackCard"
                title: appText.tr("Paste Stack", appText.revision)
                subtitle: appText.tr("Control how queued items are pasted one by one.", appText.revision)
                symbol: "rectangle.stack.badge.play"
                rowTitle: appText.tr("Paste first item automatically", appText.revision)
                rowSubtitle: appText.tr("Start by pasting the first selected item. Turn this off to wait for your next Ctrl+V.", appText.revision)
                key: "pasteStackPastesFirstItemAutomatically"
                checked: root.pane.pasteStackPastesFirstItemAutomatically
            }
        }

        ZelkoSettingsEntrance {
            shown: root.pane.appeared
            delay: 60
            offset: 12
            duration: 380
            SettingCard {
                objectName: "historyCard"
                title: appText.tr("History", appText.revision)
                subtitle: appText.tr("Choose what Zelko stores after a multi-select paste.", appText.revision)
                symbol: "clock.arrow.circlepath"
                rowTitle: appText.tr("Save multi-select paste to history", appText.revision)
                rowSubtitle: appText.tr("Store the combined pasted text as a new item. Turn this off to keep only the originals.", appText.revision)
                key: "multiSelectAddsPastedItemsToHistory"
                checked: root.pane.multiSelectAddsPastedItemsToHistory
            }
        }
    }
}
