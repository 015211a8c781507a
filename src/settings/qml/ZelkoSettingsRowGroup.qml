import QtQuick

// Raised rows stacked without gaps on the elevated surface; rows bring their own padding and a
// pane separates them with `ZelkoSettingsRowDivider`. Give rows `width: parent.width`.
Rectangle {
    id: group

    default property alias rows: column.data

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    radius: 10
    color: settingsTokens.elevatedSurface

    Column {
        id: column
        objectName: "rowGroupColumn"
        width: group.width
        spacing: 0
    }
}
