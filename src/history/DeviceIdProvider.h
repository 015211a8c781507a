#pragma once

#include "history/SecureItemStore.h"
#include "platform/MachineIdentity.h"

#include <QString>
#include <optional>

namespace zelko {

// Keeps a stored device identifier in the keychain and in its mirror file, and reconciles the
// two when reading. Main thread.
class DeviceIdStore {
public:
    explicit DeviceIdStore(const SecureItemStore& store) : m_store(store) {}

    std::optional<QByteArray> read(const QString& name) const;
    void write(const QString& identifier, const QString& name) const;

private:
    const SecureItemStore& m_store;
};

// This machine's device identifier: a lower-case UUID text derived from the machine identifier
// when there is one, else the stored one, else a new random one that is then stored. Made where
// it is needed; keeps nothing in memory. Main thread.
class DeviceIdProvider {
public:
    DeviceIdProvider(const SecureItemStore& store, const MachineIdentity& machine);

    const QString key = QStringLiteral("deviceId");
    const QString nameSpace = QStringLiteral("zelko");

    QString deviceId() const;
    std::optional<QString> hardwareDerivedId() const;

    // The version 5 layout over SHA-256 of "<nameSpace>|<lower-case machine id>".
    static QString derivedId(const QString& nameSpace, const QString& platformUUID);

private:
    const SecureItemStore& m_store;
    const MachineIdentity& m_machine;
};

} // namespace zelko
