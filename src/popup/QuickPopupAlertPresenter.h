#pragma once

#include "popup/PopupAlertPresenter.h"

#include <QPointer>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace zelko {

// A small warning window over the other windows, with the program's own "OK" button.
class QuickPopupAlertPresenter final : public PopupAlertPresenter {
public:
    QuickPopupAlertPresenter();
    ~QuickPopupAlertPresenter() override;
    void showWarning(const QString& title, const QString& message) override;

private:
    // Made for the first alert: most runs show none.
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

} // namespace zelko
