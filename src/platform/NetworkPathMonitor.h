#pragma once

#include <QObject>

namespace zelko {

// Tells whether a network path is usable: once right after `start` with the state at that time,
// then on every change.
class NetworkPathMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~NetworkPathMonitor() override = default;

    // Idempotent; the first report arrives on a later turn of the event loop.
    virtual void start() = 0;

Q_SIGNALS:
    void pathUpdated(bool usable);
};

} // namespace zelko
