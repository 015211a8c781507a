#pragma once

#include <QPointer>
#include <QQuickImageProvider>

namespace zelko {

class ClipboardViewModel;

// The pictures of image entries for the popup's views: "image://zelkoentry/<entry id>/<pixels>"
// gives the entry's preview at most that size (the card asks for 96, the preview for 640), from
// the history's caches. Only local files are read; nothing is ever fetched from the network.
// Synchronous, on the main thread.
class HistoryPopupImageProvider final : public QQuickImageProvider {
public:
    explicit HistoryPopupImageProvider(ClipboardViewModel* history);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPointer<ClipboardViewModel> m_history;
};

} // namespace zelko
