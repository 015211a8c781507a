import QtQuick

// Marks a feature the user has not seen yet.
Item {
    implicitWidth: 7
    implicitHeight: 7
    Accessible.role: Accessible.Indicator
    Accessible.name: appText.tr("New", appText.revision)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: settingsTokens.red
    }
}
