#pragma once

#include <QObject>

namespace zelko {

// Tells when the computer has woken from sleep.
class SystemWakeMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SystemWakeMonitor() override = default;

Q_SIGNALS:
    void didWake();
};

} // namespace zelko
