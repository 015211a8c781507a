import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

// What pasting into other programs needs on Linux, asked once per run in place of a system
// permission prompt.
Window {
    id: window
    objectName: "accessibilityExplanationWindow"
    width: 460
    height: column.implicitHeight + 48
    title: appText.tr("Accessibility Access Required", appText.revision)
    color: brand.gradient("settings", brand.dark)[0]

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: appText.tr("Accessibility Access Required", appText.revision)
            font.pixelSize: 17
            font.bold: true
            color: settingsTokens.primary
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: appText.tr("Zelko pastes into other apps and watches the shortcut keys in an X11 session. In a Wayland session, log in to an X11 session (\"GNOME on Xorg\", \"Plasma (X11)\") to use them.", appText.revision)
            font.pixelSize: 12
            color: settingsTokens.secondary
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: appText.tr("Field Sense also reads the desktop's accessibility bus. To turn it on, run:", appText.revision)
            font.pixelSize: 12
            color: settingsTokens.secondary
        }
        TextField {
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            font.family: "monospace"
            text: "gsettings set org.gnome.desktop.interface toolkit-accessibility true"
        }
        Button {
            Layout.alignment: Qt.AlignRight
            text: appText.tr("OK", appText.revision)
            onClicked: window.close()
        }
    }
}
