import QtQuick

// The popup's content until its full views exist: the history as plain text, one entry per
// row; a click pastes the entry.
Rectangle {
    id: root
    objectName: "historyPopupView"
    anchors.fill: parent
    color: "#f6f6f7"
    border.color: "#c8c8cc"
    radius: 10

    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        spacing: 2
        model: popupEntries
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: row
            required property int index
            required property string entryId
            required property string title
            required property bool isSelected
            objectName: "entryRow" + index
            width: ListView.view.width
            height: 34
            radius: 6
            color: isSelected ? "#d5e4fb" : (hover.hovered ? "#e9e9ec" : "transparent")

            Text {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                verticalAlignment: Text.AlignVCenter
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: "#1d1d1f"
                font.pixelSize: 13
            }
            HoverHandler {
                id: hover
            }
            TapHandler {
                onTapped: popup.pasteEntryWithID(row.entryId, false)
            }
        }
    }
}
