import QtQuick

// The line between two rows of a group, starting under the rows' titles.
Item {
    implicitHeight: 1
    height: 1
    width: parent ? parent.width : 0

    Rectangle {
        objectName: "dividerLine"
        x: 48
        width: parent.width - 48
        height: 1
        color: settingsTokens.divider
    }
}
