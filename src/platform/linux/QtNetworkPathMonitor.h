#pragma once

#include "platform/NetworkPathMonitor.h"

#include <QNetworkInformation>

namespace zelko {

// The network state from Qt's network information backend (NetworkManager or GLib's monitor).
// Without a backend the path counts as usable: a sync that finds no network only fails.
class QtNetworkPathMonitor final : public NetworkPathMonitor {
    Q_OBJECT
public:
    using NetworkPathMonitor::NetworkPathMonitor;
    void start() override;

    // Only a path known to be down is unusable: the sync server may sit on this computer or on
    // the local network, so "local" and "site" reachability count as usable.
    static bool isUsable(QNetworkInformation::Reachability reachability);

private:
    bool m_started = false;
};

} // namespace zelko
