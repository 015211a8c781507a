#pragma once

#include <QObject>
#include <QString>

namespace zelko {

// Receives what a second launch of the program hands to the running one: the program's own URLs
// ("zelko://...") that the desktop started it with, or a plain reopen.
class UrlHandoff : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UrlHandoff() override = default;

Q_SIGNALS:
    // The URL exactly as it was handed over; parsing is left to its user.
    void urlReceived(const QString& urlText);
    // The program was started again without a URL while it runs (the desktop's "reopen").
    void reopenRequested();
};

} // namespace zelko
