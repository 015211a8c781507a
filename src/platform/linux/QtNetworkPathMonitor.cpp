/*
 * Emits pathUpdated once after the first start() and again at each reachability change, so it
 * needs a running event loop.
 */
#include "platform/linux/QtNetworkPathMonitor.h"

#include <QPointer>
#include <QTimer>

namespace zelko {

// Unknown counts as usable too.
bool QtNetworkPathMonitor::isUsable(QNetworkInformation::Reachability reachability) {
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

void QtNetworkPathMonitor::start() {
    if (m_started)
        return;
    // A second start() must not connect again, or each change would be reported twice.
    m_started = true;
    QNetworkInformation* information = nullptr;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        information = QNetworkInformation::instance();
    if (information) {
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability reachability) {
                    Q_EMIT pathUpdated(isUsable(reachability));
                });
    }
    // The backend reports changes only; the state at start is reported once, on the next turn.
    QTimer::singleShot(0, this, [this, information = QPointer<QNetworkInformation>(information)] {
        // Reachability is read when the timer fires, not at start(). The QPointer is null without
        // a backend or once the object is gone, and both report usable.
        Q_EMIT pathUpdated(information ? isUsable(information->reachability()) : true);
    });
}

} // namespace zelko
