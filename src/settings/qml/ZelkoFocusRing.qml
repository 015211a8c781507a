import QtQuick

// The keyboard focus of the control it sits in: an accent outline just outside its edge, shown
// only while that control has the active focus.
Rectangle {
    objectName: "focusRing"
    property real cornerRadius: 10
    // How far outside the control it is drawn; 0 inside a clipping parent.
    property real outset: 3

    anchors.fill: parent
    anchors.margins: -outset
    radius: cornerRadius + outset
    color: "transparent"
    border.width: 2
    border.color: settingsTokens.accent
    visible: parent.activeFocus
}
