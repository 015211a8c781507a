#pragma once

#include "popup/FontFallbackWarmup.h"
#include "popup/HistoryPopupViewState.h"
#include "popup/IdleIncubationController.h"

#include <QQmlEngine>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace zelko {

class HistoryPopupViewModel;

// The popup's view tree, built once into the popup window: the QML view with the view state
// (`viewState`) in its context. Main thread only.
class HistoryPopupContent final {
public:
    HistoryPopupContent(QQuickWindow& window, const HistoryPopupViewState::Dependencies& dependencies);
    ~HistoryPopupContent();

    QQuickItem* rootItem() const { return m_root.get(); }
    HistoryPopupViewState& viewState() { return *m_viewState; }
    // Built ahead of a showing, the view then prepares the fonts its cards fall back to.
    const FontFallbackWarmup* fontFallbacks() const { return m_fallbacks.get(); }

    // The entries whose texts choose the fonts prepared.
    static constexpr qsizetype fallbackSampledEntries = 500;

private:
    std::unique_ptr<HistoryPopupViewState> m_viewState;
    // The rows the list builds ahead are built while it rests; the engine goes first.
    IdleIncubationController m_incubation;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    std::unique_ptr<FontFallbackWarmup> m_fallbacks;
};

} // namespace zelko
