#pragma once

#include <QObject>
#include <optional>

namespace zelko {

// Tells whether a network path is usable: once right after `start` with the state at that time,
// then on every change.
class NetworkPathMonitor : public QObject {
    Q_OBJECT
public:
    explicit NetworkPathMonitor(QObject* parent = nullptr) : QObject(parent) {
        connect(this, &NetworkPathMonitor::pathUpdated, this, [this](bool usable) { m_lastReport = usable; });
    }
    ~NetworkPathMonitor() override = default;

    // Idempotent; the first report arrives on a later turn of the event loop.
    virtual void start() = 0;
    // The latest report, for a listener that arrives after the first one went out.
    std::optional<bool> lastReport() const { return m_lastReport; }

Q_SIGNALS:
    void pathUpdated(bool usable);

private:
    std::optional<bool> m_lastReport;
};

} // namespace zelko
