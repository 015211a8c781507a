#pragma once

#include "popup/HistoryPopupEntryListModel.h"

#include <QQmlEngine>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace zelko {

class HistoryPopupViewModel;

// The popup's view tree, built once into the popup window: the QML view with the controller
// (`popup`) and the displayed entries (`popupEntries`) in its context. Main thread only.
class HistoryPopupContent final {
public:
    HistoryPopupContent(QQuickWindow& window, HistoryPopupViewModel& popup);
    ~HistoryPopupContent();

    QQuickItem* rootItem() const { return m_root.get(); }
    HistoryPopupEntryListModel& entries() { return m_entries; }

private:
    QQmlEngine m_engine;
    HistoryPopupEntryListModel m_entries;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace zelko
