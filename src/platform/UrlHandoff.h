#pragma once

#include <QObject>
#include <QString>

namespace zelko {

// Receives the program's own URLs ("zelko://...") that the desktop hands to a second launch of
// the program, which forwards them to the running one.
class UrlHandoff : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UrlHandoff() override = default;

Q_SIGNALS:
    // The URL exactly as it was handed over; parsing is left to its user.
    void urlReceived(const QString& urlText);
};

} // namespace zelko
