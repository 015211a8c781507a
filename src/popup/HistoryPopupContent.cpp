#include "popup/HistoryPopupContent.h"

#include "capture/ClipboardViewModel.h"
#include "foundation/AppLanguageNotifier.h"
#include "foundation/Log.h"
#include "popup/HighlightedTextItem.h"
#include "popup/HistoryPopupViewModel.h"
#include "popup/PopupQmlTypes.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace zelko {

HistoryPopupContent::HistoryPopupContent(QQuickWindow& window,
                                         const HistoryPopupViewState::Dependencies& dependencies)
    : m_viewState(std::make_unique<HistoryPopupViewState>(dependencies)),
      m_incubation(dependencies.scheduler) {
    registerPopupQmlTypes();
    addPopupImageProvider(m_engine);
    m_engine.setIncubationController(&m_incubation);
    m_incubation.setIdleHandler([state = m_viewState.get()] { state->noteRowsBuiltAhead(); });
    QObject::connect(&AppLanguageNotifier::shared(), &AppLanguageNotifier::appLanguageDidChange,
                     m_viewState.get(), [state = m_viewState.get()] { state->applyLanguageChange(); });
    // A search's list is drawn in the next turn of the event loop, not after the idle wait the
    // platform puts before a requested frame (5 ms under X11): typing is felt on every keystroke.
    QObject::connect(m_viewState.get(), &HistoryPopupViewState::queryChanged, &window, [&window] {
        if (window.isVisible())
            QCoreApplication::postEvent(&window, new QEvent(QEvent::UpdateRequest));
    });
    m_engine.rootContext()->setContextProperty(QStringLiteral("viewState"), m_viewState.get());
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
    // The window takes its background's corners: where nothing composites it is cut to them.
    if (const auto* background = item->findChild<QQuickItem*>(QStringLiteral("popupBackground")))
        window.setProperty("cornerRadius", background->property("radius"));
    // A hidden window lays out nothing: built ahead of a showing, the list is laid out now, so that
    // the cards of its first screen are built while nothing waits for them.
    if (!window.isVisible()) {
        window.contentItem()->setSize(window.size());
        for (const auto* name : {"historyColumn", "historyList"}) {
            if (auto* laidOut = item->findChild<QQuickItem*>(QLatin1String(name)))
                laidOut->ensurePolished();
        }
        QStringList texts;
        for (const ClipboardEntry& entry : dependencies.history.entries().first(
                 std::min(dependencies.history.entries().size(), fallbackSampledEntries)))
            texts.append(entry.content().left(1000));
        HistoryPopupViewModel& popup = dependencies.popup;
        m_fallbacks = std::make_unique<FontFallbackWarmup>(
            FontFallbackWarmup::Dependencies{.scheduler = dependencies.scheduler,
                                             .isPaused = [&popup] { return popup.isVisible(); }},
            HighlightedTextItem::fontsInUse(), FontFallbackWarmup::scriptSamples(texts));
    }
}

HistoryPopupContent::~HistoryPopupContent() {
    // The view goes before the state it reads.
    m_root.reset();
}

} // namespace zelko
