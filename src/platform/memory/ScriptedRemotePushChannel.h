/*
 * Holds a device token and passes on payloads handed to it, announcing both through signals.
 */
#pragma once

#include "platform/RemotePushChannel.h"

namespace zelko {

// Pushes and tokens scripted by tests.
class ScriptedRemotePushChannel final : public RemotePushChannel {
    Q_OBJECT
public:
    using RemotePushChannel::RemotePushChannel;
    QByteArray deviceToken() const override { return m_token; }
    bool isAvailable() const override { return true; }

    void setDeviceToken(const QByteArray& token) {
        m_token = token;
        // The token is stored first, so a slot that calls deviceToken() reads the new one.
        Q_EMIT deviceTokenChanged(token);
    }
    void deliver(const QVariantMap& payload) { Q_EMIT pushReceived(payload); }

private:
    QByteArray m_token;
};

} // namespace zelko
