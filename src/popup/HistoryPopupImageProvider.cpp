#include "popup/HistoryPopupImageProvider.h"

#include "capture/ClipboardViewModel.h"

#include <QUuid>

namespace zelko {

HistoryPopupImageProvider::HistoryPopupImageProvider(ClipboardViewModel* history)
    : QQuickImageProvider(QQuickImageProvider::Image), m_history(history) {}

QImage HistoryPopupImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const QStringList parts = id.split(QLatin1Char('/'));
    if (!m_history || parts.size() != 2)
        return {};
    const QUuid entryID = QUuid::fromString(parts[0]);
    const int pixels = parts[1].toInt() == 640 ? 640 : 96;
    for (const auto& entry : m_history->entries()) {
        if (entry.id() != entryID || entry.isDeleted())
            continue;
        const auto image = m_history->imagePreview(entry, pixels);
        if (!image)
            return {};
        if (size)
            *size = image->size();
        return *image;
    }
    return {};
}

} // namespace zelko
