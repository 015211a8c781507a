import QtQuick
import QtQuick.Window

// The one settings window: fixed size, its content is the settings view.
Window {
    id: window

    width: 824
    height: 550
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    title: appText.tr("Preferences", appText.revision)
    color: settingsTokens.dark ? "#1b1c21" : "#eef0f4"

    // Esc or Ctrl+W closes the window, as any dialog-like window on the desktop.
    Shortcut {
        sequences: ["Escape", "Ctrl+W"]
        context: Qt.WindowShortcut
        onActivated: window.close()
    }

    SettingsView {
        id: content
        objectName: "settingsView"
        anchors.fill: parent
        opacity: 0

        NumberAnimation on opacity {
            from: 0
            to: 1
            duration: 160
            easing.type: Easing.InOutQuad
        }
    }
}
