import QtQuick
import QtQuick.Controls

// An image entry's picture at a larger size, with its card's texts, over the popup.
Item {
    id: preview
    required property var viewState
    required property PopupTheme theme

    Popup {
        objectName: "imagePreview"
        readonly property string entryId: preview.viewState.expandedImagePreviewEntryID
        visible: entryId.length > 0
        anchors.centerIn: parent
        width: 304
        padding: 12
        onClosed: if (entryId.length > 0) preview.viewState.setImagePreviewOpen(entryId, false)
        contentItem: Column {
            spacing: 10
            Image {
                width: 280
                height: 220
                fillMode: Image.PreserveAspectFit
                objectName: "imagePreviewPicture"
                asynchronous: true
                source: preview.viewState.expandedImagePreviewSource
            }
            Text {
                objectName: "imagePreviewTitle"
                width: 280
                text: preview.viewState.expandedImagePreviewTexts.title || ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: preview.theme.label
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "imagePreviewBody"
                width: 280
                visible: text.length > 0
                text: preview.viewState.expandedImagePreviewTexts.body || ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: preview.theme.secondary
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
    }
}
