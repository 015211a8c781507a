import QtQuick

// Shows the toast centre's current message at the top right of its parent, above everything.
Item {
    id: overlay

    property QtObject toastCenter
    property real topPadding: 50

    anchors.fill: parent
    z: 100
}
