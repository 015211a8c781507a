import QtQuick

// The tray icon switch; with the icon hidden, a hint says how to reach the settings and offers
// to quit.
Column {
    id: view

    required property var pane

    width: parent ? parent.width : implicitWidth
    spacing: 10

    ZelkoSettingsCardHeader {
        width: parent.width
        title: appText.tr("Tray icon", appText.revision)
        subtitle: appText.tr("Show Zelko in the panel's tray.", appText.revision)
        symbol: "menubar.rectangle"

        ZelkoSettingsSwitch {
            objectName: "menuBarIconSwitch"
            checked: view.pane.showsMenuBarIcon
            accessibleName: appText.tr("Show tray icon", appText.revision)
            onSwitched: (on) => view.pane.showsMenuBarIcon = on
        }
    }

    Rectangle {
        id: hint
        objectName: "menuBarIconHint"
        visible: !view.pane.showsMenuBarIcon
        width: parent.width
        height: hintRow.height + 20
        radius: 10
        color: settingsTokens.elevatedSurface

        Item {
            id: hintRow
            x: 10
            y: 10
            width: parent.width - 20
            height: Math.max(hintText.height, quitButton.height)

            ZelkoSymbol {
                id: hintSymbol
                anchors.verticalCenter: parent.verticalCenter
                name: "info.circle.fill"
                pointSize: 13
                color: settingsTokens.accent
            }
            Text {
                id: hintText
                objectName: "menuBarIconHintText"
                x: hintSymbol.width + 10
                width: quitButton.x - x - 10
                anchors.verticalCenter: parent.verticalCenter
                text: appText.tr("Open Settings from the gear next to the search field in the history popup, or by starting Zelko again from your applications menu.", appText.revision)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: settingsTokens.secondary
            }
            ZelkoSettingsActionButton {
                id: quitButton
                objectName: "quitButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: appText.tr("Quit Zelko", appText.revision)
                kind: "secondary"
                onClicked: view.pane.quit()
            }
        }
    }
}
