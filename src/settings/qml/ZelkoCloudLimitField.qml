import QtQuick
import QtQuick.Controls

// One size bound in MB of the file size limits: shows the stored number (empty for no limit) and
// stores what is typed as it is typed; the model keeps only whole numbers.
TextField {
    id: input

    required property QtObject limits
    required property int field
    property int revision: 0
    property string placeholder
    property string accessibleName

    function storedText() {
        return limits.fieldText(field)
    }

    width: 64
    height: 26
    horizontalAlignment: TextInput.AlignHCenter
    placeholderText: placeholder
    font.pixelSize: 12
    color: settingsTokens.primary
    placeholderTextColor: settingsTokens.secondary
    selectionColor: settingsTokens.accent
    selectedTextColor: "white"
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    Accessible.name: accessibleName
    background: Rectangle {
        radius: 6
        color: settingsTokens.surface
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? settingsTokens.accent : settingsTokens.border
    }
    onTextEdited: limits.setFieldText(field, text)
    // The text typed stays while the user types; what the model kept (a whole number, or
    // nothing) shows once they leave the field, or when it changes from elsewhere.
    Component.onCompleted: text = storedText()
    onEditingFinished: text = storedText()
    onRevisionChanged: if (!activeFocus) text = storedText()
}
