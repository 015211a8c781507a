import QtQuick
import Zelko.Native 1.0

// Tokens as removable chips followed by a field for new ones, wrapping in one box. A comma in
// the draft, Return, or the field leaving the screen commits the draft; `commit` and `remove`
// go to the owner of the list.
Rectangle {
    id: field

    property var tokens: []
    property string prompt
    // Receives the draft to commit, and a token to remove.
    property var commit: function(draft) {}
    property var remove: function(token) {}

    function commitDraft() {
        const draft = input.text
        input.text = ""
        if (field.commit)
            field.commit(draft)
    }

    implicitHeight: flow.implicitHeight + 12
    height: implicitHeight
    radius: 8
    color: settingsTokens.surface
    border.width: input.activeFocus ? 2 : 1
    border.color: input.activeFocus ? settingsTokens.accent : settingsTokens.border

    Component.onDestruction: {
        if (input.text !== "")
            commitDraft()
    }

    FlowLayout {
        id: flow
        x: 8
        y: 6
        width: parent.width - 16
        spacing: 6
        lineSpacing: 6

        Repeater {
            model: field.tokens

            Rectangle {
                id: chip
                required property string modelData
                objectName: "chip_" + modelData
                implicitWidth: chipText.implicitWidth + 8 + 4 + 14 + 4
                implicitHeight: 24
                radius: 12
                color: Qt.rgba(settingsTokens.accent.r, settingsTokens.accent.g, settingsTokens.accent.b, 0.12)

                Text {
                    id: chipText
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: settingsTokens.primary
                }
                Item {
                    id: removeChip
                    objectName: "removeChip"
                    x: chipText.x + chipText.width + 4
                    width: 14
                    height: 14
                    anchors.verticalCenter: parent.verticalCenter
                    activeFocusOnTab: true
                    Keys.onSpacePressed: field.remove(chip.modelData)
                    Keys.onReturnPressed: field.remove(chip.modelData)
                    Accessible.role: Accessible.Button
                    Accessible.name: appText.tr("Remove %1", appText.revision).arg(chip.modelData)
                    Accessible.onPressAction: field.remove(chip.modelData)

                    ZelkoSymbol {
                        anchors.centerIn: parent
                        name: "xmark"
                        pointSize: 8
                        color: settingsTokens.secondary
                    }
                    ZelkoFocusRing {
                        cornerRadius: 7
                        outset: 1
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: field.remove(chip.modelData)
                    }
                }
            }
        }

        Item {
            implicitWidth: Math.max(150, input.contentWidth + 4, placeholder.implicitWidth + 4)
            implicitHeight: 24

            TextInput {
                id: input
                objectName: "tokenDraft"
                anchors.fill: parent
                verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: 12
                color: settingsTokens.primary
                selectByMouse: true
                clip: true
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: field.prompt
                onTextChanged: {
                    if (text.indexOf(",") >= 0)
                        field.commitDraft()
                }
                Keys.onReturnPressed: field.commitDraft()
                Keys.onEnterPressed: field.commitDraft()

                Text {
                    id: placeholder
                    anchors.verticalCenter: parent.verticalCenter
                    visible: input.text === ""
                    text: field.prompt
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: settingsTokens.secondary
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        z: -1
        cursorShape: Qt.IBeamCursor
        onClicked: input.forceActiveFocus()
    }
}
