/*
 * Shows a warning in a QML window built from PopupAlert.qml. The engine is created for the first
 * alert and reused, while each call builds a fresh window.
 */
#include "popup/QuickPopupAlertPresenter.h"

#include "foundation/AppLocaleState.h"
#include "foundation/Log.h"
#include "popup/PopupQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace zelko {

QuickPopupAlertPresenter::QuickPopupAlertPresenter() = default;

QuickPopupAlertPresenter::~QuickPopupAlertPresenter() {
    // This body runs before the members are destroyed, so the window goes before the engine it was
    // created with. The QPointer is null if the window is already gone.
    delete m_window.data();
}

void QuickPopupAlertPresenter::showWarning(const QString& title, const QString& message) {
    // One alert at a time: a new failure replaces the one on screen.
    delete m_window.data();
    if (!m_engine) {
        registerPopupQmlTypes();
        m_engine = std::make_unique<QQmlEngine>();
    }
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Zelko/Popup/PopupAlert.qml")));
    QObject* created = component.createWithInitialProperties(
        {{QStringLiteral("title"), title},
         {QStringLiteral("message"), message},
         {QStringLiteral("okText"), appLocalizedString(QStringLiteral("OK"))}});
    m_window = qobject_cast<QQuickWindow*>(created);
    if (!m_window) {
        qCWarning(lcPopup) << "The alert could not be shown:" << component.errorString();
        // The cast also fails for a root object that is not a window, and that object has no other
        // owner here.
        delete created;
        return;
    }
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

} // namespace zelko
