#pragma once

#include <QObject>

namespace zelko {

// Tells when the system's wall clock was set (by the user, NTP stepping it, a time zone tool).
class SystemClockMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SystemClockMonitor() override = default;

Q_SIGNALS:
    void clockChanged();
};

} // namespace zelko
