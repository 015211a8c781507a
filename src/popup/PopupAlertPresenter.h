#pragma once

#include <QString>

namespace zelko {

// Shows a failure of a popup action as a warning with one "OK" button. Texts come localized.
// Main thread only.
class PopupAlertPresenter {
public:
    virtual ~PopupAlertPresenter() = default;
    virtual void showWarning(const QString& title, const QString& message) = 0;
};

} // namespace zelko
