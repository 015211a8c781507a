#pragma once

#include <QQuickImageProvider>

namespace zelko {

// The pictures of image entries for the popup's views: "image://zelkoentry/<pixels>/<path>" gives
// the picture of a local file at most that size (the card asks for 96, the preview for 640). The
// views load them on the image loader's thread, decoded at that size; so nothing here reads the
// history: the rows put the file's path into the source. Only local files are read; nothing is
// ever fetched from the network.
class HistoryPopupImageProvider final : public QQuickImageProvider {
public:
    HistoryPopupImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The source of the picture of the file at `localPath` at most `pixels` large.
    static QString source(const QString& localPath, int pixels);
};

} // namespace zelko
