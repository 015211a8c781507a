#pragma once

#include "popup/PopupAlertPresenter.h"

#include <QPointer>
#include <QQmlEngine>

class QQuickWindow;

namespace zelko {

// A small warning window over the other windows, with the program's own "OK" button.
class QuickPopupAlertPresenter final : public PopupAlertPresenter {
public:
    QuickPopupAlertPresenter();
    ~QuickPopupAlertPresenter() override;
    void showWarning(const QString& title, const QString& message) override;

private:
    QQmlEngine m_engine;
    QPointer<QQuickWindow> m_window;
};

} // namespace zelko
