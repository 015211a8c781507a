#include "popup/HistoryPopupContent.h"

#include "foundation/Log.h"
#include "popup/HistoryPopupViewModel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace zelko {

HistoryPopupContent::HistoryPopupContent(QQuickWindow& window, HistoryPopupViewModel& popup) {
    m_entries.setClipboardViewModel(popup.clipboardViewModel());
    m_engine.rootContext()->setContextProperty(QStringLiteral("popup"), &popup);
    m_engine.rootContext()->setContextProperty(QStringLiteral("popupEntries"), &m_entries);
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Zelko/Popup/HistoryPopupView.qml")));
    QObject* created = component.beginCreate(m_engine.rootContext());
    auto* item = qobject_cast<QQuickItem*>(created);
    if (!item) {
        qCWarning(lcPopup) << "The popup view could not be built:" << component.errorString();
        delete created;
        return;
    }
    item->setParentItem(window.contentItem());
    component.completeCreate();
    m_root.reset(item);
}

HistoryPopupContent::~HistoryPopupContent() = default;

} // namespace zelko
