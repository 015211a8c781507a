import QtQuick

// The Cloud section. Without Zelko Cloud (no cloud database on this desktop) the settings window
// has no C++ side to give it, and the section stays empty instead of failing.
Item {
    id: root

    property QtObject pane: null

    implicitHeight: content.item ? content.item.implicitHeight : 0

    Loader {
        id: content
        width: root.width
        active: root.pane !== null
        sourceComponent: ZelkoCloudSettingsContent {
            pane: root.pane
        }
    }
}
