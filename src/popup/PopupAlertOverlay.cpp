#include "popup/PopupAlertOverlay.h"

namespace zelko {

PopupAlertOverlay::PopupAlertOverlay(std::unique_ptr<PopupAlertPresenter> elsewhere, QObject* parent)
    : QObject(parent), m_elsewhere(std::move(elsewhere)) {}

PopupAlertOverlay::~PopupAlertOverlay() = default;

void PopupAlertOverlay::setPopupShown(std::function<bool()> popupShown) {
    m_popupShown = std::move(popupShown);
}

void PopupAlertOverlay::showWarning(const QString& title, const QString& message) {
    if (!m_popupShown || !m_popupShown()) {
        if (m_elsewhere)
            m_elsewhere->showWarning(title, message);
        return;
    }
    // One alert at a time: a new failure replaces the one shown.
    m_title = title;
    m_message = message;
    m_shown = true;
    Q_EMIT changed();
}

void PopupAlertOverlay::dismiss() {
    if (!m_shown)
        return;
    m_shown = false;
    m_title.clear();
    m_message.clear();
    Q_EMIT changed();
}

} // namespace zelko
