import QtQuick
import QtQuick.Controls

// The "Language" card: the interface language, switched at once for every window.
ZelkoSettingsCard {
    id: card

    required property var language

    ZelkoSettingsCardHeader {
        width: parent.width
        title: appText.tr("Language", appText.revision)
        subtitle: appText.tr("Zelko switches right away. System Default follows your desktop's language.", appText.revision)
        symbol: "globe"

        ComboBox {
            id: menu
            objectName: "languageMenu"
            model: card.language.options
            textRole: "label"
            valueRole: "value"
            // Chosen once the model is there, and again whenever the controller changes.
            Component.onCompleted: currentIndex = indexOfValue(card.language.selection)
            implicitContentWidthPolicy: ComboBox.WidestText
            // On the menu, not its text, so that the widest choice's width counts them.
            leftPadding: 10
            rightPadding: menu.indicator.width + 6
            font.pixelSize: 13
            Accessible.name: appText.tr("Language", appText.revision)
            onActivated: card.language.select(currentValue)
            contentItem: Text {
                verticalAlignment: Text.AlignVCenter
                text: menu.displayText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: menu.font
                color: settingsTokens.primary
            }
            background: Rectangle {
                implicitWidth: 150
                implicitHeight: 30
                radius: 8
                color: settingsTokens.elevatedSurface
                border.width: menu.activeFocus ? 2 : 1
                border.color: menu.activeFocus ? settingsTokens.accent : settingsTokens.border
            }
            // The binding is gone once the user picked: follow the controller from then on.
            Connections {
                target: card.language
                function onSelectionChanged() {
                    menu.currentIndex = menu.indexOfValue(card.language.selection)
                }
                function onTextsChanged() {
                    menu.currentIndex = menu.indexOfValue(card.language.selection)
                }
            }
        }
    }
}
