#pragma once

#include "popup/PopupAlertPresenter.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zelko {

// Shows a failure over the open popup, inside it, so that the popup keeps the keyboard and stays
// open behind the alert; while the popup is hidden, the alert goes to `elsewhere` (a window of its
// own). The popup's view lays the alert out from the properties and calls `dismiss` on "OK".
// Main thread only.
class PopupAlertOverlay final : public QObject, public PopupAlertPresenter {
    Q_OBJECT
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    explicit PopupAlertOverlay(std::unique_ptr<PopupAlertPresenter> elsewhere, QObject* parent = nullptr);
    ~PopupAlertOverlay() override;

    // Whether the popup is on screen to show the alert; none: never.
    void setPopupShown(std::function<bool()> popupShown);

    void showWarning(const QString& title, const QString& message) override;
    Q_INVOKABLE void dismiss();

    bool isShown() const { return m_shown; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<PopupAlertPresenter> m_elsewhere;
    std::function<bool()> m_popupShown;
    bool m_shown = false;
    QString m_title;
    QString m_message;
};

} // namespace zelko
