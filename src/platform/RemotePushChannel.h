#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariantMap>

namespace zelko {

// Pushes from the service (the payload dictionary of each push). Linux has no source of them.
class RemotePushChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~RemotePushChannel() override = default;

    // The device token for push registration; empty when pushes cannot arrive.
    virtual QByteArray deviceToken() const = 0;
    virtual bool isAvailable() const = 0;

Q_SIGNALS:
    void pushReceived(const QVariantMap& payload);
    void deviceTokenChanged(const QByteArray& token);
};

// Linux: no pushes; the program relies on its own sync loop.
class NullRemotePushChannel final : public RemotePushChannel {
    Q_OBJECT
public:
    using RemotePushChannel::RemotePushChannel;
    QByteArray deviceToken() const override { return {}; }
    bool isAvailable() const override { return false; }
};

} // namespace zelko
